#pragma once

#include "engine/core/component.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace tunora {

/// Fades the model on its object as one picture, so that its layers do not show through each other: the model is
/// moved out of sight and filmed onto a quad in its place. The caller moves it back.
class TextureRanderFade : public Component {
  COMPONENT(TextureRanderFade, Component);

 public:
  /// How many faders are alive.
  static int Live2D_Count();

  void FadeIn(float duration, Action<> onFinish);
  void FadeOut(float duration, Action<> onFinish);
  /// Calls `onFinish` only if the fade is over already; otherwise the fade's own callback.
  void SkipFadeIn(Action<> onFinish);
  void Delete();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Begin(float from, float to, float duration, Action<> onFinish);
  void End();
  void Release();

  Ref<MeshRenderer> m_body;
  Ref<MeshRenderer> m_quad;
  Ref<Camera> m_camera;
  float m_startAlpha = 1;
  float m_targetAlpha = 1;
  float m_Time = 0;
  float m_Duration = 0;
  bool m_isEnd = false;
  bool m_isCounted = false;
  Action<> m_onFinish;
};

}  // namespace tunora
