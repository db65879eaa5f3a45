/*
 * Sizes and places objects once a frame, in the Layout phase, after the canvases are fitted.
 * Enabled controllers register themselves in s_enabled, and ApplyAll runs them from the root down,
 * one axis after the other. Layout::Rebuild does the same at once for a single subtree, with
 * controllers it collects itself.
 */
#include "engine/widgets/layout.h"

#include "engine/core/frame_loop.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/enabled_components.h"
#include "engine/graphics/graphic.h"
#include "engine/widgets/layout_group.h"

namespace engine {
namespace {

std::vector<Ref<LayoutController>> s_enabled;

/// Parents come first, and an object is sized before its children are placed.
int OrderOf(const LayoutController& controller) {
  int depth = 0;
  for (Ref<GameObject> parent = controller.Owner().Parent(); parent; parent = parent->Parent()) ++depth;
  // At the root a fitter gets 0 and any other controller 1; one level down they get 2 and 3.
  return depth * 2 + (dynamic_cast<const ContentFitter*>(&controller) ? 0 : 1);
}

void ApplyAll(const std::vector<Ref<LayoutController>>& controllers) {
  std::multimap<int, LayoutController*> ordered;
  for (const Ref<LayoutController>& controller : controllers) ordered.emplace(OrderOf(*controller), controller.Get());
  // The whole tree gets its widths before any height, because the height of a wrapped text depends
  // on its width.
  for (const int axis : {0, 1}) {
    for (const auto& [order, controller] : ordered) controller->Apply(axis);
  }
}

void Collect(const GameObject& object, std::vector<Ref<LayoutController>>& controllers) {
  ForEachEnabled<LayoutController>(object, [&](LayoutController& found) { controllers.emplace_back(&found); });
  for (int i = 0; i < object.ChildCount(); ++i) {
    // An inactive child is left out with everything below it.
    if (object.Child(i).IsActiveSelf()) Collect(object.Child(i), controllers);
  }
}

float NaturalSize(const GameObject& object, int axis) {
  // A layout group speaks for its object; without one the largest graphic decides, and an object
  // with neither has size 0.
  if (const LayoutGroup* group = FirstEnabled<LayoutGroup>(object)) return group->PreferredSize(axis);
  float size = 0;
  ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) {
    size = std::max(size, axis == 0 ? graphic.PreferredWidth() : graphic.PreferredHeight());
  });
  return size;
}

const FrameHook LAYOUT_HOOK(FramePhase::Layout, [] {
  Canvas::FitAll();
  ApplyAll(s_enabled);
});

}  // namespace

DESCRIBE(LayoutController) {}
DESCRIBE(LayoutElement) { FIELDS(m_ignoreLayout, m_minSize, m_preferredSize, m_flexible); }
DESCRIBE(ContentFitter) { FIELDS(m_fitWidth, m_fitHeight); }

void LayoutController::OnEnable() { s_enabled.emplace_back(this); }

void LayoutController::OnDisable() {
  // References whose controller is gone are swept out as well.
  std::erase_if(s_enabled, [this](const Ref<LayoutController>& each) { return !each || each == this; });
}

void ContentFitter::SetFits(bool width, bool height) {
  m_fitWidth = width;
  m_fitHeight = height;
}

void ContentFitter::Apply(int axis) {
  if (!Fits(axis)) return;
  Transform& transform = GetTransform();
  Vec2 delta = transform.SizeDelta();
  // Size less delta is the part that the anchors give. For a size of 280 with delta -20 that part
  // is 300, so a preferred size of 100 needs a delta of -200.
  delta[axis] = Layout::PreferredSize(Owner(), axis) - (transform.Size()[axis] - delta[axis]);
  transform.SetSizeDelta(delta);
}

void Layout::Rebuild(GameObject& root) {
  std::vector<Ref<LayoutController>> controllers;
  Collect(root, controllers);
  ApplyAll(controllers);
}

float Layout::PreferredSize(const GameObject& object, int axis) {
  const LayoutElement* element = FirstEnabled<LayoutElement>(object);
  if (!element) return NaturalSize(object, axis);
  const float preferred = element->PreferredSize()[axis];
  // A negative preferred size means none is set, and the natural one is used. The minimum holds
  // either way: preferred 30 with minimum 50 gives 50.
  return std::max(preferred >= 0 ? preferred : NaturalSize(object, axis), element->MinSize()[axis]);
}

}  // namespace engine
