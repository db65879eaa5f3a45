#pragma once

#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class LoginDTO;
class SkillLevelUpDTO;

/// Raises a card's skill by one level.
class SkillProxy : public MasterUsableProxy {
 public:
  void RequestSkillLevelUp(int64_t cardId, int cardGrowthPoint, Shared<LoginDTO> login,
                           Action<Shared<SkillLevelUpDTO>> onFinish);
};

}  // namespace tunora
