#pragma once

#include "content/tool/sound/score.h"
#include "content/tool/sound/wave.h"

namespace tunora::content {

enum class Ending { RingOut, Loop };

/// Plays the score on the General MIDI sound font, to the given RMS level. Step 0 is at sample 0.
Wave RenderScore(const Score& score, Ending ending, float level);

}  // namespace tunora::content
