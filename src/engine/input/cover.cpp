/*
 * Describes both components without listing a field for either.
 */
#include "engine/input/cover.h"

namespace engine {

DESCRIBE(Cover) {}
DESCRIBE(HitArea) {}

}  // namespace engine
