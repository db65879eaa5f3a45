/*
 * Keeps the content host's list of files in step with the record of what is on the device. A
 * downloaded file's version goes from its AssetsMasterDTO into a row of a LocalAssetsMasterDTO,
 * and the rows are written together. Each write runs through WriteWithRows, which puts the new
 * rows into the records first and restores the old ones if the write throws.
 */
#include "server/load/assets_master_dto.h"

#include "server/master/master_proxy.h"
#include "server/vo/local_master_vo.h"

namespace tunora {

void LocalAssetsMasterDTO::UpdateVersion(const std::string& version, IMasterWriter& writer) {
  UpdateVersion(Code(), version, writer);
}

void LocalAssetsMasterDTO::UpdateVersion(const std::string& key, const std::string& version, IMasterWriter& writer) {
  const Shared<LocalAssetsMasterDTO> record(shared_from_this());
  const LocalAssetsMasterVO row{{}, key, version};
  static constexpr KeptValue VERSION{"A pack's version", WhenNotKept::Thrown};
  WriteWithRows({&record, 1}, {&row, 1}, [&](auto written) { writer.WriteMaster(VERSION, record, *written.front()); });
}

void LocalAssetsMasterDTO::UpdateVersions(std::span<const Shared<LocalAssetsMasterDTO>> records,
                                          std::span<const LocalAssetsMasterVO> rows, MasterProxy& masters) {
  WriteWithRows(records, rows, [&](auto written) { masters.WriteMasters(records, written); });
}

void LocalAssetsMasterDTO::WriteWithRows(std::span<const Shared<LocalAssetsMasterDTO>> records,
                                         std::span<const LocalAssetsMasterVO> rows, const Write& write) {
  std::vector<Shared<LocalAssetsMasterVO>> previous;
  std::vector<const LocalAssetsMasterVO*> written;
  for (size_t i = 0; i < records.size(); ++i) {
    previous.push_back(std::exchange(records[i]->m_vo, MakeShared<LocalAssetsMasterVO>(rows[i])));
    // The pointer refers to the row that the record now owns, not to the caller's `rows`, so it
    // stays valid throughout the write.
    written.push_back(&*records[i]->m_vo);
  }
  try {
    write(written);
  } catch (...) {
    // A file whose row could not be written must not pass for stored.
    for (size_t i = records.size(); i-- > 0;) records[i]->m_vo = previous[i];
    throw;
  }
}

// Stays null for a file with no local row, which NeedsToUpdate takes as a reason to download.
void AssetsMasterDTO::ResolveCodes(IMasterFinder& finder) { m_local = finder.FindMaster<LocalAssetsMasterDTO>(Code()); }

void AssetsMasterDTO::UpdateLocalVersions(std::span<const Shared<AssetsMasterDTO>> entries, MasterProxy& masters) {
  std::vector<Shared<LocalAssetsMasterDTO>> locals;
  std::vector<LocalAssetsMasterVO> rows;
  for (const Shared<AssetsMasterDTO>& entry : entries) {
    locals.push_back(entry->m_local ? entry->m_local : MakeShared<LocalAssetsMasterDTO>());
    rows.push_back({{}, entry->Code(), entry->m_vo->version});
  }
  LocalAssetsMasterDTO::UpdateVersions(locals, rows, masters);
  // Reached only when the write succeeded. After a throw, an entry that had no local record still
  // has none and so still needs its download.
  for (size_t i = 0; i < entries.size(); ++i) entries[i]->m_local = locals[i];
}

}  // namespace tunora
