#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class GameShopDTO;
class MusicShopManager;

/// The shop that sells songs for Solbrite coins, gold or gems.
class MusicShop : public UISceneBase {
  COMPONENT(MusicShop, UISceneBase);

 public:
  static constexpr char PrefabPath[] = "out_game/shop/music_shop_manager.prefab";

 private:
  Task Prepare() override;
  void SceneIn() override;
  void OnBack();

  Ref<MusicShopManager> m_MusicShopManager;
  Shared<GameShopDTO> m_GameShopDTO;
};

}  // namespace tunora
