#pragma once

#include "records/event/event_progress.h"
#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class EventCoopPageManager;
class EventMasterDTO;

/// A step of the start-up chain: when the login asks for it (after a co-op event that the player has not yet seen
/// finished), shows the co-op top before the home screen; else it skips itself at once. It leaves only onward.
class StartupCoopEvent : public UISceneBase {
  COMPONENT(StartupCoopEvent, UISceneBase);

 public:
  void OnBack();

 protected:
  Task Prepare() override;
  void OnStart() override;
  void SceneIn() override;
  void SceneOut() override;

  /// The co-op event to show, or none.
  virtual Shared<EventMasterDTO> TakeEvent();

 private:
  Task GoHomeAfterFade();
  bool CheckForceTransition();

  std::string m_CoopPrefabName = "out_game/event/event_coop/top/eventcoop_page_manager.prefab";
  Ref<EventCoopPageManager> m_CoopPrefab;
  Shared<EventMasterDTO> m_event;
  EventStatus m_EventStatus{};
  bool m_IsSkip = false;
};

/// The same start-up step for a scene of any name: it shows the event that the force-transition check made current,
/// when that is a co-op event, and skips itself for any other.
class StartupEvent : public StartupCoopEvent {
  COMPONENT(StartupEvent, StartupCoopEvent);

 protected:
  Shared<EventMasterDTO> TakeEvent() override;
};

}  // namespace tunora
