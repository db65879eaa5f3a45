#pragma once

#include <map>
#include <set>

#include "records/story/story_chapter_dto.h"
#include "server/vo/story_vo.h"

namespace tunora {

/// The stories in which one character appears: the main and extra ones by edition, the others in a chapter for each
/// kind.
class CharacterStoriesDTO : public HashHoldableDTO<CharacterStoriesVO> {
 public:
  using StoryTypes = StoryMasterDTO::StoryTypes;

  /// `rank` is the player's.
  CharacterStoriesDTO(Shared<CharacterStoriesVO> vo, std::string characterMasterCode, int rank, int64_t now);
  /// Fills the record. It reads many rows, and may run on a worker.
  void SetCharacterStories(IMasterFinder& finder);

  /// Quantities by item code.
  const std::map<std::string, int>& StoryKeys() const { return m_StoryKeys; }
  /// None when the character has no story of that kind.
  Shared<StoryChapterDTO> GetChapter(StoryTypes storyType) const;
  std::vector<Shared<StoryEditionDTO>> StoryEditions() const;

  bool ExistsNewMainStory() const { return HasNew({StoryTypes::Main, StoryTypes::Extra}); }
  bool ExistsNewCharacterStory() const { return HasNew({StoryTypes::Character}); }
  bool ExistsNewEventStory() const {
    return HasNew({StoryTypes::Event, StoryTypes::Birthday, StoryTypes::Special_Event, StoryTypes::Login_Bonus});
  }
  bool ExistsNewCardStory() const { return HasNew({StoryTypes::Card_FirstPart, StoryTypes::Card_LatterPart}); }
  void CheckNewStory(const StoryDTO& story);

 private:
  bool HasNew(std::initializer_list<StoryTypes> types) const;
  std::string NextExtraStoryCode(IMasterFinder& finder) const;
  std::vector<Shared<StoryMasterDTO>> ShownMasters(IMasterFinder& finder) const;
  Shared<StoryDTO> CreateStory(const Shared<StoryMasterDTO>& master, IMasterFinder& finder);
  /// False when the story's edition is not open to the player.
  bool AddToEdition(const Shared<StoryDTO>& story, IMasterFinder& finder);

  std::string m_CharacterMasterCode;
  int m_NowRank;
  int64_t m_Now;
  std::map<StoryTypes, Shared<StoryChapterDTO>> m_CharacterStories;
  std::vector<Shared<StoryEditionDTO>> m_Editions;
  std::map<std::string, int> m_StoryKeys;
  std::set<StoryTypes> m_newTypes;
};

}  // namespace tunora
