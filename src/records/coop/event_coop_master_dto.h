/*
 * Wraps the master rows of a co-op event, which form a tree of stages, levels and characters,
 * beside a list of rewards for the shared total. The getters read the row directly, while the
 * links to other records are filled by ResolveCodes and are empty before it runs. Links run
 * downwards: a level knows its stage only by code.
 */
#pragma once

#include "server/master/master_dto.h"
#include "server/vo/event_master_vo.h"

namespace tunora {

class CharacterMasterDTO;
class EventMasterDTO;
class RewardDTO;
class VoiceMasterDTO;

/// A character who appears at a level of a co-op event.
class EventCoopCharacterMasterDTO : public MasterDTO<EventCoopCharacterMasterVO> {
 public:
  // The order must match the numbers in the rows, since AnimType casts them directly: an
  // animation_type of 2 becomes Jump.
  enum class AnimationType { None, Wait, Jump, Shake };

  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
  const std::vector<Shared<VoiceMasterDTO>>& VoiceMasters() const { return m_voiceMasters; }
  AnimationType AnimType() const { return static_cast<AnimationType>(m_vo->animation_type); }
  std::string ChibicharaFileName() const { return "event_top_" + m_vo->chibi_chara_file_name; }
  std::string ChibicharaFilePath(const std::string& eventFileName) const;

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<CharacterMasterDTO> m_characterMaster;
  std::vector<Shared<VoiceMasterDTO>> m_voiceMasters;
};

/// A range of the total that all players share.
class EventCoopLevelMasterDTO : public MasterDTO<EventCoopLevelMasterVO> {
 public:
  const std::string& EventCoopMasterCode() const { return m_vo->event_coop_master_code; }
  int Level() const { return m_vo->level; }
  int64_t PointMin() const { return m_vo->point_min; }
  int64_t PointMax() const { return m_vo->point_max; }
  bool IsClear() const { return m_vo->is_clear; }
  const std::string& BgmFileName() const { return m_vo->bgm_file_name; }
  // The result music is stored in the row's sub_bgm_file_name.
  const std::string& ResultBgmFileName() const { return m_vo->sub_bgm_file_name; }
  const std::string& ObjectFileName() const { return m_vo->object_file_name; }
  // Both ends belong to the level: with limits of 1000 and 1999, totals of 1000 and 1999 are
  // inside and 2000 is not. Neighbouring levels that shared a limit would both contain it.
  bool Contains(int64_t totalPoint) const { return PointMin() <= totalPoint && totalPoint <= PointMax(); }
  const std::vector<Shared<EventCoopCharacterMasterDTO>>& EventCoopCharacterMasters() const {
    return m_eventCoopCharacterMasters;
  }
  /// That many different ones at random, or all that the level has.
  std::vector<Shared<EventCoopCharacterMasterDTO>> GetEventCoopCharacterMasters(size_t number) const;

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  std::vector<Shared<EventCoopCharacterMasterDTO>> m_eventCoopCharacterMasters;
};

/// A stage of a co-op event. Its OrderIndex is its number.
class EventCoopMasterDTO : public MasterDTO<EventCoopMasterVO> {
 public:
  const std::string& EventMasterCode() const { return m_vo->event_master_code; }
  const std::string& FileName() const { return m_vo->file_name; }
  int OrderIndex() const { return m_vo->order_index; }
  const Shared<EventMasterDTO>& EventMaster() const { return m_eventMaster; }
  const std::vector<Shared<EventCoopLevelMasterDTO>>& EventCoopLevelMasters() const { return m_eventCoopLevelMasters; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<EventMasterDTO> m_eventMaster;
  std::vector<Shared<EventCoopLevelMasterDTO>> m_eventCoopLevelMasters;
};

/// A reward for the shared total. Lookups find it whatever the time.
class EventCoopPointRewardMasterDTO : public MasterDTO<EventCoopPointRewardMasterVO> {
 public:
  const std::string& EventMasterCode() const { return m_vo->event_master_code; }
  int64_t ReachPoint() const { return m_vo->reach_point; }
  int OrderIndex() const { return m_vo->order_index; }
  const Shared<RewardDTO>& Reward() const { return m_reward; }
  const Shared<EventMasterDTO>& EventMaster() const { return m_eventMaster; }
  // Neither end belongs to the period: with 100 and 200 it runs from 101 to 199. A limit of 0 gets
  // no special treatment here.
  bool InRewardPeriod(int64_t now) const { return m_vo->release_start_at < now && now < m_vo->release_end_at; }
  // The row does have release times, but these overrides report 0 in their place. Code that cares
  // about the dates has to ask InRewardPeriod.
  int64_t ReleaseStartAt() const override { return 0; }
  int64_t ReleaseEndAt() const override { return 0; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<RewardDTO> m_reward;
  Shared<EventMasterDTO> m_eventMaster;
};

}  // namespace tunora
