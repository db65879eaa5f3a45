/*
 * Builds touchable areas on a canvas and plays a finger on them through raw input. Each finger
 * event is followed by a frame, so the engine handles it before the next one arrives.
 */
#include "tests/support/input_test.h"

#include "engine/graphics/canvas.h"
#include "engine/input/cover.h"
#include "engine/input/raw_input.h"

namespace engine {

InputTest::InputTest() : m_canvas(GameObject::Create("Canvas")) { m_canvas->AddComponent<Canvas>(); }

Ref<GameObject> InputTest::AddArea(Vec2 corner, Vec2 size, const Ref<GameObject>& parent) {
  const Ref<GameObject> area = GameObject::Create("Area", parent ? parent : m_canvas);
  // With both anchors at the parent's bottom left, offsets are plain positions: corner (10, 20)
  // and size (30, 40) span to (40, 60).
  area->GetTransform().SetAnchors({}, {});
  area->GetTransform().SetOffsets(corner, corner + size);
  area->AddComponent<HitArea>();
  return area;
}

void InputTest::SetField(Component& component, std::string_view key, const Ref<Object>& target) {
  const ComponentField* field = component.GetComponentType().FindField(key);
  ASSERT_NE(field, nullptr) << key;
  field->type.As<ReferenceType>().set(field->in(component), target.Get());
}

void InputTest::Tap(Vec2 point) {
  // With no frames the move loop is skipped, and so is its division by the count.
  DragFinger(point, point, 0);
  LiftFinger();
}

void InputTest::DragFinger(Vec2 from, Vec2 to, int frames) {
  RawInput::FingerDown(0, from);
  StepFrames();
  for (int i = 1; i <= frames; ++i) {
    RawInput::FingerMove(0, Lerp(from, to, static_cast<float>(i) / frames));
    StepFrames();
  }
}

void InputTest::LiftFinger() {
  RawInput::FingerUp(0);
  StepFrames();
}

}  // namespace engine
