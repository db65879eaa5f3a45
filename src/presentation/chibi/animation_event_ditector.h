#pragma once

#include "engine/core/component.h"

namespace tunora::ConvertOrvex2D {

/// Receives the events of part clips, and passes each on to its callback when one is set.
class AnimationEventDitector : public Component {
  COMPONENT(AnimationEventDitector, Component);

 public:
  void IntEvent(int value);
  void FloatEvent(float value);
  void StringEvent(const std::string& value);
  /// A clip names the object by its path from this one.
  void ObjectEvent(const std::string& path);

  Action<int> OnIntEventCheck;
  Action<float> OnFloatEventCheck;
  Action<std::string> OnStringEventCheck;
  Action<Ref<GameObject>> OnObjectEventCheck;
};

}  // namespace tunora::ConvertOrvex2D
