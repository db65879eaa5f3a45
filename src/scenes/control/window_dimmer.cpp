/*
 * Lists the dimmers that are enabled and carries their shade, and the taps on it, to the strips
 * beside them. Enabling a WindowDimmer appends it to one static list and disabling removes it, so
 * the order is that of enabling. BesideDimmer::Follow is handed dimmers and a margin, colours its
 * children from them, and keeps the last dimmer and the margin. A later click reads those two, so
 * it does nothing until Follow has shown the strips.
 */
#include "scenes/control/window_dimmer.h"

#include "engine/core/transform.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raycast.h"
#include "engine/input/event_system.h"
#include "engine/platform/screen.h"

namespace tunora {
namespace {

std::vector<Ref<WindowDimmer>>& ShownDimmers() {
  static std::vector<Ref<WindowDimmer>> shown;
  return shown;
}

}  // namespace

DESCRIBE(WindowDimmer) {}

DESCRIBE(BesideDimmer) {}

const std::vector<Ref<WindowDimmer>>& WindowDimmer::Shown() {
  std::vector<Ref<WindowDimmer>>& shown = ShownDimmers();
  std::erase_if(shown, [](const Ref<WindowDimmer>& dimmer) { return !dimmer; });
  return shown;
}

void WindowDimmer::OnEnable() { ShownDimmers().emplace_back(this); }

void WindowDimmer::OnDisable() { std::erase(ShownDimmers(), Ref<WindowDimmer>(this)); }

engine::Color WindowDimmer::DrawnColor() const {
  const Ref<Image> image = GetComponent<Image>();
  if (!image || !image->IsEnabled()) return Color::CLEAR;
  engine::Color color = image->Color();
  // An image alpha of 0.8 below two groups of 0.5 gives 0.2. A group that ignores its parents
  // still counts itself before the climb ends.
  for (Ref<GameObject> object = GetObject(); object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    if (!group || !group->IsEnabled()) continue;
    color.a *= group->Alpha();
    if (group->IgnoreParentGroups()) break;
  }
  return color;
}

Ref<Camera> WindowDimmer::FilmedBy() const { return CameraOf(GetTransform()); }

bool WindowDimmer::HoldsHit(const Ref<GameObject>& hit) const {
  // The dimmer's parent stands for the dialog, so hits on the dimmer's siblings count too; without
  // a parent, only its own object and what lies below it do.
  const Ref<GameObject> dialog = Owner().Parent() ? Owner().Parent() : GetObject();
  return hit && hit->IsWithin(*dialog);
}

void BesideDimmer::Follow(const std::vector<Ref<WindowDimmer>>& dimmers, float margin) {
  const bool shown = !dimmers.empty() && margin > 0;
  m_dimmer = shown ? dimmers.back() : nullptr;
  m_margin = margin;
  if (Owner().IsActiveSelf() != shown) Owner().SetActive(shown);
  if (!shown) return;
  // Dimmers laid over one another let through, together, what each lets through multiplied.
  engine::Color color = dimmers.back()->DrawnColor();
  float through = 1;
  // Two dimmers of alpha 0.5 let 0.25 through, so the strips get 0.75. The hue comes from the last
  // dimmer alone.
  for (const Ref<WindowDimmer>& dimmer : dimmers) through *= 1 - dimmer->DrawnColor().a;
  color.a = 1 - through;
  // Left and right of the middle, which the dimmers there cover.
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    GameObject& side = Owner().Child(i);
    const bool isLeft = i == 0;
    // A margin of 0.1 anchors the first child from 0 to 0.1 and the next from 0.9 to 1.
    side.GetTransform().SetAnchors({isLeft ? 0 : 1 - margin, 0}, {isLeft ? margin : 1, 1});
    side.GetTransform().SetOffsets({0, 0}, {0, 0});
    if (const Ref<Image> image = side.GetComponent<Image>()) image->SetColor(color);
  }
}

void BesideDimmer::OnPointerClick(const PointerEvent& event) {
  if (!m_dimmer) return;
  const float width = Screen::Size().x;
  // One pixel inside the middle: at width 2000 and margin 0.1, x is held between 201 and 1799. The
  // clamp needs a margin small enough to keep its bounds in order.
  const Vec2 edge{std::clamp(event.position.x, width * m_margin + 1, width * (1 - m_margin) - 1), event.position.y};
  const Ref<GameObject> hit = EventSystem::Raycast(edge);
  if (!m_dimmer->HoldsHit(hit)) return;
  const Ref<GameObject> handler = EventSystem::FindHandler(hit, PointerEventKind::Click);
  if (!handler) return;
  PointerEvent atEdge = event;
  atEdge.position = edge;
  atEdge.pressPosition = edge;
  atEdge.hitObject = hit;
  atEdge.pressedObject = hit;
  EventSystem::Send(handler, PointerEventKind::Click, atEdge);
}

}  // namespace tunora
