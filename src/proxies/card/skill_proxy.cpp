#include "proxies/card/skill_proxy.h"

#include "foundation/utils/utils.h"
#include "records/card/card_level_up_dto.h"
#include "server/vo/card_vo.h"

namespace tunora {

void SkillProxy::RequestSkillLevelUp(int64_t cardId, int cardGrowthPoint, Shared<LoginDTO> login,
                                     Action<Shared<SkillLevelUpDTO>> onFinish) {
  const auto request = CreatePutRequest()
                           .AddPayload("card_id", std::to_string(cardId))
                           .AddPayload("card_growth_point", std::to_string(cardGrowthPoint));
  RequestJson<SkillLevelUpVO>("/api/cards/skill_level_up", request, [=, this](Shared<SkillLevelUpVO> vo) {
    const auto result = MakeShared<SkillLevelUpDTO>(vo);
    result->UpdateLoginDTO(*login, MasterFinder());
    Utils::Call(onFinish, result);
  });
}

}  // namespace tunora
