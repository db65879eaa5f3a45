#pragma once

#include "engine/core/shared.h"

namespace tunora {

class BannerDTO;
class UISceneBase;

// Ways out of a menu scene that belong to no one scene. The scene stays the owner of what they start.

/// Calls the mission scene, which receives the std::string "GotoMission".
void JumpMissionSceneByEvent(UISceneBase& scene);
/// Opens the announcement that the banner's link parameter numbers, over the scene.
void DispNoticeByBanner(UISceneBase& scene, Shared<BannerDTO> banner);

}  // namespace tunora
