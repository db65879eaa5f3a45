#include "screens/events/series/interval/series_interval.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "proxies/event/event_proxy.h"
#include "proxies/series/series_proxy.h"
#include "records/event/event_master_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

using LocalizationManager::GetText;

Shared<EventMasterDTO> CurrentSeriesEvent(EventProxy& events) {
  const auto& chosen = events.EventMasterData();
  if (chosen && chosen->EventType() == EventMasterDTO::Types::SERIES) return chosen;
  const auto running = events.GetCurrentEventMasterByType(EventMasterDTO::Types::SERIES);
  if (running) events.SetEventData(running->Code());
  return running;
}

void OpenConfirRestartSeries(UISceneBase& scene, Action<> yesFunc, Action<> noFunc) {
  const auto onYes = Bind(&scene, [&scene, yesFunc = std::move(yesFunc)] {
    Utils::Call(yesFunc);
    scene.FadeOutAndCallScene(SceneName::MusicInterval, false);
  });
  DialogBuilder::OpenYesNoDialog(GetText("event_series/confir_interval_title"),
                                 GetText("event_series/confir_interval_message"), onYes, std::move(noFunc));
}

namespace {

/// Between two songs of a series, the song list is left for the series' own way on.
bool AskBeforeTheSongList(UISceneBase& scene, SceneName next) {
  if (next != SceneName::MusicSelect || !scene.GetProxy<SeriesProxy>().IsIntervalSeries()) return false;
  OpenConfirRestartSeries(scene);
  return true;
}

const FeatureHooks::Registration HOOKS([](FeatureHooks& hooks) {
  hooks.menuJumpGuards.push_back(&AskBeforeTheSongList);
});

}  // namespace
}  // namespace tunora
