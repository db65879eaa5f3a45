#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "scenes/view/view_event.h"

namespace tunora {
class CharacterMasterDTO;
class ChibiCharaBase;
class CostumeDetailMasterDTO;
}  // namespace tunora

namespace tunora::CreateChibiCharaEvent {

struct CreateChibiCharaParam {
  /// None for the figure's own.
  Shared<CostumeDetailMasterDTO> costume;
  Shared<CharacterMasterDTO> character;
  std::vector<std::string> motionNames;
  std::string animatorBaseName;
  /// It gets none when the build fails, and is not called when a newer request overtakes this one.
  Action<Ref<ChibiCharaBase>> finish;
  /// Under which the scene keeps the figure's packs, until the next figure of that key.
  std::string key;
};

/// Asks a ChibiCharaSceneBase for a figure.
/// With the key under which the figure is kept.
inline constexpr ViewEvent<Shared<CreateChibiCharaParam>, std::string> EVENT_CREATECHIBICHARA{"EVENT_CREATECHIBICHARA"};

}  // namespace tunora::CreateChibiCharaEvent
