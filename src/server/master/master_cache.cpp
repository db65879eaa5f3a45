/*
 * Keeps each code in one of three places: cached, known to be missing, or hidden until its
 * release. The adding methods clear the other places, and ToArray moves hidden records into the
 * cache once the server time reaches their window.
 */
#include "server/master/master_cache.h"

namespace tunora {

// Null means uncached or known to be missing; ContainsKey tells the two apart.
MasterCache::Record MasterCache::GetValue(const std::string& code) const {
  const auto found = m_masters.find(code);
  return found == m_masters.end() ? nullptr : found->second;
}

void MasterCache::AddMaster(const Record& record) {
  const std::string code = record->Code();
  m_notFound.erase(code);
  m_hiddenMasters.erase(code);
  // Replacing a record leaves its place in m_order, so ToArray lists each code once.
  if (m_masters.insert_or_assign(code, record).second) m_order.push_back(code);
}

void MasterCache::AddNotFoundKey(const std::string& code) {
  Remove(code);
  m_notFound.insert(code);
}

void MasterCache::AddHiddenMaster(const BaseMasterDTO& record) {
  Remove(record.Code());
  m_hiddenMasters.emplace(record.Code(), record.CreateHiddenMaster());
}

void MasterCache::Remove(const std::string& code) {
  m_notFound.erase(code);
  m_hiddenMasters.erase(code);
  if (m_masters.erase(code) > 0) std::erase(m_order, code);
}

std::vector<MasterCache::Record> MasterCache::CreateMasters(const std::vector<Record>& records, bool hasTimeLimit,
                                                            int64_t serverTime) {
  if (hasTimeLimit) m_currentServerTime = serverTime;
  std::vector<Record> shown;
  for (const Record& record : records) {
    if (hasTimeLimit && !record->IsAppeared(serverTime)) {
      AddHiddenMaster(*record);
    } else {
      AddMaster(shown.emplace_back(record));
    }
  }
  return shown;
}

std::vector<MasterCache::Record> MasterCache::ToArray(int64_t serverTime,
                                                      const std::function<Record(const std::string&)>& findMaster) {
  // A time of 0 or an unchanged time skips the scan of the hidden records.
  if (serverTime != 0 && std::exchange(m_currentServerTime, serverTime) != serverTime) {
    // A copy, since AddMaster erases from m_hiddenMasters during the loop.
    const auto hiddenBefore = m_hiddenMasters;
    for (const auto& [code, hidden] : hiddenBefore) {
      if (!hidden.IsAppeared(serverTime)) continue;
      if (const Record record = findMaster(code)) AddMaster(record);
    }
  }

  std::vector<Record> records;
  for (const std::string& code : m_order) records.push_back(m_masters.at(code));
  return records;
}

}  // namespace tunora
