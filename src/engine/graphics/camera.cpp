/*
 * Turns a camera's size, place, roll and viewport into the matrix between world units and pixels,
 * and keeps the list of enabled cameras. OnEnable and OnDisable maintain that list, and All sorts
 * a copy of it on each call, so a changed depth counts at once. The conversions all start from
 * PixelViewport, which reads the size of the target texture or the screen anew each time.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/graphics/rendering.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

// WorldToScreenMatrix raises a size of zero or less to this, which would otherwise divide by zero
// or turn the view upside down.
constexpr float SMALLEST_SIZE = 1e-6f;

std::vector<Ref<Camera>> s_enabled;

}  // namespace

DESCRIBE(Camera) {
  FIELD("size", m_size);
  FIELD("depth", m_depth);
  FIELD("near", m_near);
  FIELD("far", m_far);
  FIELD("layers", m_layers);
  FIELD("clear", m_clears);
  FIELD("background", m_background);
  FIELD("viewport", m_viewport);
  FIELD("target", m_target);
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras = s_enabled;
  // The sort is stable, so cameras of equal depth stay in the order in which they were enabled.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Depth(); });
  return cameras;
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : All()) {
    if (camera->Owner().Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

bool Camera::Sees(int layer) const {
  return m_layers.empty() || std::ranges::find(m_layers, layer, &Layers::Index) != m_layers.end();
}

Rect Camera::PixelViewport() const {
  const Vec2 surface = m_target ? Vec2(m_target->Width(), m_target->Height()) : Screen::Size();
  const Rect shown = Viewport().Intersection({{0, 0}, {1, 1}});
  // At least one pixel each way, even for a viewport wholly off the surface, since Aspect and the
  // canvases divide by this size.
  return {shown.min * surface, glm::max(shown.size * surface, Vec2(1))};
}

int Camera::PixelWidth() const { return RoundToInt(PixelViewport().size.x); }

int Camera::PixelHeight() const { return RoundToInt(PixelViewport().size.y); }

float Camera::Aspect() const { return PixelViewport().size.x / PixelViewport().size.y; }

Mat4 Camera::WorldToScreenMatrix() const {
  const Rect viewport = PixelViewport();
  const float pixelsPerUnit = viewport.size.y / (2 * std::max(m_size, SMALLEST_SIZE));
  // The steps apply to a point from the last to the first: relative to the camera, turned back by
  // its roll, scaled, then moved to the middle of the viewport. With size 5 and a viewport 720
  // pixels high, a unit is 720 / 10 = 72 pixels. The z scale of 1 keeps z as the distance from the
  // camera.
  Mat4 matrix = glm::translate(Mat4(1), Vec3(viewport.Center(), 0));
  matrix = glm::scale(matrix, Vec3(pixelsPerUnit, pixelsPerUnit, 1));
  matrix = glm::rotate(matrix, -glm::radians(Roll()), Vec3(0, 0, 1));
  return glm::translate(matrix, -GetTransform().WorldPosition());
}

float Camera::Roll() const {
  float degrees = 0;
  for (Ref<GameObject> object = GetObject(); object; object = object->Parent()) {
    degrees += object->GetTransform().LocalRotation();
  }
  return degrees;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const { return WorldToScreenMatrix() * Vec4(point, 1); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
  return glm::inverse(WorldToScreenMatrix()) * Vec4(point, 1);
}

void Camera::Render() { Rendering::DrawToTexture(*this); }

void Camera::OnEnable() { s_enabled.emplace_back(this); }

void Camera::OnDisable() { std::erase(s_enabled, this); }

}  // namespace engine
