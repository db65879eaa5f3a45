/*
 * Asks the picture rows whether their period holds at the server time; one is enough, and no rows
 * give false.
 */
#include "proxies/system/fluffet_master_proxy.h"

namespace tunora {

bool FluffetMasterProxy::GetFluffetChange() const {
  return std::ranges::any_of(MasterFinder().FindAllMasters<FluffetMasterDTO>(),
                             [this](const auto& picture) { return picture->CheckePeriod(ServerTime()); });
}

}  // namespace tunora
