#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"

namespace tunora {

class BasePage;
class EventCharacterDetailDTO;

/// Asks for the character's detail in the event that the event proxy holds, with the loading view up meanwhile; hands
/// it to `keep`, tells `newMark` whether one of its stories is new, and calls back. Nothing of this happens when the
/// server refuses: the root has told the player.
Task FetchCharacterDetail(BasePage& scene, std::string characterMasterCode,
                          Action<Shared<EventCharacterDetailDTO>> keep, Action<bool> newMark, Action<> callback);

}  // namespace tunora
