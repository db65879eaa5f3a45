#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class GameShopManager;

/// The way into the game's shops: a button for each, with a mark where something new is on sale.
class GameShop : public UISceneBase {
  COMPONENT(GameShop, UISceneBase);

 public:
  static constexpr char PrefabName[] = "out_game/shop/gameshop_manager.prefab";

 private:
  Task Prepare() override;
  void SceneIn() override;
  void OnBack();
  /// Slides everything out, and then calls the shop so that its back button comes here.
  void EnterShop(SceneName shop);

  Ref<GameShopManager> m_Page;
};

}  // namespace tunora
