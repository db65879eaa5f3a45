/*
 * Finds the series event that counts as current, and stops menu jumps to the song list while a
 * series is between songs. The guard reaches the menu through the feature hooks, not through a
 * direct call.
 */
#include "screens/events/series/interval/series_interval.h"

#include "proxies/event/event_proxy.h"
#include "proxies/series/series_proxy.h"
#include "records/event/event_master_dto.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/ui_scene/ui_scene_navigation.h"

namespace tunora {

Shared<EventMasterDTO> CurrentSeriesEvent(EventProxy& events) {
  const auto& chosen = events.EventMasterData();
  if (chosen && chosen->EventType() == EventMasterDTO::Types::SERIES) return chosen;
  const auto running = events.GetCurrentEventMasterByType(EventMasterDTO::Types::SERIES);
  // Stored by its code, so the next call takes the early return as long as that event stays
  // chosen.
  if (running) events.SetEventData(running->Code());
  return running;
}

namespace {

/// Between two songs of a series, the song list is left for the series' own way on.
bool AskBeforeTheSongList(UISceneBase& scene, SceneName next) {
  if (next != SceneName::MusicSelect || !scene.GetProxy<SeriesProxy>().IsIntervalSeries()) return false;
  OpenConfirRestartSeries(scene);
  return true;
}

// Constructed during static initialisation, which is what adds the guard to the hooks.
const FeatureHooks::Registration HOOKS([](FeatureHooks& hooks) {
  hooks.menuJumpGuards.push_back(&AskBeforeTheSongList);
});

}  // namespace
}  // namespace tunora
