#pragma once

#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class SituationCardDTO;

/// Fetches the situation cards that the player owns.
class SituationCardProxy : public MasterUsableProxy {
 public:
  void RequestSituationCard(Action<std::vector<Shared<SituationCardDTO>>> onFinish);
};

}  // namespace tunora
