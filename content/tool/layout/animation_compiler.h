#pragma once

#include "content/tool/layout/animation_host.h"
#include "engine/animation/animation_data.h"

namespace tunora::content {

/// From the short form of docs/animation.md.
ClipData CompileClip(const Value& source, const AnimationHost& host);
AnimatorData CompileAnimator(const Value& source, const AnimationHost& host);

}  // namespace tunora::content
