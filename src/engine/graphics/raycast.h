#pragma once

#include "engine/graphics/graphic.h"

namespace engine {

class Camera;

struct GraphicHit {
  Ref<Graphic> graphic;
  Ref<Camera> camera;  // none on an overlay canvas
};

/// The raycast targets under a screen point, front first. A transparent graphic is hit like any other.
std::vector<GraphicHit> RaycastGraphics(Vec2 screenPoint);

/// The camera that shows the transform on the screen: its canvas's, or else the last that sees its layer. None for an
/// overlay, whose world is the screen. The conversions below go through it.
Ref<Camera> CameraOf(const Transform& transform);

Vec2 LocalToScreen(const Transform& transform, Vec2 localPoint);
/// The transform's origin when it is scaled to nothing.
Vec2 ScreenToLocal(const Transform& transform, Vec2 screenPoint);
/// How far a finger went in the transform's units, which it moved by `screenDelta` to reach `screenPoint`.
Vec2 ScreenToLocalDelta(const Transform& transform, Vec2 screenPoint, Vec2 screenDelta);
/// The point of the transform's plane that is drawn there.
Vec3 ScreenToWorld(const Transform& transform, Vec2 screenPoint);
bool RectContainsScreenPoint(const Transform& transform, Vec2 screenPoint);
/// The bounds of its rectangle on the screen.
Rect ScreenRectOf(const Transform& transform);

}  // namespace engine
