/*
 * Resolves the codes in the server's character data to master rows and stories when the objects
 * are built.
 */
#include "records/event/event_character_dto.h"

#include "records/character/character_master_dto.h"
#include "server/vo/event_vo.h"

namespace tunora {

EventCharacterListDTO::EventCharacterListDTO(const EventCharactertListVO& vo, IMasterFinder& finder)
    : m_vo(MakeShared<EventCharactertListVO>(vo)),
      m_characterMaster(finder.FindMaster<CharacterMasterDTO>(vo.character_master_code)) {}

EventCharacterDetailDTO::EventCharacterDetailDTO(const Shared<EventCharacterDetailVO>& vo, IMasterFinder& finder)
    : m_stories(CreateStories(vo->story, finder)) {
  for (const std::string& code : vo->reserve_story) {
    // Codes without a master row are dropped, so this list can be shorter than reserve_story.
    if (const auto story = finder.FindMaster<StoryMasterDTO>(code)) m_reserveStories.push_back(story);
  }
}

}  // namespace tunora
