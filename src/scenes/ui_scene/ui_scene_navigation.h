#pragma once

#include "engine/core/fwd.h"
#include "engine/core/shared.h"

namespace tunora {

class BannerDTO;
class UISceneBase;

// Ways out of a menu scene that belong to no one scene. The scene stays the owner of what they start.

/// Calls the mission scene, which receives the std::string "GotoMission".
void JumpMissionSceneByEvent(UISceneBase& scene);
/// Opens the announcement that the banner's link parameter numbers, over the scene.
void DispNoticeByBanner(UISceneBase& scene, Shared<BannerDTO> banner);
/// Asks whether to go on with the series that is in its interval: yes runs `yesFunc` and calls the interval scene, no
/// runs `noFunc`. Bind the callbacks. A menu jump to the song list during the interval asks this first too.
void OpenConfirRestartSeries(UISceneBase& scene, Action<> yesFunc = {}, Action<> noFunc = {});

}  // namespace tunora
