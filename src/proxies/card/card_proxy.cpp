/*
 * Sends the player's card requests to the server and turns the replies into records for the
 * caller. The calls that change a card also write the result into the login data they were given,
 * and do so before they answer, so a waiting task finds that data up to date. The story request
 * only reads. The remaining methods look up master data or keep a copy of a card for later
 * comparison.
 */
#include "proxies/card/card_proxy.h"

#include "records/card/card_level_master_dto.h"
#include "records/card/card_level_up_dto.h"
#include "records/card/card_node_master_dto.h"
#include "records/card/card_story_dto.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/reward/reward_dto.h"
#include "server/vo/card_vo.h"
#include "server/vo/item_vo.h"
#include "server/vo/story_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {

Answer<Shared<CardLevelUpDTO>> CardProxy::RequestCardLevelUp(int64_t cardId, int cardGrowthPoint,
                                                             Shared<LoginDTO> login) {
  Answer<Shared<CardLevelUpDTO>> answer;
  const auto request = CreatePutRequest()
                           .AddPayload("card_id", std::to_string(cardId))
                           .AddPayload("card_growth_point", std::to_string(cardGrowthPoint));
  RequestJson<CardLevelUpVO>("/api/cards/level_up", request,
                             [=, this, give = answer.Setter()](Shared<CardLevelUpVO> vo) {
                               const auto result = MakeShared<CardLevelUpDTO>(vo);
                               // Done before give, because the awaiting task may read the login
                               // data as soon as it is answered.
                               result->UpdateLoginDTO(*login, MasterFinder());
                               give(result);
                             });
  return answer;
}

Answer<Shared<CardProfesslonalLvUpDTO>> CardProxy::RequestCardProfesslonalLevelUp(const UseItemArrayVO& items,
                                                                                  Shared<LoginDTO> login) {
  Answer<Shared<CardProfesslonalLvUpDTO>> answer;
  // The item list is the whole payload here, where the other requests add named fields one by one.
  const auto request = CreatePutRequest().SetPayload(items);
  RequestJson<CardProfesslonalLvUpVO>("/api/cards/add_professional_point", request,
                                      [=, this, give = answer.Setter()](Shared<CardProfesslonalLvUpVO> vo) {
                                        const auto result = MakeShared<CardProfesslonalLvUpDTO>(vo);
                                        result->UpdateLoginDTO(*login, MasterFinder());
                                        give(result);
                                      });
  return answer;
}

Answer<Shared<CardStoryDTO>> CardProxy::RequestCardStory(int64_t cardId) {
  Answer<Shared<CardStoryDTO>> answer;
  const auto request = CreateGetRequest().AddPayload("card_id", std::to_string(cardId));
  RequestJson<CardStorysVO>("/api/cards/story", request, [this, give = answer.Setter()](Shared<CardStorysVO> vo) {
    // Needs no login data: the record is built from the reply and the master data alone.
    give(MakeShared<CardStoryDTO>(vo, MasterFinder()));
  });
  return answer;
}

Answer<> CardProxy::RequestChangeAwakeIllust(int64_t cardId, bool isAwakeIllust, Shared<LoginDTO> login) {
  Answer<> answer;
  const auto request = CreatePutRequest()
                           .AddPayload("card_id", std::to_string(cardId))
                           .AddPayload("is_awake_illust", isAwakeIllust ? "1" : "0");
  RequestJson<IsAwakeIllustCardVO>("/api/cards/change_awake_illust", request,
                                   [=, this, give = answer.Setter()](Shared<IsAwakeIllustCardVO> vo) {
                                     // The answer is given even if the reply holds no usable card
                                     // and UpdateCard leaves the login data as it was.
                                     UpdateCard(vo->card, login);
                                     give();
                                   });
  return answer;
}

void CardProxy::UpdateCard(const Shared<CardVO>& vo, const Shared<LoginDTO>& login) {
  // An id of 0 counts as no card, just like a null one; both leave the login data unchanged.
  if (vo && vo->id != 0) login->UpdateCard(vo, MasterFinder());
}

// Takes the card's server values from the login data by id and the remaining ones from the given
// card. Call it before a request that changes the card, since the reply overwrites the login data.
// The login data has to hold the card, as front() needs at least one result.
void CardProxy::CreatePreviousCard(const Shared<CardDTO>& card, const Shared<LoginDTO>& login) {
  m_previousCard = login->CopyCards({card->ID()}, MasterFinder()).front();
  m_previousCard->CopyNotVoParams(*card);
}

// Master rows are found by the level written as text, so level 12 looks up "12". The result is 0
// when no card is selected or the level has no row. The selected card is only tested for presence;
// its own level plays no part.
int CardProxy::GetNextExp(int level) const {
  const auto row = MasterFinder().FindMaster<CardLevelMasterDTO>(std::to_string(level));
  return m_SelectCard && row ? row->NextExp() : 0;
}

// The first node of the ChibiWear kind decides. If its reward names a costume, that code is
// returned; if the reward is empty, the search stops without trying later nodes, and the
// character's own costume is used. The same default serves a card with no such node.
std::string CardProxy::GetDefaultChibiCostumeCode(const Shared<CardDTO>& card) const {
  for (const auto& node :
       MasterFinder().FindMasters<CardNodeMasterDTO>("card_node_code", card->CardMaster()->CardNodeCode())) {
    if (node->NodeKind() != NodeTypes::ChibiWear) continue;
    if (const auto& costume = node->GainReward()->Reward()) return costume->Code();
    break;
  }
  return card->ChibiCharaMaster()->CostumeMasterCode();
}

}  // namespace tunora
