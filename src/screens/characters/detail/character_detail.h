/*
 * Declares the scene that fetches a character's details, shows them on a page and leads on to the
 * cards and the stories.
 */
#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class CharacterDetailManager;

/// The page of the character that the list selected.
class CharacterDetail : public UISceneBase {
  COMPONENT(CharacterDetail, UISceneBase);

 public:
  static constexpr char PAGE_PREFAB[] = "out_game/character_detail/character_detail_manager.prefab";

 private:
  void SceneIn() override;
  Task Prepare() override;
  Task PlayTutorialSequence() override;
  void OnChangeSceneByMenu(Action<> onFinish) override;

  void Leave(SceneName scene);
  void OnBack();

  // Stays null until Prepare has received the details.
  Ref<CharacterDetailManager> m_Page;
  bool m_IsStarted = false;
};

}  // namespace tunora
