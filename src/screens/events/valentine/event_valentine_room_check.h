#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

/// A step of the start-up chain: asks whether the valentine room's visit at login is due.
class EventValentineRoomCheck : public UISceneBase {
  COMPONENT(EventValentineRoomCheck, UISceneBase);

 private:
  Task Prepare() override;
  void SceneIn() override;
  /// The music of the scene before plays on.
  void UpdateBgm() override {}
  Task Forward();

  bool m_IsInitialAction = false;
};

}  // namespace tunora
