#pragma once

#include "content/tool/sound/wave.h"
#include "content/tool/value.h"

namespace tunora::content {

/// Renders an effect's recipe, such as "bell E6/B6 0.3 step=0.06; noise 4000 0.02". See docs/sound.md.
Wave RenderEffect(const Value& recipe);

}  // namespace tunora::content
