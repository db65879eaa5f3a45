#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class CharacterDTO;
class CharacterListManager;

/// Every character that the player has, in display order; a tap opens the character's page.
class CharacterList : public UISceneBase {
  COMPONENT(CharacterList, UISceneBase);

 public:
  static constexpr char PAGE_PREFAB[] = "out_game/character_list/character_list_manager.prefab";

 private:
  void SceneIn() override;
  Task Prepare() override;
  Task PlayTutorialSequence() override;

  void ShowHeader();
  void OnGotoCharacterDetail(const Shared<CharacterDTO>& character);
  void OnBack();
  Task ReturnFromDetail();

  Ref<CharacterListManager> m_Page;
  /// The page's first slide in, which the lesson waits for.
  std::optional<Answer<>> m_firstSlideIn;
  bool m_IsStarted = false;
};

}  // namespace tunora
