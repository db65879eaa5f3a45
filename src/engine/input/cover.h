#pragma once

#include "engine/graphics/graphic.h"

namespace engine {

/// A raycast target hides what is behind it, but its own ancestors still hear of the touch. A cover keeps the touches
/// on its object, and on those below it, from them too.
class Cover : public Component {
  COMPONENT(Cover, Component);
};

/// A rectangle that can be touched and draws nothing.
class HitArea : public Graphic {
  COMPONENT(HitArea, Graphic);

 public:
  void Draw(Painter&) const override {}
};

}  // namespace engine
