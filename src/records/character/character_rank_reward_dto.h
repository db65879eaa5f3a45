#pragma once

#include "server/master/master_finder.h"

namespace tunora {

struct CharacterRankUpRewardsVO;
class CharacterDTO;
class CharacterRankRewardMasterDTO;
class RewardContentsDTO;
class RewardDTO;

/// A rank reward's row, with the reward ready to be shown.
class CharacterRankRewardDTO {
 public:
  CharacterRankRewardDTO(Shared<CharacterRankRewardMasterDTO> master, IMasterFinder& finder);

  const Shared<CharacterRankRewardMasterDTO>& Master() const { return m_master; }
  const Shared<RewardDTO>& Reward() const { return m_reward; }
  void SetReward(Shared<RewardDTO> reward) { m_reward = std::move(reward); }

 private:
  Shared<CharacterRankRewardMasterDTO> m_master;
  Shared<RewardDTO> m_reward;
};

/// What came of giving a character presents: the character afterwards, and all that the new ranks unlocked.
struct CharacterRankupRewardsDTO {
  CharacterRankupRewardsDTO(const Shared<CharacterRankUpRewardsVO>& vo, IMasterFinder& finder);

  Shared<CharacterDTO> m_Character;
  std::vector<std::string> m_VoiceMasterCodes;
  std::vector<Shared<RewardContentsDTO>> m_RankUpRewardContents;
  std::vector<Shared<RewardContentsDTO>> m_SituationRewardContents;
};

}  // namespace tunora
