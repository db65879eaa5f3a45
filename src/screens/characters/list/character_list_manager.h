#pragma once

#include "scenes/paging/slide.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class CharacterDTO;
class CharacterListIcon;

/// The scrolling list of the player's characters.
class CharacterListManager : public UIBasePage {
  COMPONENT(CharacterListManager, UIBasePage);

 public:
  static constexpr ViewEvent<Shared<CharacterDTO>> GOTO_CHARACTER_DETAIL{"gotoCharacterDetail"};
  /// The character that the lesson points at.
  static constexpr char TUTORIAL_CHARACTER[] = "chara_0102";

  void SetData();
  /// Slides in, and takes off the new marks of characters that have nothing new any more. The answer comes once the
  /// page stands.
  Answer<> InPage();
  void OutPage();
  /// None when the player has no such character.
  Ref<GameObject> TutorialObj() const { return m_TutorialObj; }
  const std::vector<Ref<CharacterListIcon>>& Icons() const { return m_IconList; }

 private:
  Ref<GameObject> m_ScrollView;
  Ref<Slide> m_Slide;
  Ref<GameObject> m_TutorialObj;
  std::vector<Ref<CharacterListIcon>> m_IconList;
};

}  // namespace tunora
