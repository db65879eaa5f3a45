/*
 * Gives typed access to the master rows behind character ranks, rank rewards, room grades and room
 * costumes of an event. Rank and rank reward rows are fetched through static methods that build
 * the row's code from its parts, so callers need not know the code format. The reward row turns
 * its gain fields into a reward object when its codes are resolved. The costume row can produce a
 * costume code for its own character or for one the caller names.
 */
#pragma once

#include "records/reward/reward_dto.h"
#include "server/master/master_dto.h"
#include "server/vo/event_master_vo.h"

namespace tunora {

class RewardDTO;

/// A step of the ladder that characters climb in a special event.
class EventCharacterRankMasterDTO : public MasterDTO<EventCharacterRankMasterVO> {
 public:
  static Shared<EventCharacterRankMasterDTO> GetEventCharacterRankMaster(IMasterFinder& finder,
                                                                         const std::string& eventCode, int rank);

  const std::string& EventMasterCode() const { return m_vo->event_master_code; }
  int Rank() const { return m_vo->rank; }
  int TotalExp() const { return m_vo->total_exp; }
  int NextExp() const { return m_vo->next_exp; }
};

// One row belongs to an event, a character and a rank, the three parts its code is made of.
class EventCharacterRankRewardMasterDTO : public MasterDTO<EventCharacterRankRewardMasterVO> {
 public:
  static Shared<EventCharacterRankRewardMasterDTO> GetEventCharacterRankRewardMaster(IMasterFinder& finder,
                                                                                     const std::string& eventCode,
                                                                                     const std::string& characterCode,
                                                                                     int rank);

  const std::string& EventMasterCode() const { return m_vo->event_master_code; }
  const std::string& CharacterMasterCode() const { return m_vo->character_master_code; }
  int Rank() const { return m_vo->rank; }
  const std::string& GainCategory() const { return m_vo->gain_category; }
  const std::string& GainMasterCode() const { return m_vo->gain_master_code; }
  int GainQuantity() const { return m_vo->gain_quantity; }
  const Shared<RewardDTO>& Reward() const { return m_reward; }

 private:
  // Reward() is unset until this has run, as nothing else fills m_reward.
  void ResolveCodes(IMasterFinder& finder) override { m_reward = RewardOfRow(*m_vo, finder); }

  Shared<RewardDTO> m_reward;
};

/// The grade of the event's room from a character rank on.
class EventCharacterGradeMasterDTO : public MasterDTO<EventCharacterGradeMasterVO> {
 public:
  const std::string& EventMasterCode() const { return m_vo->event_master_code; }
  int Grade() const { return m_vo->grade; }
  int ReachRank() const { return m_vo->reach_rank; }
  // Only 1 counts as true; any other stored number reads as false.
  bool IsAction() const { return m_vo->is_action == 1; }
};

/// What one character, or any, wears in the event's room.
class EventChibiCharaCostumeMasterDTO : public MasterDTO<EventChibiCharaCostumeMasterVO> {
 public:
  enum class SetType { Only = 1, All };

  // A stored 1 is Only; every other value, 0 included, reads as All rather than failing.
  SetType CostumeSetType() const { return m_vo->set_type == 1 ? SetType::Only : SetType::All; }
  // Compares codes only and ignores the set type, so a caller has to handle rows of type All by
  // itself.
  bool IsMatchCharaCode(const std::string& code) const { return code == m_vo->character_master_code; }
  /// Empty for a row that names no character.
  std::string CostumeMasterCode() const;
  // Takes the number from charaCode and only the costume id from the row, so a row without a
  // character can serve whichever one is passed.
  std::string GetCostumeMasterCode(const std::string& charaCode) const;
};

}  // namespace tunora
