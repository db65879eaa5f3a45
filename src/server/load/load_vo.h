/*
 * Two records, each a single list of strings whose field RECORD_FIELDS names.
 */
#pragma once

#include "engine/core/record.h"

namespace tunora {

struct DownloadTargetAssetBundlesVO {
  Array<std::string> asset_bundles;
  RECORD_FIELDS(asset_bundles)
};

struct PickValueVO {
  Array<std::string> values;
  RECORD_FIELDS(values)
};

}  // namespace tunora
