#pragma once

#include "records/story/story_chapter_master_dto.h"
#include "records/story/story_lists.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Text;
}

namespace tunora {

class ScrollSetPostion;
class Slide;

/// A list of chapters and, slid in over it, the stories of one chapter under its picture and title: the main story's
/// and the events'. Each says how its chapters are listed and what a chapter shows besides.
class StoryChapterLists : public UIBasePage {
  COMPONENT(StoryChapterLists, UIBasePage);

 public:
  enum class Page { Chapters, Stories };

  virtual Task InitChapters(bool slideHeader) = 0;
  virtual void OnBack() = 0;
  /// Where the rows of the chapters, and of one chapter's stories, are put.
  const Ref<GameObject>& ChaptersContent() const { return m_ChaptersContent; }
  const Ref<GameObject>& StoriesContent() const { return m_StoriesContent; }

 protected:
  /// The header's title.
  virtual std::string Title() const = 0;
  void SetHeader(bool withAnimation);
  void SlideIn(Action<> then = {});
  /// Slides the shown list out and the story menu's top in; `before` runs once the list is out.
  void LeaveToTop(Ref<GameObject> shown, Action<> before = {});
  /// Slides the stories out and the chapters in.
  void BackToChapters();
  /// Empties the list of stories and puts the chapter's picture and title above it.
  void ShowChapterHead(const Shared<StoryChapterDTO>& chapter, StoryChapterMasterDTO::Types type);
  /// A row for each of the chapter's stories, made from the node and handed the story and `extra`. Gives the row of
  /// the story of that code, if there is one.
  template <class Row, class... Extra>
  Ref<Transform> AddStoryRows(const Ref<Row>& node, const StoryChapterDTO& chapter, const std::string& storyMasterCode,
                              const Extra&... extra) {
    Ref<Transform> remembered;
    for (const auto& story : chapter.StoryList()) {
      const auto row = Clone(node, m_StoriesContent);
      row->SetActive(true);
      row->SetData(story, extra...);
      if (story->StoryMaster()->Code() == storyMasterCode) remembered = &row->GetTransform();
    }
    return remembered;
  }
  /// Once the rows are laid out; with none the list stays at its top.
  Task ScrollTo(Ref<Transform> row);

  Ref<Slide> m_Slide;
  Ref<GameObject> m_Chapters;
  Ref<GameObject> m_ChaptersContent;
  Ref<GameObject> m_Stories;
  Ref<GameObject> m_StoriesContent;
  Ref<ScrollSetPostion> m_ScrollManager;
  Ref<GameObject> m_ThumnailParent;
  Ref<Text> m_ChapterTitle;
  Page m_NowPage = Page::Chapters;
  std::string m_SelectedChapterCode;
};

}  // namespace tunora
