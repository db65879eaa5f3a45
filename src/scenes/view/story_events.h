#pragma once

#include <string>

#include "scenes/view/view_event.h"

namespace tunora {

class StoryChapterDTO;
class StoryDTO;

/// The view events of the story lists, which the story menu, the characters' stories and the events' story pages
/// share: a tapped story is read, or opened to be unlocked, or its character is shown.
namespace StoryListEvent {
inline constexpr ViewEvent<Shared<StoryDTO>> GoToVazararov{"gotoVazararov"};
inline constexpr ViewEvent<Shared<StoryDTO>> CharacterPopup{"characterpopup"};
inline constexpr ViewEvent<Shared<StoryDTO>> UnlockPopupOpen{"UnLockPopupOpen"};
/// For a special event's story, which is unlocked with its event's keys.
inline constexpr ViewEvent<Shared<StoryDTO>> SpecialUnlockPopupOpen{"SpecialUnLockPopupOpen"};
/// The story to be released, and the keys held.
inline constexpr ViewEvent<Shared<StoryDTO>, int> ReleaseStoryPopup{"ReleaseStoryPopup"};
inline constexpr ViewEvent<Shared<StoryChapterDTO>> StoryEventChapter{"StoryEventChapter"};
/// The background music of an event's chapters, by its name, and back to the story menu's own.
inline constexpr ViewEvent<std::string> SetEventBgm{"SetEventBGM"};
inline constexpr ViewEvent<> SetStoryBgm{"SetStoryBGM"};
inline constexpr ViewEvent<> GoToStoryAnotherCharacter{"GoToStoryAnotherCharacter"};
}  // namespace StoryListEvent

}  // namespace tunora
