/*
 * Joins the player's progress in one mission with the master rows it refers to. SetVO has to run
 * first, because the other methods read the row and the mission master without a check.
 */
#include "records/mission/mission_dto.h"

#include "records/event/event_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "server/vo/mission_vo.h"

namespace tunora {
namespace {

using View = MissionMasterDTO::EViewType;

constexpr int DAILY_RESET = 1;

}  // namespace

void MissionDTO::SetVO(Shared<MissionVO> vo, IMasterFinder& finder) {
  m_vo = std::move(vo);
  m_missionMaster = finder.FindMaster<MissionMasterDTO>(m_vo->mission_master_code);
  m_musicProfileMaster = finder.FindMaster<MusicProfileMasterDTO>(m_vo->target_music_profile_master_code);
  // ViewType reads `m_missionMaster`, so this has to follow its lookup.
  if (ViewType() == View::Event) m_eventMaster = finder.FindMaster<EventMasterDTO>(m_missionMaster->EventMasterCode());
  // The category tells which table the target code belongs to; only music targets are looked up.
  if (m_missionMaster->TargetCategory() == MUSIC_TARGET_CATEGORY) {
    m_musicTargetMaster = finder.FindMaster<MissionMusicTargetMasterDTO>(m_missionMaster->TargetMasterCode());
  }
}

bool MissionDTO::IsEventDailyMission() const {
  return ViewType() == View::Event && m_missionMaster->ResetType() == DAILY_RESET;
}

int64_t MissionDTO::LimitTime() const {
  const View view = ViewType();
  // Daily, Weekly and Event missions pass on the server's value.
  return view == View::Normal || view == View::Beginner || view == View::Award ? 0 : m_vo->limit_time;
}

}  // namespace tunora
