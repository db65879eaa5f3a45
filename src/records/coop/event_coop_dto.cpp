/*
 * Joins a co-op event's player record to the master rows its codes name, then derives the next
 * rewards and the asset paths for the current stage and level. The constructor looks the rows up
 * and ends with SetNextReward, the one step that goes back to the finder later; the rest reads
 * what is stored.
 */
#include "records/coop/event_coop_dto.h"

#include "records/event/event_master_dto.h"
#include "records/reward/reward_dto.h"
#include "server/vo/event_vo.h"

namespace tunora {
namespace {

constexpr char ANIMATION_PREFAB_PATH[] = "out_game/event/event_coop/animation/";

}  // namespace

EventCoopDTO::EventCoopDTO(Shared<EventCoopVO> vo, std::string eventCode, IMasterFinder& finder)
    : m_vo(std::move(vo)),
      m_code(std::move(eventCode)),
      m_eventMaster(finder.FindMaster<EventMasterDTO>(m_code)),
      m_eventCoopMaster(finder.FindMaster<EventCoopMasterDTO>(m_vo->event_coop_master_code)),
      m_eventCoopLevelMaster(finder.FindMaster<EventCoopLevelMasterDTO>(m_vo->event_coop_level_master_code)),
      m_eventCoopPointRewardMasters(finder.FindMasters<EventCoopPointRewardMasterDTO>("event_master_code", m_code)) {
  SetNextReward(finder);
}

void EventCoopDTO::SetNextReward(IMasterFinder& finder) {
  m_nextReward = NextEventReward(m_code, Point(), finder).pointReward;
}

// Takes the first match, so it finds the nearest reward only while the list runs in ascending
// ReachPoint. With rewards at 100, 500 and 1000, a total of 500 gives the one at 1000, and a total
// of 1000 gives null.
Shared<EventCoopPointRewardMasterDTO> EventCoopDTO::NextAllReward() const {
  for (const auto& reward : m_eventCoopPointRewardMasters) {
    if (reward->ReachPoint() > TotalPoint()) return reward;
  }
  return nullptr;
}

std::vector<std::string> EventCoopDTO::AllRewardAssetNames() const {
  std::vector<std::string> names;
  for (const auto& reward : m_eventCoopPointRewardMasters) names.push_back(reward->Reward()->AssetName());
  return names;
}

std::string EventCoopDTO::TopStageTextureName() const {
  return m_eventMaster->TopStageTextureName(Stage(), EventStatus() == EventStatus::RESULT);
}

std::string EventCoopDTO::OtherStageTextureName() const {
  return m_eventMaster->LevelOtherTextureName(std::to_string(Stage()), EventStatus() == EventStatus::RESULT);
}

std::string EventCoopDTO::AnimationPrefabName(EventAnimationStatus status) const {
  if (status == EventAnimationStatus::LOOP) return LevelPrefab("loop");
  return LevelPrefab(status == EventAnimationStatus::INAIR ? "in_air" : "large");
}

// Content to come: with the top of a cooperative event.
std::string EventCoopDTO::TopEffectPrefabName() const {
  return fmt::format("{}effect/effect.prefab", ANIMATION_PREFAB_PATH);
}

// Stage 2, the object file "tree" and the kind "loop" give
// "out_game/event/event_coop/animation/2_tree_loop.prefab".
std::string EventCoopDTO::LevelPrefab(std::string_view kind) const {
  return fmt::format("{}{}_{}_{}.prefab", ANIMATION_PREFAB_PATH, Stage(), m_eventCoopLevelMaster->ObjectFileName(),
                     kind);
}

}  // namespace tunora
