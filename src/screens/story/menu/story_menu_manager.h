#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Sprite;
}

namespace tunora {

class SelectEditionPopUp;
class Slide;
class StoryMain;
class StoryProxy;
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

  const Ref<StoryMain>& Main() const { return m_StoryMain; }

 private:
  void OnStart() override;
  Task ChooseMainEdition();
  /// Header and top page out; then the chapters of the selected edition.
  Task SlideOutAndOpenChapters();
  Task LoadEditionIcons(const std::vector<Shared<StoryEditionMasterDTO>>& editions);

  Ref<Slide> m_Slide;
  Ref<StoryTop> m_StoryTop;
  Ref<StoryMain> m_StoryMain;
  Ref<SelectEditionPopUp> m_SelectEditionPopUp;
  StoryProxy* m_Proxy = nullptr;
  std::vector<std::string> m_ReleaseItemAssets;
  std::map<std::string, Shared<Sprite>> m_EditionIcons;
  /// The edition choice runs.
  bool m_IsChoosing = false;
};

}  // namespace tunora
