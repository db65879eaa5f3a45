#pragma once

#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/view_event.h"

namespace engine {
class Camera;
}

namespace tunora {

class BirthdayRoomDTO;
class BirthdayRoomManager;

/// One character's birthday: a decorated room in which the guests who came to celebrate can be tapped for their
/// birthday lines. Home's birthday buttons lead here, with the room's code stored in the room proxy.
class BirthdayRoom : public UISceneBase {
  COMPONENT(BirthdayRoom, UISceneBase);

 public:
  static constexpr char ManagerAssetPath[] = "out_game/birthday_room/birthday_room_manager.prefab";
  static constexpr ViewEvent<> OnBackEvent{"OnBack"};

 protected:
  Task Prepare() override;
  void SceneIn() override;

 private:
  Task BuildRoom();
  /// Keeps the middle 1280 of the room in view on a squarer screen.
  void FitRoomCamera();

  /// The room shown when the scene is entered again from itself, which asks no server.
  std::string m_BirthdayRoomCode = "birthday_room_0106";
  Ref<BirthdayRoomManager> m_Manager;
  Ref<Camera> m_RoomCamera;
  bool m_IsFirstVisit = false;
};

}  // namespace tunora
