/*
 * Holds the player's stories and the chapter lists made from them. Feed it through SetStoryData,
 * then call the arranging method for the screen wanted; until then its chapter list is empty. The
 * new marks are worked out from the gathered stories at each call and need no arranging.
 */
#pragma once

#include "records/story/story_chapter_dto.h"

namespace tunora {

class CharacterDTO;
class CharacterMasterDTO;

/// Takes the player's stories one by one, and then arranges them into main, event or one character's chapters.
class StoriesDTO {
 public:
  // The characters must be given here, since SetStoryData compares each new story with them;
  // without them CharactersStoryNew stays empty.
  explicit StoriesDTO(std::vector<Shared<CharacterDTO>> haveCharacters = {})
      : m_haveCharacters(std::move(haveCharacters)) {}

  void SetStoryData(const Shared<StoryDTO>& story);
  void SetMainStoryData();
  void SetEventStoryData(IMasterFinder& finder, int64_t now);
  /// One chapter for each type of story.
  void SetCharacterStoryData(IMasterFinder& finder, const std::string& characterMasterCode, int64_t now);
  void SetBirthDay(const std::string& characterMasterCode, IMasterFinder& finder);
  // Set from outside, not derived from the gathered stories.
  void SetSpecialNew(bool isNew) { m_isSpecialNew = isNew; }

  const StoryChapters& MainStoryChapters() const { return m_mainStoryChapters; }
  const StoryChapters& EventStoryChapters() const { return m_eventStoryChapters; }
  const StoryChapters& CharacterStoryChapters() const { return m_characterStoryChapters; }
  /// The codes of the player's characters who appear in a new story.
  const std::vector<std::string>& CharactersStoryNew() const { return m_charactersStoryNew; }
  bool IsMainNew() const { return HasNew(StoryTypes::Main); }
  // Also true when one of the player's characters appears in a new story of another type, such as
  // a main one.
  bool IsCharcterNew() const { return HasNew(StoryTypes::Character) || !m_charactersStoryNew.empty(); }
  // Birthday stories share the event chapters, so they count here too.
  bool IsEventNew() const { return HasNew(StoryTypes::Event) || IsBirthdaytNew(); }
  bool IsBirthdaytNew() const { return HasNew(StoryTypes::Birthday); }
  bool IsBirthDay() const { return m_isBirthday; }
  bool IsSpecialNew() const { return m_isSpecialNew; }
  const Shared<CharacterMasterDTO>& BirthdayChara() const { return m_birthdayChara; }

 private:
  using StoryTypes = StoryMasterDTO::StoryTypes;

  bool HasNew(StoryTypes type) const;
  Stories OfTypes(std::initializer_list<StoryTypes> types) const;

  std::vector<Shared<CharacterDTO>> m_haveCharacters;
  // Holds only types up to Birthday, so HasNew finds nothing of later ones.
  Stories m_stories;
  StoryChapters m_mainStoryChapters;
  StoryChapters m_eventStoryChapters;
  // Belongs to the character of the last SetCharacterStoryData call.
  StoryChapters m_characterStoryChapters;
  std::vector<std::string> m_charactersStoryNew;
  bool m_isBirthday = false;
  bool m_isSpecialNew = false;
  Shared<CharacterMasterDTO> m_birthdayChara;
};

}  // namespace tunora
