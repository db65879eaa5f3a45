/*
 * Fits root canvases to the screen or to their camera by writing size, scale and position into
 * their transforms. The frame hooks, the setters and the component's own events all end in Fit,
 * which may run any number of times. It remembers the placement from before the first fit and the
 * one that it produced, so that UndoFit can put the former back once the canvas is no longer a
 * root or is in World mode. Other functions here decide which canvas is the root and which nested
 * ones are sorted on their own.
 */
#include "engine/graphics/canvas.h"

#include "engine/core/frame_loop.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sort_order.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>> s_enabled;

// Before input, after a change of the window's size; and again once the cameras have moved.
const FrameHook INPUT_HOOK(FramePhase::Input, &Canvas::FitAll);
const FrameHook LAYOUT_HOOK(FramePhase::Layout, &Canvas::FitAll);

// The smaller ratio wins, so the whole reference fits. A screen of 1920x720 against 1280x720 gives
// min(1.5, 1) = 1, and the layout becomes 1920 units wide.
float ExpandingScale(Vec2 pixelSize, Vec2 reference) {
  return std::min(pixelSize.x / reference.x, pixelSize.y / reference.y);
}

Vec3 ScaleOfParent(const GameObject& object) {
  const Vec3 scale = object.Parent() ? object.Parent()->GetTransform().WorldScale() : Vec3(1);
  // An axis on which the parent has scale 0 counts as 1, because Fit divides by the result.
  return glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0)));
}

/// The canvas that the object is drawn in: the nearest above it that is sorted on its own, or the outermost.
const Canvas* ItemCanvasAbove(const GameObject& object) {
  const Canvas* outermost = nullptr;
  // The walk begins at the parent, so when SortsApart calls back into this function it moves
  // strictly upwards and comes to an end.
  for (Ref<GameObject> above = object.Parent(); above; above = above->Parent()) {
    const Ref<Canvas> canvas = above->GetComponent<Canvas>();
    if (!canvas) continue;
    if (canvas->SortsApart()) return canvas.Get();
    outermost = canvas.Get();
  }
  return outermost;
}

}  // namespace

DESCRIBE(Canvas) {
  FIELD("mode", m_mode);
  FIELD("camera", m_camera);
  FIELD("plane_distance", m_planeDistance);
  FIELD("sorting_layer", m_sortingLayer);
  FIELD("order", m_sortingOrder);
  FIELD("override_sorting", m_overrideSorting);
  FIELD("raises_only", m_raisesOnly);
}

Ref<Canvas> Canvas::RootOf(const Transform& transform) {
  Ref<Canvas> root;
  for (Ref<GameObject> object = transform.GetObject(); object; object = object->Parent()) {
    // Each canvas found further up replaces the one before. Disabled ones count too.
    if (const Ref<Canvas> canvas = object->GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

void Canvas::FitAll() {
  for (const Ref<Canvas>& canvas : s_enabled) canvas->Fit();
}

void Canvas::SetRenderMode(engine::RenderMode mode) {
  m_mode = mode;
  Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
  m_camera = std::move(camera);
  if (m_camera && m_mode == RenderMode::Overlay) m_mode = RenderMode::Camera;
  Fit();
}

void Canvas::SetPlaneDistance(float distance) {
  m_planeDistance = distance;
  Fit();
}

bool Canvas::SortsApart() const {
  if (!m_overrideSorting) return false;
  if (!m_raisesOnly) return true;
  const Canvas* outer = ItemCanvasAbove(Owner());
  // Both distances are 0, so only layer and order decide. An equal order does not raise the
  // canvas, which then stays at its place in the outer one.
  return !outer ||
         SortOrder(m_sortingLayer, m_sortingOrder, 0) > SortOrder(outer->SortingLayerName(), outer->SortingOrder(), 0);
}

bool Canvas::IsRoot() const { return RootOf(GetTransform()) == this; }

bool Canvas::IsOverlay() const { return m_mode == RenderMode::Overlay || (m_mode == RenderMode::Camera && !m_camera); }

float Canvas::ScaleFactor() const {
  if (!IsRoot()) return RootOf(GetTransform())->ScaleFactor();
  if (m_mode == RenderMode::World) return 1;
  if (const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>()) return scaler->ScaleFor(PixelSize());
  return ExpandingScale(PixelSize(), {Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT});
}

void Canvas::Fit() {
  if (m_mode == RenderMode::World || !IsRoot()) return UndoFit();
  // Saved only on the first fit, as later ones would find the values that Fit itself has set.
  // UndoFit clears m_afterFit, after which the next fit saves again.
  if (!m_afterFit) m_beforeFit = GetPlacement();

  Transform& transform = GetTransform();
  // In layout units: 1920x1080 pixels at a scale factor of 1.5 make 1280x720.
  const Vec2 size = PixelSize() / ScaleFactor();
  float scale = ScaleFactor();
  // In an overlay a world unit is a pixel, so the pivot is simply a share of the screen's size.
  Vec3 pivot(PixelSize() * transform.Pivot(), 0);
  if (!IsOverlay()) {
    // World units for each layout unit: a camera of size 5 shows 10 units of height, so a layout
    // 720 high gets a scale of 10 / 720.
    scale = 2 * m_camera->OrthographicSize() / size.y;
    pivot = m_camera->ScreenToWorldPoint({m_camera->PixelViewport().PointAt(transform.Pivot()), m_planeDistance});
    // Exactly, since it is sorted by this against canvases and sprites at the same distance.
    pivot.z = m_camera->GetTransform().WorldPosition().z + m_planeDistance;
    // Below the camera's object the canvas already inherits the roll, and setting it again would
    // turn it twice.
    const bool isBelowCamera = Owner().IsWithin(m_camera->Owner());
    transform.SetLocalRotation(isBelowCamera ? 0 : m_camera->Roll());
  }
  transform.SetSize(size);
  transform.SetLocalScale(scale / ScaleOfParent(Owner()));
  transform.SetWorldPosition(pivot);
  // Read back from the transform rather than put together from the values above, because UndoFit
  // compares for exact equality.
  m_afterFit = GetPlacement();
}

// A template that is made as a root and then put into another canvas gets back the placement that it was designed
// with, as far as nobody has given it a new one.
void Canvas::UndoFit() {
  // Emptied as it is read, so a second call changes nothing until the canvas has been fitted
  // again.
  const std::optional<Placement> fitted = std::exchange(m_afterFit, std::nullopt);
  if (!fitted) return;
  Transform& transform = GetTransform();
  const Placement now = GetPlacement();
  if (now.scale == fitted->scale) transform.SetLocalScale(m_beforeFit.scale);
  if (now.sizeDelta == fitted->sizeDelta) transform.SetSizeDelta(m_beforeFit.sizeDelta);
  if (now.position == fitted->position) {
    // The saved x and y are anchored ones and only z is local. The anchored position therefore has
    // to be set second, to replace the x and y that this call writes.
    transform.SetLocalPosition(m_beforeFit.position);
    transform.SetAnchoredPosition(m_beforeFit.position);
  }
}

Canvas::Placement Canvas::GetPlacement() const {
  const Transform& transform = GetTransform();
  return {{transform.AnchoredPosition(), transform.LocalPosition().z}, transform.LocalScale(), transform.SizeDelta()};
}

// Needs a camera unless the canvas is an overlay. In World mode there may be none, so Fit and
// ScaleFactor return before they ask for this.
Vec2 Canvas::PixelSize() const { return IsOverlay() ? Screen::Size() : m_camera->PixelViewport().size; }

// A scene lays itself out while it is still inactive.
void Canvas::OnCreate() { Fit(); }

void Canvas::OnEnable() {
  s_enabled.emplace_back(this);
  Fit();
}

void Canvas::OnDisable() { std::erase(s_enabled, this); }

DESCRIBE(CanvasScaler) {
  FIELD("mode", m_mode);
  FIELD("reference", m_reference);
  FIELD("match", m_match);
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  m_mode = ScaleMode::Match;
  m_match = match;
}

float CanvasScaler::ScaleFor(Vec2 pixelSize) const {
  // At least 1 on each axis, since both ratios divide by it.
  const Vec2 reference = glm::max(m_reference, Vec2(1));
  if (m_mode == ScaleMode::ConstantPixelSize) return 1;
  if (m_mode == ScaleMode::Expand) return ExpandingScale(pixelSize, reference);
  const Vec2 ratio = pixelSize / reference;
  // A mean of the two ratios by powers. At 2560x720 against 1280x720 they are 2 and 1, so a match
  // of 0 gives 2, a match of 1 gives 1, and 0.5 gives about 1.41.
  return std::pow(ratio.x, 1 - m_match) * std::pow(ratio.y, m_match);
}

}  // namespace engine
