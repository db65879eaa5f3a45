#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class EventMasterDTO;
class EventRoomManager;

/// The valentine room for one chosen character: the chocolate made from the character's rank, the figure in the
/// event's costume, and after the room's story the scene that follows. Its two scenes differ only in where they come
/// from and lead to.
class EventValentineRoomBase : public UISceneBase {
  COMPONENT(EventValentineRoomBase, UISceneBase);

 protected:
  Task Prepare() override;
  void OnStart() override;
  void SceneIn() override;

  virtual Shared<EventMasterDTO> RoomEvent() = 0;
  /// Before the room is built; Stop leaves it unbuilt.
  virtual Task FirstStep() { co_return; }
  void Stop() { m_IsStopped = true; }
  virtual SceneName SceneAfterStory() const = 0;

 private:
  void MoveToScene(SceneName scene);

  Ref<EventRoomManager> m_Mgr;
  bool m_IsBackFromVazararov = false;
  bool m_IsStopped = false;
};

/// The room as the valentine event's character detail opens it.
class EventValentineRoom : public EventValentineRoomBase {
  COMPONENT(EventValentineRoom, EventValentineRoomBase);

 protected:
  Shared<EventMasterDTO> RoomEvent() override;
  SceneName SceneAfterStory() const override { return SceneName::EventValentineCharacterDetail; }
};

/// The room as the login offers it; entering it finishes the offer.
class EventLoginValentineRoom : public EventValentineRoomBase {
  COMPONENT(EventLoginValentineRoom, EventValentineRoomBase);

 protected:
  Shared<EventMasterDTO> RoomEvent() override;
  Task FirstStep() override;
  SceneName SceneAfterStory() const override { return SceneName::TransitionToHome; }
};

}  // namespace tunora
