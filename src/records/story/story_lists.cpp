/*
 * Builds the story screens' lists from the server's answers. Each constructor looks up the masters
 * through the finder, wraps them in StoryDTO objects and groups or sorts them into chapters. The
 * query methods then read only what the constructor stored, so a new answer needs a new object.
 * Stories the player lacks are added from the master tables as locked or reserved entries.
 */
#include "records/story/story_lists.h"

#include "records/character/character_master_dto.h"
#include "server/vo/birthday_vo.h"
#include "server/vo/story_vo.h"

namespace tunora {
namespace {

// False for a story that is about no character. The story itself must have a master.
bool IsAbout(const Shared<StoryDTO>& story, const std::string& characterMasterCode) {
  const auto& character = story->StoryMaster()->CharacterMaster();
  return character && character->Code() == characterMasterCode;
}

}  // namespace

StoryTopDTO::StoryTopDTO(const Shared<StoryTopVO>& vo, IMasterFinder& finder) : m_vo(vo) {
  // Without a birthday story the character stays null, and ExistsBirthdayChara answers false.
  if (vo->birthday_story)
    m_birthdayChara = finder.FindMaster<CharacterMasterDTO>(vo->birthday_story->character_master_code);
  // A code listed twice keeps its last quantity: rows of 2 and then 3 give 3, not 5.
  for (const auto& key : vo->story_keys) m_storyKeys[key->item_master_code] = key->quantity;
}

// Despite its name, is_new_main_story is a list of edition codes, not a flag.
bool StoryTopDTO::ContainsNewStoryEdition(const std::string& editionCode) const {
  return std::ranges::count(m_vo->is_new_main_story, editionCode) > 0;
}

MainStoriesDTO::MainStoriesDTO(const Shared<StoriesVO>& vo, IMasterFinder& finder) {
  Stories stories = CreateStories(vo->stories, finder);
  // The sort must come before the next step, which takes the last story as the furthest one.
  // Stories with equal numbers keep the server's order.
  std::ranges::stable_sort(stories, {}, [](const auto& story) { return story->Collection(); });
  // Collections 3, 1, 2 become 1, 2, 3, and the successor of 3 is then appended, not reserved.
  // With no stories there is nothing to follow, so the table stays empty.
  if (!stories.empty() && stories.back()->NextStoryMaster()) {
    stories.push_back(MakeShared<StoryDTO>(stories.back()->NextStoryMaster(), false));
  }
  for (const auto& story : stories) AddChapter(story->StoryMaster()->ChapterMaster()->Code()).AddStory(story);
}

EventChaptersDTO::EventChaptersDTO(const Shared<EventStoriesVO>& vo, IMasterFinder& finder) {
  for (const auto& summary : vo->chapters) {
    const auto master = finder.FindMaster<StoryChapterMasterDTO>(summary->code);
    // A chapter without a master is left out, so the list can be shorter than the answer.
    if (!master) continue;
    // The story count and the first story come from the master tables, so they also cover stories
    // the player lacks.
    const auto stories = finder.FindMasters<StoryMasterDTO>("chapter_master_code", summary->code);
    m_chapters.push_back(MakeShared<StoryChapterDTO>());
    m_chapters.back()->SetData(master, stories.empty() ? nullptr : stories.front(), summary->released,
                               static_cast<int>(stories.size()), summary->is_new == 1, summary->start_at,
                               summary->end_at);
  }
  SortChapters(m_chapters, ChapterOrder::NewestFirst);
}

// Null when no listed chapter has the code.
Shared<StoryChapterDTO> EventChaptersDTO::GetChapter(const std::string& chapterCode) const {
  const auto chapter = std::ranges::find(m_chapters, chapterCode,
                                         [](const auto& listed) { return listed->StoryChapterMaster()->Code(); });
  return chapter == m_chapters.end() ? nullptr : *chapter;
}

EventStoriesDTO::EventStoriesDTO(const Shared<StoriesVO>& vo, const std::string& chapterCode, int64_t now,
                                 IMasterFinder& finder)
    : m_startAt(DateTime::LocalFromUnix(vo->start_at)), m_endAt(DateTime::LocalFromUnix(vo->end_at)) {
  const Stories owned = CreateStories(vo->stories, finder);
  // Walks the masters, not the owned stories, so that the chapter also shows what is still locked.
  for (const auto& master : finder.FindMasters<StoryMasterDTO>("chapter_master_code", chapterCode)) {
    // This test comes first: a story that has not appeared is hidden even if it is owned or
    // reserved.
    if (!master->IsAppeared(now)) continue;
    // Being reserved wins over being owned.
    const bool isReserved = std::ranges::count(vo->reserve_stories, master->Code()) > 0;
    m_chapter->AddStory(isReserved ? MakeShared<StoryDTO>(master, true) : OwnedOrLockedStory(master, owned));
  }
}

SpecialStoryDTO::SpecialStoryDTO(const Shared<SpecialStoryVO>& vo, IMasterFinder& finder, int64_t now)
    : m_storyList(CreateStories(vo->story, finder)) {
  // Reserved stories join the list before the loop below, which searches it for each master.
  for (const std::string& code : vo->reserve_story) {
    if (const auto master = finder.FindMaster<StoryMasterDTO>(code))
      m_storyList.push_back(MakeShared<StoryDTO>(master, true));
  }
  // The finder compares column values as text, so the enum value 7 is searched as "7".
  const std::string type = std::to_string(static_cast<int>(StoryMasterDTO::StoryTypes::Special_Event));
  for (const auto& master : finder.FindMasters<StoryMasterDTO>("story_type", type)) {
    const Shared<StoryDTO> story = OwnedOrLockedStory(master, m_storyList);
    // A reserved story is listed even before its start time.
    if (master->IsStartTime(now) || story->IsReserve()) AddToChapters(m_storyChapters, story);
  }
  SortChapters(m_storyChapters, ChapterOrder::NewestFirst);
}

// Asks the server's stories and the reserved ones, not the locked entries made for the chapters.
bool SpecialStoryDTO::IsNew(const std::string& characterMasterCode) const {
  return std::ranges::any_of(m_storyList,
                             [&](const auto& story) { return story->IsNew() && IsAbout(story, characterMasterCode); });
}

// Reads the chapters, so locked stories are included, in chapter order.
Stories SpecialStoryDTO::GetCharaStory(const std::string& characterMasterCode) const {
  Stories stories;
  for (const auto& chapter : m_storyChapters) {
    std::ranges::copy_if(chapter->StoryList(), std::back_inserter(stories),
                         [&](const auto& story) { return IsAbout(story, characterMasterCode); });
  }
  return stories;
}

}  // namespace tunora
