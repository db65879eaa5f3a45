/*
 * Holds small rows on top of BaseMasterVO, mostly a code with one or a few values. Only
 * AssetsMasterVO and DownloadSkipAssetMasterVO are handed to RegisterMasterTables in the matching
 * source.
 */
#pragma once

#include "engine/core/record.h"
#include "server/vo/base_master_vo.h"

// Rows that the client writes itself, and the asset lists.

namespace tunora {

struct WritableMasterVO : BaseMasterVO {
  std::string code;
  std::string value;
  RECORD_FIELDS(code, value)
};

// Has the same fields as WritableMasterVO but is a type of its own, so templates that work by row
// type can tell the two apart.
struct PersistentWritableMasterVO : BaseMasterVO {
  std::string code;
  std::string value;
  RECORD_FIELDS(code, value)
};

struct AssetsMasterVO : BaseMasterVO {
  std::string code;
  std::string version;
  std::string signature;
  int file_size = 0;
  int device_type = 0;
  RECORD_FIELDS(code, version, signature, file_size, device_type)
};

// Shares code and version with AssetsMasterVO, which lets the two be matched and their versions
// compared.
struct LocalAssetsMasterVO : BaseMasterVO {
  std::string code;
  std::string version;
  RECORD_FIELDS(code, version)
};

struct DownloadSkipAssetMasterVO : BaseMasterVO {
  std::string code;
  std::string asset_file_path;
  RECORD_FIELDS(code, asset_file_path)
};

struct EventTrackingMasterVO : BaseMasterVO {
  std::string code;
  std::string master_code;
  int64_t date = 0;
  int category = 0;
  int count = 0;
  RECORD_FIELDS(code, master_code, date, category, count)
};

struct MusicResumeMasterVO : BaseMasterVO {
  std::string code;
  // Held as unparsed text; the row does not check its format.
  std::string json;
  RECORD_FIELDS(code, json)
};

}  // namespace tunora
