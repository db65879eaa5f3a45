#pragma once

#include "scenes/paging/slide.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class CharacterDTO;

/// The story menu's list of the player's characters, each marked when it has a new story; a tap opens that
/// character's stories.
class StoryCharacters : public UIBasePage {
  COMPONENT(StoryCharacters, UIBasePage);

 public:
  /// Shows the list, built once a visit of the menu, and calls back once it is shown.
  Task InitCharacters(Action<> callback);
  /// After a release: when the player has any of those characters, the list is built anew next time.
  void CheckNewStoryCharacters(const std::vector<std::string>& characterMasterCodes);

 private:
  void ShowHeader();
  void OnPushIcon(const Shared<CharacterDTO>& character);
  void OnBack();

  Ref<Slide> m_Slide;
  Ref<GameObject> m_Characters;
  Ref<GameObject> m_Content;
};

}  // namespace tunora
