/*
 * Finds the graphics under a screen point and converts points between the screen and a transform's
 * plane. Both rest on one flattened matrix, the camera's view times the transform's
 * local-to-world. RaycastGraphics casts a Ray for each on-screen camera and then for the overlays,
 * gathering hits in painting order, and reverses the list at the end.
 */
#include "engine/graphics/raycast.h"

#include "engine/core/transform.h"
#include "engine/graphics/affine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/enabled_components.h"
#include "engine/graphics/masks.h"

namespace engine {
namespace {

// Without a camera the world is the screen, so the identity serves as the view.
Mat4 ViewOf(const Ref<Camera>& camera) { return camera ? camera->WorldToScreenMatrix() : Mat4(1); }

Affine ToScreen(const Transform& transform, const Mat4& view) {
  return Affine::Flatten(view * transform.LocalToWorld());
}

Affine ToScreen(const Transform& transform) {
  // Fitted before the matrices are read, so that the conversion uses the canvas as it now stands.
  if (const Ref<Canvas> canvas = Canvas::RootOf(transform)) canvas->Fit();
  return ToScreen(transform, ViewOf(CameraOf(transform)));
}

bool Covers(const Transform& transform, const Affine& toScreen, Vec2 screenPoint) {
  const std::optional<Vec2> local = toScreen.Invert(screenPoint);
  // A transform scaled to nothing has no inverse and covers no point.
  return local && transform.GetRect().Contains(*local);
}

/// Finds what one camera, or the overlays, show at a point, back to front.
struct Ray {
  void Cast(const DrawOrder& order) {
    for (const DrawItem& item : order.SeenBy(camera.Get())) {
      // Items without a canvas are renderers of the world, which are not hit.
      if (item.canvas) Visit(*item.object, item.groups);
    }
  }

  // Adds an object's graphics before its children's, which lie in front. A point outside a mask
  // drops the whole subtree; outside a plain object the children are still visited, as they may
  // reach beyond its rectangle.
  void Visit(const GameObject& object, const GroupState& above) {
    const Transform& transform = object.GetTransform();
    const GroupState groups = above.Entering(object);
    if (Covers(transform, ToScreen(transform, view), point)) {
      ForEachEnabled<Graphic>(object, [&](Graphic& graphic) {
        if (groups.blocksRaycasts && graphic.RaycastTarget()) hits.push_back({&graphic, camera});
      });
    } else if (FirstEnabled<MaskBase>(object)) {
      return;
    }
    for (const GameObject* child : DrawOrder::ChildrenInItem(object)) Visit(*child, groups);
  }

  std::vector<GraphicHit>& hits;
  Vec2 point;
  Ref<Camera> camera;
  // Worked out from camera when the braces leave it out, so it must stay declared below it.
  Mat4 view = ViewOf(camera);
};

}  // namespace

std::vector<GraphicHit> RaycastGraphics(Vec2 screenPoint) {
  const DrawOrder order;
  std::vector<GraphicHit> hits;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera->TargetTexture() && camera->PixelViewport().Contains(screenPoint))
      Ray{hits, screenPoint, camera}.Cast(order);
  }
  // Overlays come last because they are painted over the cameras.
  Ray{hits, screenPoint, nullptr}.Cast(order);
  std::ranges::reverse(hits);
  return hits;
}

Ref<Camera> CameraOf(const Transform& transform) {
  if (const Ref<Canvas> canvas = Canvas::RootOf(transform)) {
    if (canvas->IsOverlay()) return nullptr;
    if (canvas->WorldCamera()) return canvas->WorldCamera();
  }
  Ref<Camera> last;
  for (const Ref<Camera>& camera : Camera::All()) {
    // A later camera paints over an earlier one, so the last match wins.
    if (!camera->TargetTexture() && camera->Sees(transform.Owner().Layer())) last = camera;
  }
  return last;
}

Vec2 LocalToScreen(const Transform& transform, Vec2 localPoint) { return ToScreen(transform)(localPoint); }

Vec2 ScreenToLocal(const Transform& transform, Vec2 screenPoint) {
  return ToScreen(transform).Invert(screenPoint).value_or(Vec2(0));
}

Vec2 ScreenToLocalDelta(const Transform& transform, Vec2 screenPoint, Vec2 screenDelta) {
  // Subtracting two converted points cancels the position and leaves scale and rotation: at scale
  // 2, 10 pixels become 5 units.
  return ScreenToLocal(transform, screenPoint) - ScreenToLocal(transform, screenPoint - screenDelta);
}

Vec3 ScreenToWorld(const Transform& transform, Vec2 screenPoint) {
  return transform.TransformPoint({ScreenToLocal(transform, screenPoint), 0});
}

bool RectContainsScreenPoint(const Transform& transform, Vec2 screenPoint) {
  return Covers(transform, ToScreen(transform), screenPoint);
}

Rect ScreenRectOf(const Transform& transform) { return ToScreen(transform).Bounds(transform.GetRect()); }

}  // namespace engine
