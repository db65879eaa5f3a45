#pragma once

#include "engine/core/named_enum.h"

namespace engine {

/// The standard easing curves. Step holds the old value until the very end.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Step);

/// Exactly 0 at or before t = 0 and exactly 1 from t = 1; back and elastic curves overshoot in between.
float ApplyEase(Ease ease, float t);

/// Reads the spelling of clip files: "out_back", "in_out_sine", "step".
std::optional<Ease> ParseEaseWord(std::string_view word);

}  // namespace engine
