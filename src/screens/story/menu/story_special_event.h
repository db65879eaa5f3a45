#pragma once

#include <map>

#include "engine/format/date_time.h"
#include "engine/graphics/raw_image.h"
#include "engine/text/text.h"
#include "scenes/paging/slide.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class CharacterMasterDTO;
class EventMasterDTO;
class EventStoryChapterListIcon;
class ScrollSetPostion;
class StoryChapterDTO;
class StoryDTO;

/// The stories of a special event's chapter, in three pages: the characters of the event with a button to the
/// event's own stories, those stories, and the stories of one character. The event's backdrop fades in once, and its
/// music plays while the player is on these pages.
class StorySpecialEvent : public UIBasePage {
  COMPONENT(StorySpecialEvent, UIBasePage);

 public:
  enum class Page { Characters, MainStories, CharacterStories };
  /// The group of the stories without a character.
  static constexpr char MainStoryKey[] = "Main";

  Task InitCharacters(std::string chapterCode);
  /// Scrolled to the row of that story; an empty code scrolls to the top.
  Task InitMainStories(std::string chapterCode, std::string storyCode, Action<> action);
  Task InitCharacterStories(std::string chapterCode, std::string characterCode, std::string storyCode, Action<> action);
  /// After a story of the page shown was unlocked.
  void UpdateEventStories(const Shared<StoryDTO>& story);
  Page NowPage() const { return m_NowPage; }
  const std::string& SelectedChapterCode() const { return m_SelectedChapterCode; }

  /// "2018/07/05 〜 2018/07/20".
  static std::string PeriodText(const DateTime& startAt, const DateTime& endAt);

 private:
  Task GetSpecialEventStories(std::string chapterCode);
  Task LoadEventBg();
  void SetEventMaster();
  void SetupCharacterListMainStoryButton();
  void SetUpCharactersPage();
  Task ShowStories(Page page, std::string chapterCode, std::string groupKey, std::string storyCode, Action<> action);
  std::vector<Shared<CharacterMasterDTO>> EventCharacters() const;
  void UpdateStory(const Shared<StoryDTO>& story);
  std::vector<Ref<EventStoryChapterListIcon>> RowsOf(const Ref<Transform>& content) const;
  void OnPushIcon(const std::string& characterCode);
  void OnMainStories();
  void OnBack();
  void LeaveFor(Action<> next);

  Ref<Slide> m_Slide;
  Ref<RawImage> m_EventBg;
  Ref<GameObject> m_Characters;
  Ref<Transform> m_CharactersContent;
  Ref<GameObject> m_MainStoryButtonFrame;
  Ref<GameObject> m_MainStories;
  Ref<EventStoryChapterListIcon> m_MainStoryNode;
  Ref<Transform> m_MainStoriesContent;
  Ref<ScrollSetPostion> m_MainStoryScrollManager;
  Ref<GameObject> m_MainChapterThumnail;
  Ref<Text> m_MainChapterTitle;
  Ref<Text> m_MainChapterPeriod;
  Ref<GameObject> m_CharacterStories;
  Ref<EventStoryChapterListIcon> m_CharacterStoryNode;
  Ref<Transform> m_CharacterStoriesContent;
  Ref<ScrollSetPostion> m_CharacterStoryScrollManager;
  Ref<GameObject> m_CharacterChapterThumnail;
  Ref<Text> m_CharacterChapterTitle;
  Ref<Text> m_CharacterChapterPeriod;

  Page m_NowPage = Page::Characters;
  std::string m_SelectedChapterCode;
  std::map<std::string, Shared<StoryChapterDTO>> m_Chapters;
  std::vector<std::string> m_EventBgCaches;
  DateTime m_StartAt;
  DateTime m_EndAt;
  bool m_ExistsUpdate = false;
  Shared<EventMasterDTO> m_eventMaster;
};

}  // namespace tunora
