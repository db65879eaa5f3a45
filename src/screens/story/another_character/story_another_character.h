#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class StoryAnotherCharacterManager;
class StoryDTO;

/// The stories in which the character chosen in the character proxy appears, in four lists: main, event, card and
/// the character's own. The back button returns to the scene that called it.
class StoryAnotherCharacter : public UISceneBase {
  COMPONENT(StoryAnotherCharacter, UISceneBase);

 public:
  static constexpr char PrefabName[] = "out_game/story/story_another_character_manager.prefab";

 private:
  Task Prepare() override;
  void SceneIn() override;
  Task ChangePage();
  Task InitPage();
  Task ScrollToReturnStory();
  void SetTitleHeader(bool slideIn);
  void OnGotoVazararov(const Shared<StoryDTO>& story);
  Task CallStoryAfterFade();
  void onBack();

  Ref<StoryAnotherCharacterManager> m_Page;
};

}  // namespace tunora
