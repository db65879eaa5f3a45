#pragma once

#include "screens/story/menu/story_chapter_lists.h"

namespace tunora {

class MainStoryChapterListIcon;
class MainStoryListIcon;

/// The chapters of the selected edition of the main story, and the episodes of one chapter.
class StoryMain : public StoryChapterLists {
  COMPONENT(StoryMain, StoryChapterLists);

 public:
  Task InitChapters(bool slideHeader) override;
  /// Scrolls to the story of that code when it is in the chapter.
  Task InitStories(std::string chapterCode, std::string storyMasterCode);
  void OnBack() override;
  void ShowStories(const Shared<StoryChapterDTO>& chapter);

 private:
  void OnStart() override;
  std::string Title() const override;
  /// Those of the selected edition, unless they are already; none when they could not be had.
  Task LoadStories();
  void ClearChapters();

  Ref<MainStoryListIcon> m_ChapterNode;
  Ref<MainStoryChapterListIcon> m_StoryNode;
  Ref<Text> m_ChapterNumber;
  Shared<MainStoriesDTO> m_MainStories;
  /// No edition has this code, so that the first request always goes out.
  std::optional<std::string> m_SelectedEditionCode;
};

}  // namespace tunora
