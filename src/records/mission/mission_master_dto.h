/*
 * Describes missions as the master data defines them, apart from any player's progress. Most
 * getters read the row directly, while the two rewards are resolved objects kept beside it: the
 * normal one is set by ResolveCodes, the extra one later through CheckExtraItem or SetExReward. A
 * mission can point by code to a music target, whose conditions the second class holds.
 */
#pragma once

#include "records/reward/reward_dto.h"
#include "server/vo/item_master_vo.h"

namespace tunora {

/// A task with a reward. What its conditions mean is the server's business.
class MissionMasterDTO : public MasterDTO<MissionMasterVO> {
 public:
  /// The tab that lists it.
  enum class EViewType { Daily = 1, Weekly, Normal, Beginner, Event, Award };

  static constexpr char MASTER_NAME[] = "MissionMaster";

  const std::string& Description() const { return m_vo->description; }
  // The row stores the tab as a number: 1 is Daily and, counting on, 5 is Event and 6 Award.
  // Inserting a tab in the middle of the enum would shift the stored meanings.
  EViewType ViewType() const { return ToEnum<EViewType>(m_vo->view_type); }
  // Orders missions of equal status within a list, the lowest first.
  int OrderIndex() const { return m_vo->order_index; }
  /// The count that completes it.
  int CompleteCount() const { return m_vo->complete_count; }
  // 1 is the daily reset, which MissionDTO tests for event missions.
  int ResetType() const { return m_vo->reset_type; }
  // MissionDTO looks this code up only when the view type is Event.
  const std::string& EventMasterCode() const { return m_vo->event_master_code; }
  /// The scene where it can be done.
  const std::string& TargetScene() const { return m_vo->mission_scene; }
  int64_t PeriodStartAt() const { return m_vo->period_start_at; }
  int64_t PeriodEndAt() const { return m_vo->period_end_at; }
  int64_t ReceivedEndAt() const { return m_vo->received_end_at; }

  // From here on, conditions are handed out as stored; nothing in this class tests them.
  const std::string& MissionRandomGroupMasterCode() const { return m_vo->mission_random_group_master_code; }
  const std::string& RequiredRserRank() const { return m_vo->required_user_rank; }
  const std::string& RequiredMissionMasterCode() const { return m_vo->required_mission_master_code; }
  const std::string& RequiredMusicProfileMasterCode() const { return m_vo->required_music_profile_master_code; }
  const std::string& RequiredCharacterGroupMasterCode() const { return m_vo->required_character_group_master_code; }
  int CollectionType() const { return m_vo->collection_type; }
  int MissionKind() const { return m_vo->mission_kind; }
  const std::string& TargetCategory() const { return m_vo->target_category; }
  // Its table depends on TargetCategory: for "MissionMusicTargetMaster" it is the code of a
  // MissionMusicTargetMasterDTO.
  const std::string& TargetMasterCode() const { return m_vo->target_master_code; }
  int TargetType() const { return m_vo->target_type; }
  int ActionType() const { return m_vo->action_type; }
  int ActionValue() const { return m_vo->action_value; }

  const Shared<RewardDTO>& Reward() const { return m_reward; }
  /// None until CheckExtraItem has found one.
  const Shared<RewardDTO>& ExReward() const { return m_exReward; }
  // Replaces any extra reward found before; passing none removes it.
  void SetExReward(Shared<RewardDTO> reward) { m_exReward = std::move(reward); }
  /// Looks up the extra reward, if `masterCode` is this mission's.
  void CheckExtraItem(const std::string& masterCode, IMasterFinder& finder);

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<RewardDTO> m_reward;
  Shared<RewardDTO> m_exReward;
};

/// Which plays count towards a mission.
class MissionMusicTargetMasterDTO : public MasterDTO<MissionMusicTargetMasterVO> {
 public:
  const std::string& MusicProfileMasterCode() const { return m_vo->music_profile_master_code; }
  const std::string& MusicProfileGroupMaster() const { return m_vo->music_profile_group_master; }
  int FeelType() const { return m_vo->feel_type; }
  int Difficulty() const { return m_vo->difficulty; }
  int DifficultyLevel() const { return m_vo->difficulty_level; }
  bool IsDifficultyOver() const { return m_vo->is_diificulty_over; }
  const std::string& CaharacterGroupMaster() const { return m_vo->character_group_master; }
  int Score() const { return m_vo->score; }
};

}  // namespace tunora
