#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "foundation/async/answer.h"

namespace tunora {

class CharacterMasterDTO;
class ChibiCharaBase;
class CostumeDetailMasterDTO;

/// A figure that a page asks its scene (a ChibiCharaSceneBase) to build.
struct ChibiFigureOrder {
  /// None for the figure's own.
  Shared<CostumeDetailMasterDTO> costume;
  Shared<CharacterMasterDTO> character;
  std::vector<std::string> motionNames;
  std::string animatorBaseName;
  /// Under which the scene keeps the figure's packs, until the next figure of that key.
  std::string key;
};

/// The scene's build of an ordered figure, which the page awaits: none when the build fails; it fails when a newer
/// order overtakes it.
using ChibiFigureBuild = std::function<Answer<Ref<ChibiCharaBase>>(ChibiFigureOrder order)>;

}  // namespace tunora
