/*
 * Each handler does nothing until its callback is set, so a clip may carry events that nobody
 * listens to.
 */
#include "presentation/chibi/animation_event_ditector.h"

namespace tunora::ConvertOrvex2D {

DESCRIBE(AnimationEventDitector) { ACTIONS(IntEvent, FloatEvent, StringEvent, ObjectEvent); }

void AnimationEventDitector::IntEvent(int value) {
  if (OnIntEventCheck) OnIntEventCheck(value);
}

void AnimationEventDitector::FloatEvent(float value) {
  if (OnFloatEventCheck) OnFloatEventCheck(value);
}

void AnimationEventDitector::StringEvent(const std::string& value) {
  if (OnStringEventCheck) OnStringEventCheck(value);
}

void AnimationEventDitector::ObjectEvent(const std::string& path) {
  // The object is looked up only when there is a callback to take it.
  if (OnObjectEventCheck) OnObjectEventCheck(Owner().Find(path));
}

}  // namespace tunora::ConvertOrvex2D
