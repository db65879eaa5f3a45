#pragma once

#include "records/story/story_lists.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Text;
}

namespace tunora {

class MainStoryChapterListIcon;
class MainStoryListIcon;
class ScrollSetPostion;
class Slide;
class StoryProxy;

/// The chapters of the selected edition of the main story, and the episodes of one chapter.
class StoryMain : public UIBasePage {
  COMPONENT(StoryMain, UIBasePage);

 public:
  enum class Page { Chapters, Stories };

  static constexpr char EVENT_SHOW_STORY_TOP[] = "ShowStoryTop";

  Task InitChapters(bool slideHeader);
  /// Scrolls to the story of that code when it is in the chapter.
  Task InitStories(std::string chapterCode, std::string storyMasterCode);
  void OnBack();
  void ShowStories(const Shared<StoryChapterDTO>& chapter);
  Task RequestMainStories();

 private:
  void OnStart() override;
  void SetHeader(bool withAnimation);
  void SlideIn();
  void ClearChapters();

  Ref<Slide> m_Slide;
  Ref<GameObject> m_Chapters;
  Ref<MainStoryListIcon> m_ChapterNode;
  Ref<GameObject> m_ChaptersContent;
  Ref<GameObject> m_Stories;
  Ref<MainStoryChapterListIcon> m_StoryNode;
  Ref<GameObject> m_StoriesContent;
  Ref<ScrollSetPostion> m_ScrollManager;
  Ref<GameObject> m_ThumnailParent;
  Ref<Text> m_ChapterNumber;
  Ref<Text> m_ChapterTitle;
  Shared<MainStoriesDTO> m_MainStories;
  Page m_NowPage = Page::Chapters;
  std::string m_SelectedChapterCode;
  /// No edition has this code, so that the first request always goes out.
  std::optional<std::string> m_SelectedEditionCode;
};

}  // namespace tunora
