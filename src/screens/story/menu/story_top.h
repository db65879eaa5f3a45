#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Text;
}

namespace tunora {

class Slide;
class StoryTopDTO;

/// The menu's first page: the buttons of the main, event, character and birthday stories, with their new marks.
class StoryTop : public UIBasePage {
  COMPONENT(StoryTop, UIBasePage);

 public:
  static constexpr ViewEvent<> EVENT_SHOW_MAIN_CHAPTERS{"ShowMainChapters"};
  static constexpr ViewEvent<> EVENT_SHOW_STORY_CHARACTERS{"ShowStoryCharacters"};
  static constexpr ViewEvent<std::string> EVENT_SHOW_EVENT_STORIES{"ShowEventStories"};

  void Init(const StoryTopDTO& storyTop);
  /// Slides in with the header; the end of the slide raises "IsStoryMenuAnimation".
  void Show(const StoryTopDTO& storyTop);

  void OnMainChapters();
  void OnEventChapters();
  void OnCharacters();
  void OnBirthdayStories();
  /// The button of the main stories, at which a lesson points.
  const Ref<GameObject>& MainButton() const { return m_MainButton; }

 private:
  void SetNewMarks(const StoryTopDTO& storyTop);
  /// Header and page out, and then the event.
  void SlideOutAndThen(Action<> then);

  Ref<Slide> m_Slide;
  std::vector<Ref<GameObject>> m_NewMark;
  Ref<GameObject> m_MainButton;
  Ref<GameObject> m_BirthdayButton;
  Ref<GameObject> m_IconParent;
  Ref<Text> m_BirthdayCharaName;
  std::string m_BirthdayChapterCode;
};

}  // namespace tunora
