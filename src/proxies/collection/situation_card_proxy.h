#pragma once

#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class SituationCardDTO;

/// Fetches the situation cards that the player owns.
class SituationCardProxy : public MasterUsableProxy {
 public:
  Answer<std::vector<Shared<SituationCardDTO>>> RequestSituationCard();
};

}  // namespace tunora
