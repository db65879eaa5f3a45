#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class FriendDTO;
class FriendManager;

/// The friend screen: its page, and the way to another player's profile.
class Friend : public UISceneBase {
  COMPONENT(Friend, UISceneBase);

 public:
  static constexpr char PrefabName[] = "out_game/friend/friend_manager.prefab";

 private:
  Task Prepare() override;
  void OnStart() override;
  void SceneIn() override;
  void OnBack();
  void OnProfile(Shared<FriendDTO> dto);

  Ref<FriendManager> m_Page;
};

}  // namespace tunora
