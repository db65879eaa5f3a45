/*
 * Gathers the drawable items of all scenes once, then filters and sorts them for each camera. The
 * constructor walks the trees from the roots, handing the outermost canvas and the combined state
 * of the groups down to the children. A root canvas or one that sorts apart becomes a single item,
 * and ChildrenInItem tells which children belong inside it. That function and Collect must agree
 * on this, or a canvas would be drawn twice or not at all.
 */
#include "engine/graphics/draw_order.h"

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/enabled_components.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sort_order.h"

namespace engine {
namespace {

/// The walk of the whole scene in each frame looks for these two on every object.
template <class T>
const T* FindOwn(const GameObject& object, bool enabledOnly) {
  // Without enabledOnly a disabled component is found as well, which is how Collect can leave out
  // the whole tree below a disabled canvas.
  for (const auto& owned : object.Components()) {
    const T* found = ComponentCast<const T>(owned.get());
    if (found && (!enabledOnly || found->IsEnabled())) return found;
  }
  return nullptr;
}

float DistanceOf(const DrawItem& item, const Camera* camera) {
  return item.object->GetTransform().WorldPosition().z - (camera ? camera->GetTransform().WorldPosition().z : 0);
}

bool IsSeen(const DrawItem& item, const Camera* camera) {
  const bool onOverlay = item.rootCanvas && item.rootCanvas->IsOverlay();
  // No camera stands for the overlay pass, which takes everything under an overlay canvas and
  // nothing else.
  if (!camera) return onOverlay;
  // Of an overlay, only the renderers can be filmed, and only by a camera within it.
  if (onOverlay && !(item.renderer && camera->TargetTexture() && camera->Owner().IsWithin(item.rootCanvas->Owner())))
    return false;
  // A canvas fitted to a camera is seen by that one alone, whatever its layer or distance.
  // Renderers inside it go on to the tests below.
  if (item.canvas && item.rootCanvas->RenderMode() == RenderMode::Camera)
    return item.rootCanvas->WorldCamera() == camera;
  const float distance = DistanceOf(item, camera);
  return camera->Sees(item.object->Layer()) && distance >= camera->NearClipPlane() &&
         distance <= camera->FarClipPlane();
}

SortOrder OrderOf(const DrawItem& item, const Camera* camera) {
  const float distance = DistanceOf(item, camera);
  if (item.canvas) return {item.canvas->SortingLayerName(), item.canvas->SortingOrder(), distance};
  return {item.renderer->SortingLayerName(), item.renderer->SortingOrder(), distance};
}

}  // namespace

GroupState GroupState::Entering(const GameObject& object) const {
  const CanvasGroup* group = FindOwn<CanvasGroup>(object, true);
  if (!group) return *this;
  // A group that ignores its parents starts from the default state. Otherwise alphas multiply, so
  // 0.5 within 0.5 gives 0.25, and one group that lets the pointer through does so for all below
  // it.
  const GroupState above = group->IgnoreParentGroups() ? GroupState() : *this;
  return {above.alpha * Clamp01(group->Alpha()), above.blocksRaycasts && group->BlocksRaycasts()};
}

DrawOrder::DrawOrder() {
  // Comes first because fitting sets the z of the canvases, by which they are sorted.
  Canvas::FitAll();
  for (const Ref<GameObject>& root : Scene::AllRoots()) Collect(*root, nullptr, {});
}

std::vector<DrawItem> DrawOrder::SeenBy(const Camera* camera) const {
  std::vector<std::pair<SortOrder, size_t>> order;
  for (size_t i = 0; i < m_items.size(); ++i) {
    if (IsSeen(m_items[i], camera)) order.emplace_back(OrderOf(m_items[i], camera), i);
  }
  // The index is the second part of each pair and settles ties, so items of equal order keep the
  // order of the walk, parents before children.
  std::sort(order.begin(), order.end());
  std::vector<DrawItem> items;
  for (const auto& [unused, index] : order) items.push_back(m_items[index]);
  return items;
}

std::vector<const GameObject*> DrawOrder::ChildrenInItem(const GameObject& parent) {
  std::vector<const GameObject*> children;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const GameObject& child = parent.Child(i);
    if (!child.IsActiveSelf()) continue;
    const Canvas* canvas = FindOwn<Canvas>(child, false);
    // A canvas that sorts apart has an item of its own, and a disabled one hides its tree, so both
    // are left out.
    if (!canvas || (canvas->IsEnabled() && !canvas->SortsApart())) children.push_back(&child);
  }
  return children;
}

void DrawOrder::Collect(const GameObject& object, const Canvas* rootCanvas, const GroupState& above) {
  if (!object.IsActiveSelf()) return;
  if (const Canvas* canvas = FindOwn<Canvas>(object, false)) {
    if (!canvas->IsEnabled()) return;
    if (!rootCanvas) rootCanvas = canvas;
    if (canvas == rootCanvas || canvas->SortsApart()) {
      // Holds only the groups above the object; its own group is entered further down, for the
      // children.
      m_items.push_back({.object = &object, .canvas = canvas, .rootCanvas = rootCanvas, .groups = above});
    }
  }
  ForEachEnabled<Renderer>(object, [&](const Renderer& renderer) {
    // Such a renderer gets no item of its own, as it belongs to the item of its canvas.
    if (rootCanvas && renderer.InCanvas()) return;
    m_items.push_back({.object = &object, .renderer = &renderer, .rootCanvas = rootCanvas});
  });
  const GroupState groups = above.Entering(object);
  for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), rootCanvas, groups);
}

}  // namespace engine
