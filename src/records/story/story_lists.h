#pragma once

#include "records/story/story_chapter_dto.h"
#include "server/vo/birthday_vo.h"

namespace tunora {

struct EventStoriesVO;
struct SpecialStoryVO;
struct StoriesVO;
struct StoryTopVO;
class CharacterMasterDTO;

/// What the story menu's first page shows.
class StoryTopDTO {
 public:
  StoryTopDTO(const Shared<StoryTopVO>& vo, IMasterFinder& finder);

  bool ExistsNewMainStory() const { return !m_vo->is_new_main_story.empty(); }
  bool ContainsNewStoryEdition(const std::string& editionCode) const;
  bool ExistsNewEventStory() const { return m_vo->is_new_event_story == 1 || m_vo->is_new_character_event_story == 1; }
  bool ExistsNewCharaStory() const { return m_vo->is_new_character_story == 1; }
  bool ExistsBirthdayChara() const { return static_cast<bool>(m_birthdayChara); }
  const Shared<CharacterMasterDTO>& BirthdayChara() const { return m_birthdayChara; }
  std::string BirthdayChapterCode() const { return m_vo->birthday_story ? m_vo->birthday_story->chapter_code : ""; }
  bool IsNewBirthdayStory() const { return m_vo->birthday_story && m_vo->birthday_story->is_new == 1; }
  /// How many of each key item the player has.
  const std::map<std::string, int>& StoryKeys() const { return m_storyKeys; }

 private:
  Shared<StoryTopVO> m_vo;
  Shared<CharacterMasterDTO> m_birthdayChara;
  std::map<std::string, int> m_storyKeys;
};

/// The main stories of one edition that the player has, and the next one, locked.
class MainStoriesDTO : public StoryChapterTable {
 public:
  MainStoriesDTO(const Shared<StoriesVO>& vo, IMasterFinder& finder);

  StoryChapters GetAllChapters() const { return GetChapters(); }
};

/// Summaries of the event chapters, newest first.
class EventChaptersDTO {
 public:
  EventChaptersDTO(const Shared<EventStoriesVO>& vo, IMasterFinder& finder);

  const StoryChapters& Chapters() const { return m_chapters; }
  Shared<StoryChapterDTO> GetChapter(const std::string& chapterCode) const;

 private:
  StoryChapters m_chapters;
};

/// The stories of one event chapter.
class EventStoriesDTO {
 public:
  EventStoriesDTO(const Shared<StoriesVO>& vo, const std::string& chapterCode, int64_t now, IMasterFinder& finder);

  const Shared<StoryChapterDTO>& Chapter() const { return m_chapter; }
  DateTime StartAt() const { return m_startAt; }
  DateTime EndAt() const { return m_endAt; }

 private:
  Shared<StoryChapterDTO> m_chapter = MakeShared<StoryChapterDTO>();
  DateTime m_startAt;
  DateTime m_endAt;
};

/// The chapters of the special events, newest first.
class SpecialStoryDTO {
 public:
  SpecialStoryDTO(const Shared<SpecialStoryVO>& vo, IMasterFinder& finder, int64_t now);

  const StoryChapters& EventStoryChapters() const { return m_storyChapters; }
  bool IsNew(const std::string& characterMasterCode) const;
  Stories GetCharaStory(const std::string& characterMasterCode) const;

 private:
  Stories m_storyList;
  StoryChapters m_storyChapters;
};

}  // namespace tunora
