#pragma once

#include <functional>
#include <span>

#include "server/master/master_dto.h"
#include "server/vo/local_master_vo.h"

namespace tunora {

class MasterProxy;

/// The version of a downloaded file that is on the device. There is a row only for a file that was stored whole.
class LocalAssetsMasterDTO : public MasterDTO<LocalAssetsMasterVO>,
                             public std::enable_shared_from_this<LocalAssetsMasterDTO> {
 public:
  const std::string& Version() const { return m_vo->version; }
  void UpdateVersion(const std::string& version, IMasterWriter& writer);
  /// For a record that has no row yet.
  void UpdateVersion(const std::string& key, const std::string& version, IMasterWriter& writer);
  /// Gives each record its row, in one write; when that fails, every record keeps the row it had.
  static void UpdateVersions(std::span<const Shared<LocalAssetsMasterDTO>> records,
                             std::span<const LocalAssetsMasterVO> rows, MasterProxy& masters);

 private:
  using Write = std::function<void(std::span<const LocalAssetsMasterVO* const>)>;
  static void WriteWithRows(std::span<const Shared<LocalAssetsMasterDTO>> records,
                            std::span<const LocalAssetsMasterVO> rows, const Write& write);
};

/// A file that the content host offers. Its code is its name, with ".e" for an encrypted pack.
class AssetsMasterDTO : public MasterDTO<AssetsMasterVO> {
 public:
  int FileSize() const { return m_vo->file_size; }
  const std::string& Signature() const { return m_vo->signature; }
  bool NeedsToUpdate() const { return !m_local || m_local->Version() != m_vo->version; }
  /// Records that the listed versions of these files are now stored, in one write: all of them, or none.
  static void UpdateLocalVersions(std::span<const Shared<AssetsMasterDTO>> entries, MasterProxy& masters);

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<LocalAssetsMasterDTO> m_local;
};

/// A piece of a name: the start-up download leaves out the files that have it.
class DownloadSkipAssetMasterDTO : public MasterDTO<DownloadSkipAssetMasterVO> {
 public:
  const std::string& AssetFilePath() const { return m_vo->asset_file_path; }
};

}  // namespace tunora
