/*
 * Keeps a player's co-op event record together with the master rows found for it, and answers from
 * the two about points, rewards, stage, level, music and animations. The point setters write into
 * the record that m_vo shares, while the stage, the level and the player's next reward stay as
 * they were looked up. SetNextReward therefore has to follow SetPoint.
 */
#pragma once

#include "records/coop/event_coop_master_dto.h"
#include "records/event/event_progress.h"
#include "server/master/master_finder.h"
#include "server/vo/event_vo.h"

namespace tunora {

class EventMasterDTO;
class EventPointRewardMasterDTO;

/// The player's state in an event in which everybody adds to one total.
class EventCoopDTO {
 public:
  enum class EventAnimationStatus { LOOP, INAIR, LARGE };

  EventCoopDTO(Shared<EventCoopVO> vo, std::string eventCode, IMasterFinder& finder);

  const std::string& Code() const { return m_code; }
  const Shared<EventMasterDTO>& EventMaster() const { return m_eventMaster; }
  const Shared<EventCoopMasterDTO>& EventCoopMaster() const { return m_eventCoopMaster; }
  const Shared<EventCoopLevelMasterDTO>& EventCoopLevelMaster() const { return m_eventCoopLevelMaster; }
  // The method's name hides the enum's inside this class, hence the qualified tunora::EventStatus.
  tunora::EventStatus EventStatus() const { return static_cast<tunora::EventStatus>(m_vo->event_status); }
  int Rank() const { return m_vo->rank; }
  bool CanAPRecover() const { return m_vo->can_recover_ap_per_day; }
  bool CanReceiveReward() const { return m_vo->can_receive_reward; }
  int64_t Point() const { return m_vo->point; }
  int64_t TotalPoint() const { return m_vo->total_point; }
  void SetPoint(int64_t point) { m_vo->point = point; }
  // NextAllReward compares with this total at each call and needs no refresh, but Stage and Level
  // keep the rows from construction.
  void SetTotalPoint(int64_t point) { m_vo->total_point = point; }

  /// For the player's own points, as of the last SetNextReward.
  const Shared<EventPointRewardMasterDTO>& NextReward() const { return m_nextReward; }
  void SetNextReward(IMasterFinder& finder);
  /// For the shared total.
  Shared<EventCoopPointRewardMasterDTO> NextAllReward() const;
  std::vector<std::string> AllRewardAssetNames() const;

  // Falls back to 1 when the record's stage code found no row, so that texture and prefab names
  // still get a stage number.
  int Stage() const { return m_eventCoopMaster ? m_eventCoopMaster->OrderIndex() : 1; }
  int Level() const { return m_eventCoopLevelMaster->Level(); }
  bool IsClear() const { return m_eventCoopLevelMaster->IsClear(); }
  std::string BgmCode() const { return "bgm_" + m_eventCoopLevelMaster->BgmFileName(); }
  std::string ResultBgmCode() const { return "bgm_" + m_eventCoopLevelMaster->ResultBgmFileName(); }
  std::string TopStageTextureName() const;
  std::string OtherStageTextureName() const;

  std::string AnimationPrefabName(EventAnimationStatus status) const;
  std::string ResultTapAnimationPrefabName() const { return LevelPrefab("result_tap"); }
  std::string ResultLoopAnimationPrefabName() const { return LevelPrefab("result_loop"); }
  std::string TopEffectPrefabName() const;

 private:
  std::string LevelPrefab(std::string_view kind) const;

  // Members are initialised in this order, and the constructor looks the masters up through m_vo
  // and m_code, so these two must stay ahead of them.
  Shared<EventCoopVO> m_vo;
  std::string m_code;
  Shared<EventMasterDTO> m_eventMaster;
  Shared<EventCoopMasterDTO> m_eventCoopMaster;
  Shared<EventCoopLevelMasterDTO> m_eventCoopLevelMaster;
  Shared<EventPointRewardMasterDTO> m_nextReward;
  std::vector<Shared<EventCoopPointRewardMasterDTO>> m_eventCoopPointRewardMasters;
};

}  // namespace tunora
