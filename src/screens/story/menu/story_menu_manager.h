#pragma once

#include "scenes/ui_scene/ui_base_page.h"
#include "screens/story/scene/story_unlock.h"

namespace engine {
class Sprite;
}

namespace tunora {

class EventSpecialStoryUnlockPopUp;
class SelectEditionPopUp;
class Slide;
class StoryCharacterPopUp;
class StoryCharacters;
class StoryDTO;
class StoryEvent;
class StoryMain;
class StoryUnLockPopUp;
class StoryEditionMasterDTO;
class StoryProxy;
class StorySpecialEvent;
class StoryTop;

/// The one page of the story menu: it shows one of its sub pages at a time and routes their view events.
class StoryMenuManager : public UIBasePage {
  COMPONENT(StoryMenuManager, UIBasePage);

 public:
  Task InitStoryTop();
  void ShowStoryTop();
  /// After a main or extra story: that story's chapter, scrolled to it.
  void ShowMainStories();
  void ShowMainChapters();
  void ShowEventChapters();
  /// The stories of the chapter; the action, when set, runs once they are shown.
  void ShowEventStories(const std::string& chapterCode, const Action<>& action);
  /// The player's characters; the action, when set, runs once they are shown.
  void ShowStoryCharacters(const Action<>& action);
  void ShowSpecialEventCharacters(const std::string& chapterCode);
  /// After a special event's story: the list that holds it, scrolled to it.
  void ShowSpecialEventStories(const Action<>& action);
  /// Refreshes the list that shows a story that was just unlocked.
  void UpdateEventStories(const Shared<StoryDTO>& story);

  const Ref<StoryTop>& Top() const { return m_StoryTop; }
  const Ref<StoryMain>& Main() const { return m_StoryMain; }

 private:
  void OnStart() override;
  Task ChooseMainEdition();
  /// Header and top page out; then the chapters of the selected edition.
  Task SlideOutAndOpenChapters();
  Task LoadEditionIcons(std::vector<Shared<StoryEditionMasterDTO>> editions);
  void OnUnlockPopupOpen(const Shared<StoryDTO>& story);
  Task ShowUnlockPopup(Shared<StoryDTO> story);
  void ShowReleaseStoryPopup(const Shared<StoryDTO>& story, int haveStoryKeys);
  /// Puts the other sub pages away.
  void ShowOnly(const Ref<UIBasePage>& page);

  Ref<Slide> m_Slide;
  Ref<StoryTop> m_StoryTop;
  Ref<StoryMain> m_StoryMain;
  Ref<StoryEvent> m_StoryEvent;
  Ref<StorySpecialEvent> m_StorySpecialEvent;
  Ref<StoryCharacters> m_StoryCharacter;
  Ref<StoryCharacterPopUp> m_AdventCharaPopup;
  Ref<StoryUnLockPopUp> m_UnlockPopup;
  Ref<EventSpecialStoryUnlockPopUp> m_SpecialUnlockPopup;
  Ref<SelectEditionPopUp> m_SelectEditionPopUp;
  StoryProxy* m_Proxy = nullptr;
  StoryKeyPacks m_ReleaseItemAssets;
  std::map<std::string, Shared<Sprite>> m_EditionIcons;
  /// The edition choice runs.
  bool m_IsChoosing = false;
};

}  // namespace tunora
