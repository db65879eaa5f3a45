#pragma once

#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/view_event.h"

namespace tunora {

class MusicIntervalManager;

/// The names of the view events that the interval page raises.
struct MusicIntervalMsg {
  static constexpr ViewEvent<> GoToRhythm{"GoToRhythm"};
  static constexpr ViewEvent<> RestSeries{"RestSeries"};
};

/// Between two songs of a series: the next song with its deck and rival, the run's score so far against its ranks,
/// and before the special match the choice of its difficulty. The only ways on are the next song and a rest at home.
class MusicInterval : public UISceneBase {
  COMPONENT(MusicInterval, UISceneBase);

 public:
  static constexpr char ManagerPrefabPath[] =
      "out_game/event/event_series/music_interval/music_interval_manager.prefab";

 protected:
  Task Prepare() override;
  void SceneIn() override;
  void OnStart() override;

 private:
  PackPaths LoadAssetBundles();
  Task PlayIntro();

  std::string m_HeaderTitle;
  Ref<MusicIntervalManager> m_Manager;
};

}  // namespace tunora
