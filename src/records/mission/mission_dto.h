#pragma once

#include "records/mission/mission_master_dto.h"
#include "server/vo/mission_vo.h"

namespace tunora {

class EventMasterDTO;
class MusicProfileMasterDTO;

/// How far the player has come with one mission.
class MissionDTO {
 public:
  enum class MissionStatus { Challenging = 1, RewardUnReceived, RewardReceived };

  static constexpr char MUSIC_TARGET_CATEGORY[] = "MissionMusicTargetMaster";

  void SetVO(Shared<MissionVO> vo, IMasterFinder& finder);

  const Shared<MissionMasterDTO>& MissionMaster() const { return m_missionMaster; }
  // Each is none for a mission that has no such thing.
  const Shared<MusicProfileMasterDTO>& MusicProfileMaster() const { return m_musicProfileMaster; }
  const Shared<EventMasterDTO>& EventMaster() const { return m_eventMaster; }
  const Shared<MissionMusicTargetMasterDTO>& MusicTargetMaster() const { return m_musicTargetMaster; }

  /// The progress so far.
  int CompleteCount() const { return m_vo->complete_count; }
  MissionStatus Status() const { return static_cast<MissionStatus>(m_vo->status); }
  void SetReceived() { m_vo->status = static_cast<int>(MissionStatus::RewardReceived); }
  MissionMasterDTO::EViewType ViewType() const { return m_missionMaster->ViewType(); }
  bool HasTArgetMusic() const { return m_vo->has_target_music == 1; }
  bool IsEventDailyMission() const;
  /// 0 in the tabs that have no time limit.
  int64_t LimitTime() const;

 private:
  Shared<MissionVO> m_vo;
  Shared<MissionMasterDTO> m_missionMaster;
  Shared<MusicProfileMasterDTO> m_musicProfileMaster;
  Shared<EventMasterDTO> m_eventMaster;
  Shared<MissionMusicTargetMasterDTO> m_musicTargetMaster;
};

/// The answer to receiving one mission's reward.
class MissionReceveDTO {
 public:
  explicit MissionReceveDTO(Shared<MissionReceveVO> vo) : m_vo(std::move(vo)) {}
  bool IsReceived() const { return m_vo->is_received; }

 private:
  Shared<MissionReceveVO> m_vo;
};

/// The answer to receiving several.
class MissionAllReceveDTO {
 public:
  explicit MissionAllReceveDTO(Shared<MissionAllReceveVO> vo) : m_vo(std::move(vo)) {}
  /// The codes of the missions that the server did not pay.
  const std::vector<std::string>& UnReceiveds() const { return m_vo->unreceived_mission_master_codes; }

 private:
  Shared<MissionAllReceveVO> m_vo;
};

}  // namespace tunora
