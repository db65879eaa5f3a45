#pragma once

#include "records/story/story_lists.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/story/menu/story_chapter_pool.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class EventMasterDTO;
class EventStoryChapterListIcon;
class EventStoryListIcon;
class ScrollSetPostion;
class Slide;
class StoryProxy;

/// The chapters of the events, birthdays, login bonuses and special events, and the stories of one chapter over its
/// event's picture and music. However many chapters there are, only a pool of rows exists.
class StoryEvent : public UIBasePage {
  COMPONENT(StoryEvent, UIBasePage);

 public:
  enum class Page { Chapters, Stories };

  static constexpr char EVENT_STORY_EVENT_CHAPTER[] = "StoryEventChapter";
  static constexpr char EVENT_SHOW_SPECIAL_EVENT_CHARACTERS[] = "ShowSpecialEventCharacters";

  Task InitChapters(bool slideHeader);
  /// Scrolls to the story of that code when it is in the chapter; calls the callback at the end.
  Task InitStories(std::string chapterCode, std::string storyMasterCode, Action<> callback);
  Task GetEventChapters();
  Task LoadEventBg(Shared<EventMasterDTO> eventMaster);
  void OnBack();
  void ShowStories(const Shared<StoryChapterDTO>& chapter);
  /// After a story of the shown chapter was unlocked.
  void UpdateEventStories(const Shared<StoryDTO>& story);

  const StoryChapterPool& Pool() const { return m_Pool; }
  const Shared<EventChaptersDTO>& EventChapters() const { return m_EventChapters; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void SetHeader(bool withAnimation);
  void SlideIn(Action<> then = {});
  void DrawChapter(const Ref<Transform>& row, int index);
  std::vector<Ref<EventStoryChapterListIcon>> StoryRows() const;
  StoryProxy& Proxy();

  Ref<Slide> m_Slide;
  Ref<RawImage> m_EventBg;
  Ref<GameObject> m_Chapters;
  Ref<EventStoryListIcon> m_ChapterNode;
  Ref<GameObject> m_ChaptersContent;
  Vec2 m_StoryNodeSize{640, 128};
  Vec4 m_Padding{0, 0, 0, 0};
  float m_Spacing = 0;
  int m_MaxCreateNode = 12;
  Ref<GameObject> m_Stories;
  Ref<EventStoryChapterListIcon> m_StoryNode;
  Ref<GameObject> m_StoriesContent;
  Ref<ScrollSetPostion> m_ScrollManager;
  Ref<GameObject> m_ThumnailParent;
  Ref<Text> m_ChapterTitle;
  Ref<Text> m_ChapterPeriod;
  Ref<GameObject> m_BirthdayIcon;
  StoryProxy* m_Proxy = nullptr;
  Shared<EventChaptersDTO> m_EventChapters;
  Page m_NowPage = Page::Chapters;
  std::string m_SelectedChapterCode;
  std::vector<std::string> m_EventBgCaches;
  StoryMasterDTO::StoryTypes m_StoryType = StoryMasterDTO::StoryTypes::Event;
  StoryChapterPool m_Pool;
  int m_ReleasedStoriesCount = 0;
};

}  // namespace tunora
