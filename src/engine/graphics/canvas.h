#pragma once

#include "engine/core/component.h"

namespace engine {

class Camera;

/// Overlay is drawn over every camera, in a world of screen pixels. Camera fills a camera's view (and is an overlay
/// while it has none, which is how a canvas starts). World stays where its transform puts it.
NAMED_ENUM(RenderMode, Overlay, Camera, World);

/// The root of a tree of graphics, which are drawn parents first and in sibling order. A root canvas sizes, scales and
/// places its own transform. A canvas within another does nothing unless it overrides the sorting.
class Canvas final : public Component {
  COMPONENT(Canvas, Component);

 public:
  /// The outermost canvas at or above the transform, or none.
  static Ref<Canvas> RootOf(const Transform& transform);
  /// Fits every root canvas to the screen or its camera now. It also happens in every frame.
  static void FitAll();

  engine::RenderMode RenderMode() const { return m_mode; }
  void SetRenderMode(engine::RenderMode mode);
  Ref<Camera> WorldCamera() const { return m_camera; }
  /// Also turns an overlay into a camera canvas.
  void SetWorldCamera(Ref<Camera> camera);
  float PlaneDistance() const { return m_planeDistance; }
  void SetPlaneDistance(float distance);

  const std::string& SortingLayerName() const { return m_sortingLayer; }
  void SetSortingLayerName(std::string name) { m_sortingLayer = std::move(name); }
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  /// Sorted on its own, free of the masks above it, rather than drawn at its place in the outer canvas.
  bool OverrideSorting() const { return m_overrideSorting; }
  void SetOverrideSorting(bool own) { m_overrideSorting = own; }
  /// With the sorting overridden, it is sorted on its own only where its layer and order put it above the canvas that
  /// it lies in, and is drawn at its place there otherwise: it may lift its tree over others, but never below what
  /// holds it.
  bool RaisesOnly() const { return m_raisesOnly; }
  void SetRaisesOnly(bool raises) { m_raisesOnly = raises; }
  /// Whether, within another canvas, it is sorted on its own rather than drawn at its place there.
  bool SortsApart() const;

  bool IsRoot() const;
  bool IsOverlay() const;
  /// Screen pixels for each layout unit.
  float ScaleFactor() const;
  void Fit();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Placement {
    Vec3 position;
    Vec3 scale;
    Vec2 sizeDelta;
  };

  Vec2 PixelSize() const;
  Placement GetPlacement() const;
  void UndoFit();

  engine::RenderMode m_mode = engine::RenderMode::Camera;
  Ref<Camera> m_camera;
  float m_planeDistance = 100;
  std::string m_sortingLayer = "Default";
  int m_sortingOrder = 0;
  bool m_overrideSorting = false;
  bool m_raisesOnly = false;
  Placement m_beforeFit;
  std::optional<Placement> m_afterFit;
};

/// Expand shows all of the reference size and more on one axis. Match goes by the width, the height or a mix of them.
NAMED_ENUM(ScaleMode, Expand, Match, ConstantPixelSize);

/// Chooses the scale of the root canvas on its object. Without one, a canvas expands from 1280x720.
class CanvasScaler : public Component {
  COMPONENT(CanvasScaler, Component);

 public:
  ScaleMode Mode() const { return m_mode; }
  void SetMode(ScaleMode mode) { m_mode = mode; }
  Vec2 ReferenceResolution() const { return m_reference; }
  void SetReferenceResolution(Vec2 size) { m_reference = size; }
  /// 0 keeps the reference width, 1 the reference height. Setting it chooses the mode Match.
  float MatchWidthOrHeight() const { return m_match; }
  void SetMatchWidthOrHeight(float match);

  float ScaleFor(Vec2 pixelSize) const;

 private:
  ScaleMode m_mode = ScaleMode::Expand;
  Vec2 m_reference{1280, 720};
  float m_match = 0;
};

}  // namespace engine
