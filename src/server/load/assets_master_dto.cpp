#include "server/load/assets_master_dto.h"

#include "server/vo/local_master_vo.h"

namespace tunora {

void LocalAssetsMasterDTO::UpdateVersion(const std::string& version, IMasterWriter& writer) {
  UpdateVersion(Code(), version, writer);
}

void LocalAssetsMasterDTO::UpdateVersion(const std::string& key, const std::string& version, IMasterWriter& writer) {
  const auto previous = std::exchange(m_vo, MakeShared<LocalAssetsMasterVO>(LocalAssetsMasterVO{{}, key, version}));
  try {
    writer.WriteMaster(Shared<LocalAssetsMasterDTO>(shared_from_this()), *m_vo);
  } catch (...) {
    m_vo = previous;  // or a file whose row could not be written would pass for stored
    throw;
  }
}

void AssetsMasterDTO::ResolveCodes(IMasterFinder& finder) { m_local = finder.FindMaster<LocalAssetsMasterDTO>(Code()); }

void AssetsMasterDTO::UpdateLocalVersion(IMasterWriter& writer) {
  const auto local = m_local ? m_local : MakeShared<LocalAssetsMasterDTO>();
  local->UpdateVersion(Code(), m_vo->version, writer);
  m_local = local;
}

}  // namespace tunora
