#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"

namespace tunora {

class BasePage;
class EventCharacterDetailDTO;
class EventUsePointDTO;

/// What a character detail page of the special or the valentine event asks its scene to give.
struct EventUsePointParam {
  std::string eventCode;
  std::string characterMasterCode;
  int usePoint = 0;
  /// Called once the points are given and the character's detail has been asked for afresh.
  Action<Shared<EventUsePointDTO>> callback;
};

/// Asks for the character's detail in the event that the event proxy holds, with the loading view up meanwhile; hands
/// it to `keep`, tells `newMark` whether one of its stories is new, and calls back. Nothing of this happens when the
/// server refuses: the root has told the player.
Task FetchCharacterDetail(BasePage& scene, std::string characterMasterCode,
                          Action<Shared<EventCharacterDetailDTO>> keep, Action<bool> newMark, Action<> callback);

/// Gives the points that the page asked to give, with the loading view up, then has `refresh` fetch the character's
/// detail afresh; the page's callback gets the gift's answer once the refresh has come or failed. A refused gift
/// leaves the page as it was; a given one is applied even when its detail does not come.
Task UsePointThenRefresh(BasePage& scene, Shared<EventUsePointParam> param, std::function<Task(Action<>)> refresh);

}  // namespace tunora
