#pragma once

#include <map>
#include <unordered_map>
#include <unordered_set>

#include "server/master/master_dto.h"

namespace tunora {

/// The records of one class that have been built from the database, the codes known to be missing there, and the
/// windows of the records that were not released when they were seen. A code is in at most one of the three.
class MasterCache {
 public:
  using Record = Shared<BaseMasterDTO>;

  /// How many of the table's rows it knows of, hidden ones included.
  size_t Count() const { return m_masters.size() + m_hiddenMasters.size(); }
  /// Whether the code is that of a cached record, or known to be missing.
  bool ContainsKey(const std::string& code) const { return m_masters.contains(code) || m_notFound.contains(code); }
  Record GetValue(const std::string& code) const;

  void AddMaster(const Record& record);
  void AddNotFoundKey(const std::string& code);
  /// Files the records and returns them; with the time limit, those that are not released are hidden instead.
  std::vector<Record> CreateMasters(const std::vector<Record>& records, bool hasTimeLimit, int64_t serverTime);
  /// In the order of their first filing, after rebuilding the hidden records whose time has come. Nothing expires.
  std::vector<Record> ToArray(int64_t serverTime, const std::function<Record(const std::string&)>& findMaster);

 private:
  void AddHiddenMaster(const BaseMasterDTO& record);
  void Remove(const std::string& code);

  std::unordered_map<std::string, Record> m_masters;
  /// The keys of m_masters.
  std::vector<std::string> m_order;
  std::unordered_set<std::string> m_notFound;
  std::map<std::string, HiddenMasterDTO> m_hiddenMasters;
  int64_t m_currentServerTime = 0;
};

}  // namespace tunora
