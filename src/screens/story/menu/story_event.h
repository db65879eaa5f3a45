#pragma once

#include "scenes/view/view_event.h"
#include "screens/story/menu/story_chapter_lists.h"
#include "screens/story/menu/story_chapter_pool.h"

namespace engine {
class RawImage;
}  // namespace engine

namespace tunora {

class EventMasterDTO;
class EventStoryChapterListIcon;
class EventStoryListIcon;
class StoryProxy;

/// The chapters of the events, birthdays, login bonuses and special events, and the stories of one chapter over its
/// event's picture and music. However many chapters there are, only a pool of rows exists.
class StoryEvent : public StoryChapterLists {
  COMPONENT(StoryEvent, StoryChapterLists);

 public:
  static constexpr ViewEvent<std::string> EVENT_SHOW_SPECIAL_EVENT_CHARACTERS{"ShowSpecialEventCharacters"};

  Task InitChapters(bool slideHeader) override;
  /// Scrolls to the story of that code when it is in the chapter; calls the callback at the end.
  Task InitStories(std::string chapterCode, std::string storyMasterCode, Action<> callback);
  /// None when they could not be had.
  Task GetEventChapters();
  Task LoadEventBg(Shared<EventMasterDTO> eventMaster);
  void OnBack() override;
  void ShowStories(const Shared<StoryChapterDTO>& chapter);
  /// After a story of the shown chapter was unlocked.
  void UpdateEventStories(const Shared<StoryDTO>& story);

  const StoryChapterPool& Pool() const { return m_Pool; }
  const Shared<EventChaptersDTO>& EventChapters() const { return m_EventChapters; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  std::string Title() const override;
  void DrawChapter(const Ref<Transform>& row, int index);
  std::vector<Ref<EventStoryChapterListIcon>> StoryRows() const;
  StoryProxy& Proxy();

  Ref<RawImage> m_EventBg;
  Ref<EventStoryListIcon> m_ChapterNode;
  Vec2 m_StoryNodeSize{640, 128};
  Vec4 m_Padding{0, 0, 0, 0};
  float m_Spacing = 0;
  int m_MaxCreateNode = 12;
  Ref<EventStoryChapterListIcon> m_StoryNode;
  Ref<Text> m_ChapterPeriod;
  Ref<GameObject> m_BirthdayIcon;
  StoryProxy* m_Proxy = nullptr;
  Shared<EventChaptersDTO> m_EventChapters;
  std::vector<std::string> m_EventBgCaches;
  StoryMasterDTO::StoryTypes m_StoryType = StoryMasterDTO::StoryTypes::Event;
  StoryChapterPool m_Pool;
  int m_ReleasedStoriesCount = 0;
};

}  // namespace tunora
