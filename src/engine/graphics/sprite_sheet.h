#pragma once

#include "engine/graphics/sprite.h"

namespace engine {

/// Copies sprites of many textures onto one, so that what draws them can share draw calls. Each copy keeps its
/// source's name, size, pivot and border, and is drawn as it was: the pixels around it, or its source's edge where the
/// source ends, come along, so that filtering reads the same. What lies beyond a few transparent pixels around the
/// picture of a sprite without a border is left off the sheet, and its copy has it as margins.
///
/// Returns the copies in the order of `sprites`: a sprite that appears twice has one copy. One that is none, lies on a
/// texture drawn into, has another density than the first, or does not fit stays as it is. The same sprites packed
/// again while all their copies are held get the same copies, on the sheet named the first time.
std::vector<Shared<Sprite>> PackSprites(const std::vector<Shared<Sprite>>& sprites, const std::string& name);

}  // namespace engine
