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

namespace tunora {

Shared<CharacterProfileMasterDTO> CharacterProxy::GetProfile() const {
  const auto profiles = MasterFinder().FindMasters<CharacterProfileMasterDTO>(
      "character_master_code", m_SelectCharacter->CharacterMaster()->Code());
  return profiles.empty() ? nullptr : profiles.front();
}

void CharacterProxy::RequestCharacterDetail(int64_t characterId, Action<Shared<CharacterDetailDTO>> onFinish) {
  const auto request = CreateGetRequest().AddPayload("character_id", std::to_string(characterId));
  RequestJson<CharacterDetailVO>("/api/characters", request, [=, this](Shared<CharacterDetailVO> vo) {
    Utils::Call(onFinish, MakeShared<CharacterDetailDTO>(vo, MasterFinder()));
  });
}

void CharacterProxy::RequestCharacterCostumes(int64_t characterId, int setType,
                                              Action<Shared<CharacterCostumeCollectionsDTO>> success,
                                              Action<> failure) {
  const auto request = CreateGetRequest()
                           .AddPayload("character_id", std::to_string(characterId))
                           .AddPayload("set_type", std::to_string(setType));
  const auto onAnswer = [=, this](Shared<CharacterCostumeCollectionsVO> vo) {
    const auto costumes = MakeShared<CharacterCostumeCollectionsDTO>();
    costumes->SetVO(vo, MasterFinder());
    Utils::Call(success, costumes);
  };
  RequestJson<CharacterCostumeCollectionsVO>("/api/characters/costume", request, onAnswer, std::move(failure));
}

void CharacterProxy::RequestCharacterRankUp(int64_t characterId, const std::string& itemCode, int quantity,
                                            Shared<LoginDTO> login, Action<Shared<CharacterRankupRewardsDTO>> success,
                                            Action<> failure) {
  const auto request = CreatePutRequest().SetPayload(
      CharacterRankUpVO{characterId, {MakeShared<CharacterRankUpItemVO>(itemCode, quantity)}});
  const auto onAnswer = [=, this](Shared<CharacterRankUpRewardsVO> vo) {
    login->UpdateCharacter(vo->character, MasterFinder());
    Utils::Call(success, MakeShared<CharacterRankupRewardsDTO>(vo, MasterFinder()));
  };
  RequestJson<CharacterRankUpRewardsVO>("/api/characters/rank_up", request, onAnswer, std::move(failure));
}

void CharacterProxy::RequestChangeCharacterCostume(int64_t characterId, const std::string& costumeCode,
                                                   Shared<LoginDTO> login, Action<Shared<CharacterDTO>> success,
                                                   Action<> failure) {
  const auto request = CreatePutRequest()
                           .AddPayload("character_id", std::to_string(characterId))
                           .AddPayload("costume_master_code", costumeCode);
  const auto onAnswer = [=, this](Shared<CharacterVO> vo) {
    login->UpdateCharacter(vo, MasterFinder());
    const auto character = MakeShared<CharacterDTO>();
    character->SetVO(vo, MasterFinder());
    Utils::Call(success, character);
  };
  RequestJson<CharacterVO>("/api/characters/change_costume", request, onAnswer, std::move(failure));
}

}  // namespace tunora
