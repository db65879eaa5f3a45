#pragma once

#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class LoginDTO;
class SkillLevelUpDTO;

/// Raises a card's skill by one level.
class SkillProxy : public MasterUsableProxy {
 public:
  Answer<Shared<SkillLevelUpDTO>> RequestSkillLevelUp(int64_t cardId, int cardGrowthPoint, Shared<LoginDTO> login);
};

}  // namespace tunora
