/*
 * Looks up a character's master data and sends the character requests to the server. The lookups
 * read local data and return at once, while each request returns an Answer that its callback fills
 * later. The rank-up and costume requests bring the login record up to date before they answer, so
 * the receiver can read either. None of them touches the selected character, which only GetProfile
 * reads here. The callbacks use this proxy's master finder, so the proxy must outlive its open
 * requests.
 */
#include "proxies/character/character_proxy.h"

#include "foundation/utils/utils.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_detail_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/character/character_profile_master_dto.h"
#include "records/character/character_rank_master_dto.h"
#include "records/character/character_rank_reward_dto.h"
#include "records/costume/character_costume_collection_dto.h"
#include "records/ranking/rank_detail_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/story_vo.h"

namespace tunora {

// These are master rows for all of the character's cards, whether or not the player owns them.
std::vector<Shared<CardMasterDTO>> CharacterProxy::GetCards(const std::string& characterMasterCode) const {
  return MasterFinder().FindMasters<CardMasterDTO>("character_master_code", characterMasterCode);
}

// Each reward row is wrapped together with the master finder, in the order in which the rows were
// found. A character without rows gives an empty list.
std::vector<Shared<CharacterRankRewardDTO>> CharacterProxy::GetRankReward(
    const std::string& characterMasterCode) const {
  std::vector<Shared<CharacterRankRewardDTO>> rewards;
  for (const auto& row :
       MasterFinder().FindMasters<CharacterRankRewardMasterDTO>("character_master_code", characterMasterCode))
    rewards.push_back(MakeShared<CharacterRankRewardDTO>(row, MasterFinder()));
  return rewards;
}

// A character must be selected first, as its code is read without a check. The result is null if
// the character has no profile row, and the first row if there are several.
Shared<CharacterProfileMasterDTO> CharacterProxy::GetProfile() const {
  const auto profiles = MasterFinder().FindMasters<CharacterProfileMasterDTO>(
      "character_master_code", m_SelectCharacter->CharacterMaster()->Code());
  return profiles.empty() ? nullptr : profiles.front();
}

// The character's id goes into the address and the three cards into the payload, where the order
// of the arguments decides the position: cardId1 is sent as position1. No record is expected back,
// so the answer's setter serves directly as the callback.
Answer<> CharacterProxy::RequestCharcterSet(int64_t id, int64_t cardId1, int64_t cardId2, int64_t cardId3) {
  Answer<> answer;
  const auto request = CreatePutRequest()
                           .AddPayload("position1", std::to_string(cardId1))
                           .AddPayload("position2", std::to_string(cardId2))
                           .AddPayload("position3", std::to_string(cardId3));
  RequestJson("/api/characters/" + std::to_string(id), request, answer.Setter());
  return answer;
}

Answer<Shared<CharacterDetailDTO>> CharacterProxy::RequestCharacterDetail(int64_t characterId) {
  Answer<Shared<CharacterDetailDTO>> answer;
  const auto request = CreateGetRequest().AddPayload("character_id", std::to_string(characterId));
  // The address names no character, so the id in the payload is what picks one.
  RequestJson<CharacterDetailVO>("/api/characters", request,
                                 [=, this, give = answer.Setter()](Shared<CharacterDetailVO> vo) {
                                   give(MakeShared<CharacterDetailDTO>(vo, MasterFinder()));
                                 });
  return answer;
}

// The cards are taken by value and copied into the callback, so the caller may change its own list
// while the request runs. The details therefore reflect the list as it was at the call.
Answer<std::vector<Shared<RankDetailDTO>>> CharacterProxy::RequestRankDetail(const std::string& characterMasterCode,
                                                                             std::vector<Shared<CardDTO>> cards) {
  Answer<std::vector<Shared<RankDetailDTO>>> answer;
  const auto request = CreateGetRequest().AddPayload("character_master_code", characterMasterCode);
  RequestJson<RankDetailsVO>("/api/characters/rank_detail", request,
                             [=, this, give = answer.Setter()](Shared<RankDetailsVO> vo) {
                               std::vector<Shared<RankDetailDTO>> details;
                               for (const auto& detail : vo->rank_gain_info)
                                 details.push_back(MakeShared<RankDetailDTO>(detail, cards, MasterFinder()));
                               give(details);
                             });
  return answer;
}

Answer<Shared<CharacterDTO>> CharacterProxy::RequestChangeCharacterCostume(int64_t characterId,
                                                                           const std::string& costumeCode,
                                                                           Shared<LoginDTO> login) {
  Answer<Shared<CharacterDTO>> answer;
  const auto request = CreatePutRequest()
                           .AddPayload("character_id", std::to_string(characterId))
                           .AddPayload("costume_master_code", costumeCode);
  // The callback keeps its own hold on the login record, which therefore lasts until the answer
  // arrives.
  RequestJson<CharacterVO>("/api/characters/change_costume", request,
                           [this, login = std::move(login), give = answer.Setter()](Shared<CharacterVO> vo) {
                             login->UpdateCharacter(vo, MasterFinder());
                             // Built from the same server record as the update above, but as an
                             // object of its own. Later changes to the login record's character
                             // don't show in it.
                             const auto character = MakeShared<CharacterDTO>();
                             character->SetVO(vo, MasterFinder());
                             give(character);
                           });
  return answer;
}

// Spends a quantity of one item on the character's rank. The result carries the rewards, and the
// character inside the answer goes to the login record.
Answer<Shared<CharacterRankupRewardsDTO>> CharacterProxy::RequestCharacterRankUp(int64_t characterId,
                                                                                 const std::string& itemCode,
                                                                                 int quantity, Shared<LoginDTO> login) {
  Answer<Shared<CharacterRankupRewardsDTO>> answer;
  // The payload is a whole record here instead of single fields, because the items form a list.
  // This method fills it with exactly one entry: three of an item are one entry with quantity 3,
  // not three entries.
  const auto request = CreatePutRequest().SetPayload(
      CharacterRankUpVO{characterId, {MakeShared<CharacterRankUpItemVO>(itemCode, quantity)}});
  RequestJson<CharacterRankUpRewardsVO>(
      "/api/characters/rank_up", request,
      [this, login = std::move(login), give = answer.Setter()](Shared<CharacterRankUpRewardsVO> vo) {
        // Comes before the answer is given, so a screen that redraws on the rewards already reads
        // the new rank from the login record.
        login->UpdateCharacter(vo->character, MasterFinder());
        give(MakeShared<CharacterRankupRewardsDTO>(vo, MasterFinder()));
      });
  return answer;
}

// The set type is passed on as a plain number without a range check, and the result is only
// delivered, not kept.
Answer<Shared<CharacterCostumeCollectionsDTO>> CharacterProxy::RequestCharacterCostumes(int64_t characterId,
                                                                                        int setType) {
  Answer<Shared<CharacterCostumeCollectionsDTO>> answer;
  const auto request = CreateGetRequest()
                           .AddPayload("character_id", std::to_string(characterId))
                           .AddPayload("set_type", std::to_string(setType));
  RequestJson<CharacterCostumeCollectionsVO>("/api/characters/costume", request,
                                             [this, give = answer.Setter()](Shared<CharacterCostumeCollectionsVO> vo) {
                                               // The collection is created empty and then filled
                                               // from the answer, with the master finder to resolve
                                               // its rows.
                                               const auto costumes = MakeShared<CharacterCostumeCollectionsDTO>();
                                               costumes->SetVO(vo, MasterFinder());
                                               give(costumes);
                                             });
  return answer;
}

}  // namespace tunora
