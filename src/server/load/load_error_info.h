#pragma once

#include <string>

namespace tunora {

/// The numbers are shown to the player, and support goes by them.
enum class LoadErrorTypes {
  None = 0,
  StorageCapacityShortage = 1,
  WebRequest = 2,
  ResponseCodeNotOK = 3,
  Canceled = 4,
  FileSizeVerification = 5,
  FailedToFindAssetsMaster = 10,
  FailedToCreateFileDownloadHandler = 11,
  FailedToUpdateLocalAssetVersion = 12,
  FailedToLoadAssetBundle = 20,
  FailedToLoadCpk = 21,
  FailedToDecrypt = 22,
  FailedToLoadFromMemoryAsync = 23,
};

struct LoadErrorInfo {
  LoadErrorTypes type = LoadErrorTypes::None;
  std::string detail;
  std::string path;
  /// Of a shortage of space, where the detail gives the download's size: how many megabytes more must be freed.
  std::string roomToMake;
};

}  // namespace tunora
