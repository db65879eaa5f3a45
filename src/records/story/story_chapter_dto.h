#pragma once

#include "records/story/story_dto.h"

namespace tunora {

class EventMasterDTO;
class StoryChapterMasterDTO;

/// One chapter: its stories in order, or only a summary from the server.
class StoryChapterDTO {
 public:
  /// Keeps the list in the order of the episodes.
  void AddStory(const Shared<StoryDTO>& story);
  /// For a character's list, which spans chapters: only main and extra stories are put in order.
  void AddCharacterStory(const Shared<StoryDTO>& story);
  /// Makes it a summary. The times are Unix seconds.
  void SetData(Shared<StoryChapterMasterDTO> chapterMaster, Shared<StoryMasterDTO> story, int releasedStories,
               int maxStories, bool isNew, int64_t startAt, int64_t endAt);
  void UpdateReleasedStoriesCount(int count);

  int Chapter() const { return m_storyChapterMaster ? m_storyChapterMaster->Chapter() : 0; }
  bool IsNew() const { return m_isNew; }
  void SetIsNew(bool isNew) { m_isNew = isNew; }
  int Lockcount() const { return m_lockCount; }
  StoryMasterDTO::StoryTypes StoryType() const { return m_storyType; }
  const Stories& StoryList() const { return m_storyList; }
  const Shared<StoryChapterMasterDTO>& StoryChapterMaster() const { return m_storyChapterMaster; }
  const Shared<EventMasterDTO>& EventMaster() const { return m_eventMaster; }

  /// Of its first story.
  Shared<StoryMasterDTO> StoryMaster() const;
  int ReleasedStoriesCount() const { return m_summary ? m_summary->releasedStories : MaxStoriesCount() - m_lockCount; }
  int MaxStoriesCount() const { return m_summary ? m_summary->maxStories : static_cast<int>(m_storyList.size()); }
  DateTime EventStartAt() const;
  DateTime EventEndAt() const;

 private:
  struct Summary {
    Shared<StoryMasterDTO> firstStory;
    int releasedStories;
    int maxStories;
    DateTime startAt;
    DateTime endAt;
  };

  void Append(const Shared<StoryDTO>& story);

  bool m_isNew = false;
  int m_lockCount = 0;
  StoryMasterDTO::StoryTypes m_storyType{};
  Stories m_storyList;
  Shared<StoryChapterMasterDTO> m_storyChapterMaster;
  Shared<EventMasterDTO> m_eventMaster;
  std::optional<Summary> m_summary;
};

using StoryChapters = std::vector<Shared<StoryChapterDTO>>;

enum class ChapterOrder { OldestFirst, NewestFirst };

/// Adds the story to the chapter of its number, which is created when there is none.
void AddToChapters(StoryChapters& chapters, const Shared<StoryDTO>& story);
void SortChapters(StoryChapters& chapters, ChapterOrder order);

/// Chapters by their codes.
class StoryChapterTable {
 public:
  bool ContainsChapter(const std::string& chapterCode) const { return m_chapters.contains(chapterCode); }
  /// Or the one that has the code already.
  StoryChapterDTO& AddChapter(const std::string& chapterCode);
  Shared<StoryChapterDTO> GetChapter(const std::string& chapterCode) const;
  /// By their numbers.
  StoryChapters GetChapters() const;

 private:
  std::map<std::string, Shared<StoryChapterDTO>> m_chapters;
};

/// The chapters of one edition in which a character appears.
class StoryEditionDTO : public StoryChapterTable {
 public:
  explicit StoryEditionDTO(Shared<StoryEditionMasterDTO> master) : m_editionMaster(std::move(master)) {}

  const Shared<StoryEditionMasterDTO>& Master() const { return m_editionMaster; }
  void AddStory(const std::string& chapterCode, const Shared<StoryDTO>& story) {
    AddChapter(chapterCode).AddCharacterStory(story);
  }

 private:
  Shared<StoryEditionMasterDTO> m_editionMaster;
};

}  // namespace tunora
