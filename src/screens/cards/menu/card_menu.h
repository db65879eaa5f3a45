#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class CardMenuManager;

/// The collection's hub, over the card menu's back image.
class CardMenu : public UISceneBase {
  COMPONENT(CardMenu, UISceneBase);

 public:
  static constexpr char PrefabName[] = "out_game/card/card_menu_manager.prefab";

 private:
  Task Prepare() override;
  void SceneIn() override;
  Task PlayTutorialSequence() override;
  void OnBack();
  void Enter(SceneName scene);

  Ref<CardMenuManager> m_Page;
  /// The page's first slide in, which the lesson waits for.
  std::optional<Answer<>> m_firstSlideIn;
  bool m_isStarted = false;
};

}  // namespace tunora
