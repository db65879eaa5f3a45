/*
 * Sorts the player's stories into chapters for the main, event and character screens. SetStoryData
 * must first have received every story, since the three arranging methods and the new marks work
 * from the list it gathers. The main and event methods add to their chapters without clearing
 * them, so each is meant to run once.
 */
#include "records/story/stories_dto.h"

#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"

namespace tunora {

void StoriesDTO::SetStoryData(const Shared<StoryDTO>& story) {
  if (!story->StoryMaster()) return;
  // Relies on the declared order of the types: later ones are not kept, but a new one still marks
  // its characters below.
  if (story->StoryMaster()->StoryType() <= StoryTypes::Birthday) m_stories.push_back(story);
  if (!story->IsNew()) return;
  for (const auto& character : m_haveCharacters) {
    const std::string code = character->CharacterMaster()->Code();
    const bool appears =
        std::ranges::any_of(story->StoryMaster()->AdventStoryCharacterMasters(),
                            [&code](const auto& row) { return row->CharacterMaster()->Code() == code; });
    // Each code is listed once, however many new stories the character appears in.
    if (appears && std::ranges::count(m_charactersStoryNew, code) == 0) m_charactersStoryNew.push_back(code);
  }
}

// Returns a filtered copy in the order of arrival, so callers may sort it or add to it freely.
Stories StoriesDTO::OfTypes(std::initializer_list<StoryTypes> types) const {
  Stories stories = m_stories;
  std::erase_if(stories, [types](const auto& story) {
    return std::ranges::count(types, story->StoryMaster()->StoryType()) == 0;
  });
  return stories;
}

bool StoriesDTO::HasNew(StoryTypes type) const {
  return std::ranges::any_of(OfTypes({type}), [](const auto& story) { return story->IsNew(); });
}

void StoriesDTO::SetMainStoryData() {
  Stories stories = OfTypes({StoryTypes::Main});
  std::ranges::stable_sort(stories, {}, [](const auto& story) { return story->StoryMaster()->OrderIndex(); });
  // Shows the player what comes next: with three stories owned and a successor to the last, four
  // are listed, the fourth locked.
  if (!stories.empty() && stories.back()->NextStoryMaster()) {
    stories.push_back(MakeShared<StoryDTO>(stories.back()->NextStoryMaster(), false));
  }
  for (const auto& story : stories) AddToChapters(m_mainStoryChapters, story);
  SortChapters(m_mainStoryChapters, ChapterOrder::OldestFirst);
}

void StoriesDTO::SetEventStoryData(IMasterFinder& finder, int64_t now) {
  const Stories owned = OfTypes({StoryTypes::Event, StoryTypes::Birthday});
  for (const StoryTypes type : {StoryTypes::Event, StoryTypes::Birthday}) {
    for (const auto& master :
         finder.FindMasters<StoryMasterDTO>("story_type", std::to_string(static_cast<int>(type)))) {
      // Every story that has started is listed, owned or not; those the player lacks come as
      // locked.
      if (master->IsStartTime(now)) AddToChapters(m_eventStoryChapters, OwnedOrLockedStory(master, owned));
    }
  }
  SortChapters(m_eventStoryChapters, ChapterOrder::NewestFirst);
}

void StoriesDTO::SetCharacterStoryData(IMasterFinder& finder, const std::string& characterMasterCode, int64_t now) {
  StoryChapters& chapters = m_characterStoryChapters;
  // Cleared first, so that the method can be called again for another character.
  chapters.clear();
  for (const auto& row :
       finder.FindMasters<AdventStoryCharacterMasterDTO>("character_master_code", characterMasterCode)) {
    const auto master = finder.FindMaster<StoryMasterDTO>(row->StoryMaterCode());
    if (!master || !master->IsStartTime(now)) continue;
    auto chapter =
        std::ranges::find(chapters, master->StoryType(), [](const auto& listed) { return listed->StoryType(); });
    // Inserting at the end returns a valid iterator to the new chapter, which the lines below use.
    if (chapter == chapters.end()) chapter = chapters.insert(chapter, MakeShared<StoryChapterDTO>());

    // Of the main story, only the first locked episode is shown.
    const Shared<StoryDTO> story = OwnedOrLockedStory(master, m_stories);
    // Hiding needs an earlier locked story in the chapter, so a chapter just created always
    // receives its story and with it its type. Open episodes are shown even after a locked one.
    const bool isHidden = master->StoryType() == StoryTypes::Main && story->IsLock() && (*chapter)->Lockcount() > 0;
    if (!isHidden) (*chapter)->AddCharacterStory(story);
  }
}

void StoriesDTO::SetBirthDay(const std::string& characterMasterCode, IMasterFinder& finder) {
  m_isBirthday = !characterMasterCode.empty();
  m_birthdayChara = finder.FindMaster<CharacterMasterDTO>(characterMasterCode);
}

}  // namespace tunora
