/*
 * Sends the growth points to spend on a card's skill, and turns the server's answer into a result
 * that also updates the login record.
 */
#include "proxies/card/skill_proxy.h"

#include "records/card/card_level_up_dto.h"
#include "server/vo/card_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {

Answer<Shared<SkillLevelUpDTO>> SkillProxy::RequestSkillLevelUp(int64_t cardId, int cardGrowthPoint,
                                                                Shared<LoginDTO> login) {
  Answer<Shared<SkillLevelUpDTO>> answer;
  const auto request = CreatePutRequest()
                           .AddPayload("card_id", std::to_string(cardId))
                           .AddPayload("card_growth_point", std::to_string(cardGrowthPoint));
  RequestJson<SkillLevelUpVO>("/api/cards/skill_level_up", request,
                              [=, this, give = answer.Setter()](Shared<SkillLevelUpVO> vo) {
                                const auto result = MakeShared<SkillLevelUpDTO>(vo);
                                // Done before the answer is given, so whoever waits for it already
                                // finds the login record updated. The callback uses this proxy's
                                // master finder, so the proxy must still exist then.
                                result->UpdateLoginDTO(*login, MasterFinder());
                                give(result);
                              });
  return answer;
}

}  // namespace tunora
