/*
 * Builds what one character's story screen shows from the player's record and the master rows. The
 * constructor only stores its arguments; SetCharacterStories does the work and must run before the
 * getters have anything to give. It takes the masters from ShownMasters, turns each into a story
 * with CreateStory, and files main and extra ones by edition and the rest by type. It adds to the
 * containers without clearing them, so it is meant to run once per object.
 */
#include "records/story/character_stories_dto.h"

#include "server/vo/story_vo.h"

#include <algorithm>

namespace tunora {
namespace {

bool Contains(const std::vector<std::string>& codes, const std::string& code) {
  return std::ranges::count(codes, code) > 0;
}

}  // namespace

CharacterStoriesDTO::CharacterStoriesDTO(Shared<CharacterStoriesVO> vo, std::string characterMasterCode, int rank,
                                         int64_t now)
    : m_CharacterMasterCode(std::move(characterMasterCode)), m_NowRank(rank), m_Now(now) {
  m_vo = std::move(vo);
}

void CharacterStoriesDTO::SetCharacterStories(IMasterFinder& finder) {
  // If an item code is repeated, the last quantity wins.
  for (const auto& key : m_vo->story_keys) m_StoryKeys[key->item_master_code] = key->quantity;

  const std::string nextExtraCode = NextExtraStoryCode(finder);
  // Of the locked main stories only the next one to read is shown.
  bool hasLockedMainStory = false;
  // The masters come in the order of their codes, which decides which locked main story counts as
  // the next one.
  for (const auto& master : ShownMasters(finder)) {
    const Shared<StoryDTO> story = CreateStory(master, finder);
    if (master->StoryType() == StoryTypes::Main) {
      // The flag is set only if the story really went into an edition, so a locked story of a
      // closed edition does not use up the place. With A open, B and C locked in an open edition,
      // A and B are added and C is dropped. A reserved story is not locked and does not end the
      // list.
      if (!hasLockedMainStory && AddToEdition(story, finder)) hasLockedMainStory = story->IsLock();
    } else if (master->StoryType() == StoryTypes::Extra) {
      // Open and reserved extras are all offered to their edition; a locked one only if it is the
      // next.
      if (!story->IsLock() || master->Code() == nextExtraCode) AddToEdition(story, finder);
    } else {
      Shared<StoryChapterDTO>& chapter = m_CharacterStories[master->StoryType()];
      if (!chapter) chapter = MakeShared<StoryChapterDTO>();
      chapter->AddCharacterStory(story);
    }
  }
}

std::string CharacterStoriesDTO::NextExtraStoryCode(IMasterFinder& finder) const {
  auto extras = finder.FindMasters<StoryMasterDTO>("story_type", std::to_string(static_cast<int>(StoryTypes::Extra)));
  // Sorted here so that the result does not depend on the order in which the finder lists the
  // rows.
  std::ranges::sort(extras, {}, [](const auto& story) { return story->Code(); });
  for (const auto& story : extras) {
    if (!story->IsStartTime(m_Now)) return story->NextStoryCode();
  }
  return extras.empty() ? "" : extras.back()->NextStoryCode();
}

std::vector<Shared<StoryMasterDTO>> CharacterStoriesDTO::ShownMasters(IMasterFinder& finder) const {
  // A set, so a story with several matching rows is taken once, and the codes come out sorted.
  std::set<std::string> codes;
  for (const auto& role :
       finder.FindMasters<AdventStoryCharacterMasterDTO>("character_master_code", m_CharacterMasterCode))
    codes.insert(role->StoryMaterCode());

  std::vector<Shared<StoryMasterDTO>> masters;
  for (const std::string& code : codes) {
    const auto master = finder.FindMaster<StoryMasterDTO>(code);
    // Extra stories pass even before their start time, because SetCharacterStories picks among
    // them by its own rule.
    if (!master || (master->StoryType() != StoryTypes::Extra && !master->IsStartTime(m_Now))) continue;
    if (master->StoryType() == StoryTypes::Special_Event && !master->CharacterMaster()) continue;
    masters.push_back(master);
  }
  return masters;
}

Shared<StoryDTO> CharacterStoriesDTO::CreateStory(const Shared<StoryMasterDTO>& master, IMasterFinder& finder) {
  // A reservation is checked first and returns early: such a story gets neither the new check nor
  // a release condition.
  if (Contains(m_vo->reserve_stories, master->Code())) return MakeShared<StoryDTO>(master, true);

  const auto owned = std::ranges::find(m_vo->stories, master->Code(), [](const auto& story) { return story->code; });
  const auto story =
      owned != m_vo->stories.end() ? MakeShared<StoryDTO>(*owned, finder) : MakeShared<StoryDTO>(master, false);
  CheckNewStory(*story);
  // A story that requires no other keeps the default, which is releasable.
  if (!master->RequireStoryCode().empty())
    story->SetCanRelease(Contains(m_vo->unlock_story_master_codes, master->RequireStoryCode()));
  return story;
}

bool CharacterStoriesDTO::AddToEdition(const Shared<StoryDTO>& story, IMasterFinder& finder) {
  const Shared<StoryChapterMasterDTO> chapter = story->StoryMaster()->ChapterMaster();
  const auto master = finder.FindMaster<StoryEditionMasterDTO>(chapter->StoryEditionMasterCode());
  // The required rank is included: an edition that asks for rank 10 is closed at 9 and open at 10.
  if (!master || m_NowRank < master->RequireUserRank() || !master->InPeriod(m_Now)) return false;

  const auto known =
      std::ranges::find(m_Editions, master->Code(), [](const auto& edition) { return edition->Master()->Code(); });
  // An edition is created only once a story has passed the checks above, so none is listed empty.
  const auto edition =
      known != m_Editions.end() ? *known : m_Editions.emplace_back(MakeShared<StoryEditionDTO>(master));
  edition->AddStory(chapter->Code(), story);
  return true;
}

// Main and extra stories are filed by edition, so asking for those types gives null.
Shared<StoryChapterDTO> CharacterStoriesDTO::GetChapter(StoryTypes storyType) const {
  return m_CharacterStories.contains(storyType) ? m_CharacterStories.at(storyType) : nullptr;
}

std::vector<Shared<StoryEditionDTO>> CharacterStoriesDTO::StoryEditions() const {
  auto editions = m_Editions;
  // Sorts a copy; editions with equal indexes keep the order in which they were first filled.
  std::ranges::stable_sort(editions, {}, [](const auto& edition) { return edition->Master()->OrderIndex(); });
  return editions;
}

void CharacterStoriesDTO::CheckNewStory(const StoryDTO& story) {
  if (story.IsNew()) m_newTypes.insert(story.StoryMaster()->StoryType());
}

bool CharacterStoriesDTO::HasNew(std::initializer_list<StoryTypes> types) const {
  return std::ranges::any_of(types, [this](StoryTypes type) { return m_newTypes.contains(type); });
}

}  // namespace tunora
