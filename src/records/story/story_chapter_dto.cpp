/*
 * Keeps a chapter's stories with running totals, or a server summary that takes precedence over
 * them, and groups chapters by number or by code. Stories enter through AddStory or
 * AddCharacterStory, which share Append and differ in how they sort. Once SetData has stored a
 * summary, the counts, dates and first story come from it and no longer from the list.
 */
#include "records/story/story_chapter_dto.h"

#include "records/event/event_master_dto.h"

namespace tunora {
namespace {

// Stories without a chapter count as number 0, so AddToChapters gathers them in one chapter.
int ChapterNumberOf(const Shared<StoryDTO>& story) {
  const auto& chapter = story->StoryMaster()->ChapterMaster();
  return chapter ? chapter->Chapter() : 0;
}

int EpisodeOf(const Shared<StoryDTO>& story) { return story->StoryMaster()->Episode(); }

}  // namespace

void StoryChapterDTO::Append(const Shared<StoryDTO>& story) {
  m_storyType = story->StoryMaster()->StoryType();
  // Adds 1 for a locked story. The released count is the list size less this: five stories with
  // two locked give three.
  m_lockCount += story->IsLock();
  m_isNew |= story->IsNew();
  // The first story that has a chapter decides the number; the type above follows the latest
  // story.
  if (!m_storyChapterMaster) m_storyChapterMaster = story->StoryMaster()->ChapterMaster();
  m_storyList.push_back(story);
}

void StoryChapterDTO::AddStory(const Shared<StoryDTO>& story) {
  Append(story);
  std::ranges::stable_sort(m_storyList, {}, EpisodeOf);
  m_eventMaster = story->StoryMaster()->EventMaster();
}

// Leaves the event alone, unlike AddStory. Types other than main and extra stay in the order of
// arrival.
void StoryChapterDTO::AddCharacterStory(const Shared<StoryDTO>& story) {
  Append(story);
  if (m_storyType != StoryMasterDTO::StoryTypes::Main && m_storyType != StoryMasterDTO::StoryTypes::Extra) return;
  // Chapter first, then episode: chapter 1 episode 5 comes before chapter 2 episode 1.
  std::ranges::stable_sort(m_storyList, {},
                           [](const auto& listed) { return std::pair(ChapterNumberOf(listed), EpisodeOf(listed)); });
}

void StoryChapterDTO::SetData(Shared<StoryChapterMasterDTO> chapterMaster, Shared<StoryMasterDTO> story,
                              int releasedStories, int maxStories, bool isNew, int64_t startAt, int64_t endAt) {
  m_storyChapterMaster = std::move(chapterMaster);
  m_isNew = isNew;
  // Without a story, the type and the event keep their earlier values.
  if (story) {
    m_storyType = story->StoryType();
    m_eventMaster = story->EventMaster();
  }
  // Comes last because it moves `story` away, which the lines above still read.
  m_summary = {std::move(story), releasedStories, maxStories, DateTime::LocalFromUnix(startAt),
               DateTime::LocalFromUnix(endAt)};
}

void StoryChapterDTO::UpdateReleasedStoriesCount(int count) {
  // Does nothing without a summary, where the count follows from the list.
  if (m_summary) m_summary->releasedStories = count;
}

Shared<StoryMasterDTO> StoryChapterDTO::StoryMaster() const {
  if (m_summary) return m_summary->firstStory;
  return m_storyList.empty() ? nullptr : m_storyList.front()->StoryMaster();
}

DateTime StoryChapterDTO::EventStartAt() const {
  if (m_summary) return m_summary->startAt;
  return m_eventMaster ? m_eventMaster->StartTime() : DateTime();
}

DateTime StoryChapterDTO::EventEndAt() const {
  if (m_summary) return m_summary->endAt;
  return m_eventMaster ? m_eventMaster->EndTime() : DateTime();
}

void AddToChapters(StoryChapters& chapters, const Shared<StoryDTO>& story) {
  auto chapter =
      std::ranges::find(chapters, ChapterNumberOf(story), [](const auto& listed) { return listed->Chapter(); });
  if (chapter == chapters.end()) chapter = chapters.insert(chapter, MakeShared<StoryChapterDTO>());
  (*chapter)->AddStory(story);
}

void SortChapters(StoryChapters& chapters, ChapterOrder order) {
  // Negating the number reverses the order: chapters 1, 2, 3 get the keys -1, -2, -3, so 3 comes
  // first. Equal numbers keep their order.
  const int sign = order == ChapterOrder::OldestFirst ? 1 : -1;
  std::ranges::stable_sort(chapters, {}, [sign](const auto& chapter) { return sign * chapter->Chapter(); });
}

StoryChapterDTO& StoryChapterTable::AddChapter(const std::string& chapterCode) {
  // An existing chapter is kept with its stories; the new object is then dropped.
  return *m_chapters.try_emplace(chapterCode, MakeShared<StoryChapterDTO>()).first->second;
}

Shared<StoryChapterDTO> StoryChapterTable::GetChapter(const std::string& chapterCode) const {
  return ContainsChapter(chapterCode) ? m_chapters.at(chapterCode) : nullptr;
}

StoryChapters StoryChapterTable::GetChapters() const {
  StoryChapters chapters;
  for (const auto& entry : m_chapters) chapters.push_back(entry.second);
  // The map runs in the order of the codes, which need not be that of the numbers.
  SortChapters(chapters, ChapterOrder::OldestFirst);
  return chapters;
}

}  // namespace tunora
