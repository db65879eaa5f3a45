#include "server/vo/local_master_vo.h"

#include "server/master/master_tables.h"

namespace tunora {
namespace {

// The client writes the others itself, and downloads none of them.
const bool REGISTERED = RegisterMasterTables<AssetsMasterVO, DownloadSkipAssetMasterVO>();

}  // namespace
}  // namespace tunora
