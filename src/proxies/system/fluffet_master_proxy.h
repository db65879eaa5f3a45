#pragma once

#include "records/system/fluffet_master_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

/// Tells the loading view when to show the picture of a limited period.
class FluffetMasterProxy : public MasterUsableProxy {
 public:
  bool GetFluffetChange() const;
};

}  // namespace tunora
