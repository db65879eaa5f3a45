/*
 * Assembles the player's state in a special event together with a chapter of its stories. Stories
 * the player owns go in first, then locked entries for the remaining ones known from the masters.
 */
#include "records/event/event_special_dto.h"

#include "records/event/event_master_dto.h"
#include "records/story/story_chapter_dto.h"
#include "records/story/story_dto.h"
#include "server/vo/event_vo.h"

namespace tunora {

// The base is constructed first and reads *vo while the pointer is still in place; the lookups
// after the move go through m_vo instead.
EventSpecialDTO::EventSpecialDTO(Shared<EventSpecialVO> vo, const std::string& eventCode, IMasterFinder& finder)
    : EventProgress(*vo, eventCode, finder),
      m_vo(std::move(vo)),
      m_next(eventCode, m_vo->point, finder),
      m_eventDetailMaster(finder.FindMaster<EventDetailMasterDTO>(m_vo->event_detail_master_code)) {
  SetEventChapter(MakeShared<StoryChapterDTO>());
  const Stories owned = CreateStories(m_vo->story, finder);
  for (const auto& story : owned) EventChapter()->AddStory(story);

  // Compares by code, so that a story already added as owned does not appear again as locked.
  const auto isOwned = [this](const std::string& code) {
    return std::ranges::any_of(m_vo->story, [&](const auto& story) { return story->code == code; });
  };
  for (const auto& master : finder.FindMasters<StoryMasterDTO>("target_master_code", eventCode)) {
    // Stories of another type and those tied to a character are left out as well.
    if (master->StoryType() != StoryMasterDTO::StoryTypes::Special_Event || master->CharacterMaster() ||
        isOwned(master->Code()))
      continue;
    const auto locked = MakeShared<StoryDTO>(master, false);
    // A story that requires another can be released once that one has been read; if B requires A
    // and A is not owned, B stays closed. Without a requirement the StoryDTO's own default stands.
    if (!master->RequireStoryCode().empty()) locked->SetCanRelease(IsReadAmong(master->RequireStoryCode(), owned));
    EventChapter()->AddStory(locked);
  }
}

}  // namespace tunora
