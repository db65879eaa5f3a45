#pragma once

#include "engine/core/component.h"

namespace engine {
class Camera;
class Drawable;
class ParticleSystem;
}  // namespace engine

namespace tunora {

// Small components through which a layout or a clip steers how its object is drawn.

/// The material colour of the mesh renderer on its object.
class MeshRendererColorController : public Component {
  COMPONENT(MeshRendererColorController, Component);

 public:
  float R() const { return m_color.r; }
  float G() const { return m_color.g; }
  float B() const { return m_color.b; }
  float A() const { return m_color.a; }
  void SetR(float value) { Change(m_color.r, value); }
  void SetG(float value) { Change(m_color.g, value); }
  void SetB(float value) { Change(m_color.b, value); }
  void SetA(float value) { Change(m_color.a, value); }
  void OnFieldsChanged() override;

 private:
  void OnCreate() override { OnFieldsChanged(); }
  void Change(float& channel, float value);

  Color m_color{0, 0, 0, 0};
};

/// The sorting order of every renderer on its object.
class OrderInLayerController : public Component {
  COMPONENT(OrderInLayerController, Component);

 public:
  int OrderInLayer() const { return orderInLayer; }
  void SetOrderInLayer(int order);
  void OnFieldsChanged() override;

 private:
  void OnCreate() override { OnFieldsChanged(); }

  int orderInLayer = 0;
};

/// Keeps the world text on its object at one size, whatever the size of its font.
class TextScaleController : public Component {
  COMPONENT(TextScaleController, Component);

 public:
  float fontScale = 1;

 private:
  void OnUpdate() override;
};

/// Makes a camera's size follow the screen's width (adjustHeight) or height (adjustWidth).
class Object2UI : public Component {
  COMPONENT(Object2UI, Component);

 private:
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override;

  Ref<Camera> uiCamera;
  float cameraSize = 0;
  Vec2 baseScreenSize{1280, 720};
  bool adjustHeight = false;
  bool adjustWidth = false;
};

/// Shifts the texture of a drawable, starting from (0, 0.65).
class Offsetanim : public Component {
  COMPONENT(Offsetanim, Component);

 private:
  void OnStart() override;
  void OnUpdate() override;

  float offsetX = 0;
  float offsetY = 0;
  Ref<Drawable> mat;
};

/// Shifts the texture of the drawable on its object.
class UVScroll : public Component {
  COMPONENT(UVScroll, Component);

 private:
  void OnUpdate() override;

  Vec2 m_Offset;
};

/// Its name in the effects of special moves.
class SpecialMotion_UVScroll : public UVScroll {
  COMPONENT(SpecialMotion_UVScroll, UVScroll);
};

/// Restarts a particle system every two seconds.
class ParticleManager : public Component {
  COMPONENT(ParticleManager, Component);

 private:
  void OnEnable() override;
  Task Repeat();

  Ref<ParticleSystem> particle;
};

/// Keeps its object's z axis pointing at the target.
class aim_constraint : public Component {
  COMPONENT(aim_constraint, Component);

 private:
  void OnLateUpdate() override;

  Ref<Transform> target;
};

}  // namespace tunora
