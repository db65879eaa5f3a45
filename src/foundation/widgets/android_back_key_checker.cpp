/*
 * Looks through the scene's transforms for a tagged object that can be tapped at its middle, and
 * sends it the events of a tap. The search stops at the first object that takes the key, so one
 * press has one effect.
 */
#include "foundation/widgets/android_back_key_checker.h"

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/raycast.h"
#include "engine/input/event_system.h"
#include "engine/text/text.h"
#include "engine/widgets/selectable.h"
#include "foundation/utils/orvex_utils.h"

namespace tunora::AndroidBackKeyChecker {
namespace {

// The middle comes from the rectangle, since the transform's origin need not lie there.
Vec2 GetScreenPosition(const Transform& transform) {
  const Rect& rect = transform.GetRect();
  return LocalToScreen(transform, rect.min + rect.size / 2.f);
}

// The first hit that is not text decides: it must be the object or something whose click the
// object handles. Text is passed over, so a label never blocks.
bool IsUncovered(const Ref<GameObject>& obj, Vec2 position) {
  for (const Ref<GameObject>& hit : EventSystem::RaycastAll(position)) {
    if (hit->GetComponent<Text>()) continue;
    // A button's own face or icon does not cover it.
    return hit == obj || EventSystem::FindHandler(hit, PointerEventKind::Click) == obj;
  }
  // A middle where nothing but text is hit counts as covered.
  return false;
}

// Stops at the first kind that Send reports as taken, so an object handling both Submit and Click
// reacts once.
void ExecuteEvent(const Ref<GameObject>& obj, const PointerEvent& pointer) {
  for (const auto kind : {PointerEventKind::Submit, PointerEventKind::Click, PointerEventKind::Down}) {
    if (EventSystem::Send(obj, kind, pointer)) return;
  }
}

bool CheckInputObject(const Ref<GameObject>& obj) {
  if (!OrvexUtils::GetTopmostCanvas(obj)) return false;
  // A button that is switched off leaves the key to the next.
  if (const Ref<Selectable> selectable = obj->GetComponent<Selectable>(); selectable && !selectable->IsUsable())
    return false;
  const Vec2 position = GetScreenPosition(obj->GetTransform());
  if (!IsUncovered(obj, position)) return false;
  ExecuteEvent(obj, {.position = position, .pressPosition = position, .hitObject = obj, .pressedObject = obj});
  return true;
}

}  // namespace

bool Check(std::string_view tagName) {
  if (!Input::WasBackPressed() || !EventSystem::IsEnabled()) return false;
  return std::ranges::any_of(Scene::FindComponents<Transform>(), [&](const Ref<Transform>& transform) {
    return transform->Owner().Tag() == tagName && CheckInputObject(transform->GetObject());
  });
}

}  // namespace tunora::AndroidBackKeyChecker
