#pragma once

#include "records/mission/mission_dto.h"

namespace tunora {

struct MissionsVO;

using MissionList = std::vector<Shared<MissionDTO>>;

/// The player's missions by tab. In each list, rewards that wait come first and received ones last.
class MissionsDTO {
 public:
  static void Sort(MissionList& missions);

  void SetVO(const Shared<MissionsVO>& vo, IMasterFinder& finder);

  const MissionList& Missions() const { return m_all; }
  const MissionList& DailyMissions() const { return m_daily; }
  const MissionList& WeeklyMissions() const { return m_weekly; }
  /// The normal and the beginner's missions.
  const MissionList& MainMissions() const { return m_main; }
  const MissionList& AwardMissions() const { return m_award; }
  /// A group for each of EventMasters, the newest first, and then any missions whose event is unknown.
  const std::vector<MissionList>& EventMissions() const { return m_eventGroups; }
  const std::vector<Shared<EventMasterDTO>>& EventMasters() const { return m_eventMasters; }

  // The missions whose rewards wait.
  MissionList DailyCanReceves() const { return Receivable(m_daily); }
  MissionList WeeklyCanReceves() const { return Receivable(m_weekly); }
  MissionList EventCanReceves() const { return Receivable(m_event); }
  MissionList MainCanReceves() const { return Receivable(m_main); }
  MissionList AwardCanReceves() const { return Receivable(m_award); }

  // Their numbers, for the tabs' badges.
  int DailyReceiptPossibility() const { return CountReceivable(m_daily); }
  int WeeklyReceiptPossibility() const { return CountReceivable(m_weekly); }
  int EventReceiptPossibility() const { return CountReceivable(m_event); }
  int MainReceiptPossibility() const { return CountReceivable(m_main); }
  int AwardReceiptPossibility() const { return CountReceivable(m_award); }

  static MissionList GetReceveCodes(const MissionList& missions, MissionDTO::MissionStatus status);
  static int GetStatesNumbers(const MissionList& missions, MissionDTO::MissionStatus status);

  /// Whether a beginner's mission is still to be done.
  bool IsBeggnerMission() const;
  /// Whether the event has missions and all are achieved.
  bool IsClear(const std::string& eventMasterCode) const;

  /// Marks the events that are not among `seenCodes` as new, and returns their codes followed by `seenCodes`.
  std::vector<std::string> SetEventHistory(const std::vector<std::string>& seenCodes);
  const std::vector<std::string>& FirstTimeEventMasterCodes() const { return m_firstTimeEventCodes; }
  bool IsFirstTimeEvent(const std::string& eventMasterCode) const;

  /// Gives that event mission its extra reward.
  void SetExRewardMission(const std::string& masterCode, IMasterFinder& finder);
  /// The packs of the extra rewards' icons; a name may be there more than once.
  const std::vector<std::string>& ExRewardAssetNames() const { return m_exRewardAssetNames; }

 private:
  static MissionList Receivable(const MissionList& missions);
  static int CountReceivable(const MissionList& missions);
  void GroupByEvent();

  MissionList m_all;
  MissionList m_daily;
  MissionList m_weekly;
  MissionList m_event;
  MissionList m_main;
  MissionList m_award;
  std::vector<MissionList> m_eventGroups;
  std::vector<Shared<EventMasterDTO>> m_eventMasters;
  std::vector<std::string> m_firstTimeEventCodes;
  std::vector<std::string> m_exRewardAssetNames;
};

}  // namespace tunora
