#pragma once

#include "engine/core/component.h"
#include "engine/graphics/texture.h"

namespace engine {

/// An orthographic view along the z axis. Cameras draw in order of depth, and overlay canvases after them all.
class Camera : public Component {
  COMPONENT(Camera, Component);

 public:
  /// The enabled cameras, in drawing order.
  static std::vector<Ref<Camera>> All();
  /// The first of them that is tagged "MainCamera", or none.
  static Ref<Camera> Main();

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return m_size; }
  void SetOrthographicSize(float size) { m_size = size; }
  float Depth() const { return m_depth; }
  void SetDepth(float depth) { m_depth = depth; }
  /// It sees what lies between these distances.
  float NearClipPlane() const { return m_near; }
  void SetNearClipPlane(float distance) { m_near = distance; }
  float FarClipPlane() const { return m_far; }
  void SetFarClipPlane(float distance) { m_far = distance; }
  /// The names of the layers that it sees; all of them when there are none.
  const std::vector<std::string>& VisibleLayers() const { return m_layers; }
  void SetVisibleLayers(std::vector<std::string> names) { m_layers = std::move(names); }
  bool Sees(int layer) const;
  /// Whether it fills its viewport with the background colour first, or draws over the cameras before it.
  bool Clears() const { return m_clears; }
  void SetClears(bool clears) { m_clears = clears; }
  Color BackgroundColor() const { return m_background; }
  void SetBackgroundColor(const Color& color) { m_background = color; }
  /// In fractions of the screen or the target texture.
  Rect Viewport() const { return {{m_viewport.x, m_viewport.y}, {m_viewport.z, m_viewport.w}}; }
  void SetViewport(const Rect& viewport) { m_viewport = {viewport.min, viewport.size}; }
  const Shared<RenderTexture>& TargetTexture() const { return m_target; }
  void SetTargetTexture(Shared<RenderTexture> target) { m_target = std::move(target); }

  Rect PixelViewport() const;
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;
  /// How far it is turned about z in the world, in degrees.
  float Roll() const;

  /// The z of a screen point is its distance in front of the camera.
  Mat4 WorldToScreenMatrix() const;
  Vec3 WorldToScreenPoint(const Vec3& point) const;
  Vec3 ScreenToWorldPoint(const Vec3& point) const;

  /// Draws into the target texture now, enabled or not. Opens an offscreen context when there is none.
  void Render();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float m_size = 5;
  float m_depth = 0;
  float m_near = -10000;
  float m_far = 10000;
  std::vector<std::string> m_layers;
  bool m_clears = false;
  Color m_background{0, 0, 0, 0};
  Vec4 m_viewport{0, 0, 1, 1};
  Shared<RenderTexture> m_target;
};

}  // namespace engine
