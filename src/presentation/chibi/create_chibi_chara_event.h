#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"

namespace tunora {
class CharacterMasterDTO;
class ChibiCharaBase;
class CostumeDetailMasterDTO;
}  // namespace tunora

namespace tunora::CreateChibiCharaEvent {

/// Asks a ChibiCharaSceneBase for a figure. Its arguments are a Shared<CreateChibiCharaParam> and the key.
inline constexpr char EVENT_CREATECHIBICHARA[] = "EVENT_CREATECHIBICHARA";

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

}  // namespace tunora::CreateChibiCharaEvent
