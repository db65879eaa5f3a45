/*
 * Turns rank-up data into reward objects in two ways. A rank's master record becomes a single
 * reward, while a rank-up result becomes a character, a list of voice codes and two lists of
 * reward contents made by one helper.
 */
#include "records/character/character_rank_reward_dto.h"

#include "records/character/character_dto.h"
#include "records/character/character_rank_master_dto.h"
#include "records/reward/reward_dto.h"
#include "server/vo/character_vo.h"
#include "server/vo/reward_vo.h"

namespace tunora {
namespace {

std::vector<Shared<RewardContentsDTO>> CreateContents(const std::vector<Shared<CharactersRankupRewardVO>>& steps,
                                                      IMasterFinder& finder) {
  std::vector<Shared<RewardContentsDTO>> contents;
  // emplace_back returns the new element, so each object is added empty and then filled in place.
  // The order of the steps is kept, and no steps give an empty list.
  for (const auto& step : steps) contents.emplace_back(MakeShared<RewardContentsDTO>())->SetVO(step, finder);
  return contents;
}

}  // namespace

CharacterRankRewardDTO::CharacterRankRewardDTO(Shared<CharacterRankRewardMasterDTO> master, IMasterFinder& finder)
    : m_master(std::move(master)) {
  // RewardDTO is built from a RewardVO, so the master's three gain fields are copied into a
  // temporary one.
  RewardVO reward;
  reward.gain_category = m_master->GainCategory();
  reward.gain_master_code = m_master->GainMasterCode();
  reward.gain_quantity = m_master->GainQuantity();
  m_reward = MakeShared<RewardDTO>(reward, finder);
}

CharacterRankupRewardsDTO::CharacterRankupRewardsDTO(const Shared<CharacterRankUpRewardsVO>& vo, IMasterFinder& finder)
    : m_Character(MakeShared<CharacterDTO>()),
      m_VoiceMasterCodes(vo->voice_master_code),
      m_RankUpRewardContents(CreateContents(vo->characters_rank_up_reward, finder)),
      m_SituationRewardContents(CreateContents(vo->situation_reward, finder)) {
  // The character was created empty above; this gives it its record and masters.
  m_Character->SetVO(vo->character, finder);
}

}  // namespace tunora
