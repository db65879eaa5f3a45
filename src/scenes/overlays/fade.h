#pragma once

#include "engine/core/component.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace tunora {

/// Covers and uncovers the whole screen, with any colour or with the black background that scene changes use.
class Fade : public Component {
  COMPONENT(Fade, Component);

 public:
  /// OUT covers the screen and leaves it covered; IN uncovers it.
  enum class TYPE { OUT, IN };

  // A fade that is started while another runs first calls that one's end action; none starts during a leaving fade.
  void StartAlphaFade(Color color, TYPE type, float duration, float delay = 0, Action<> onFinish = {});
  void StartBgFade(TYPE type, float duration, float delay = 0, Action<> onFinish = {});
  /// Covers the screen with the background before the scenes are torn down, as a return to the title does. Until its
  /// end action has run, no other fade begins: one would end it early, and so tear a scene down from within the very
  /// call of that scene that began the fade.
  void StartLeavingFade(float duration, Action<> onFinish);

  bool IsBgMode() const { return m_isBgMode; }
  void SetIsBgMode(bool value);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  /// A fade runs, or the screen stays covered.
  bool IsFading() const { return IsActiveSelf(); }
  bool IsEnd() const { return m_isEnd; }

 private:
  void OnCreate() override { Hide(); }
  void OnUpdate() override;
  void StartFadeImpl(Color color, TYPE type, float duration, float delay, Action<> onFinish);
  void Apply(Color color);

  Ref<Image> m_FadeTexture;
  Ref<CanvasGroup> m_bg;
  Color m_startColor = Color::CLEAR;
  Color m_targetColor = Color::CLEAR;
  /// What the fade draws now: nothing while it is hidden.
  Color m_shownColor = Color::CLEAR;
  /// The game time at which the fade begins.
  double m_delay = 0;
  float m_time = 0;
  float m_duration = 0;
  Action<> m_onFinish;
  TYPE m_type = TYPE::OUT;
  bool m_isEnd = false;
  bool m_isBgMode = false;
  bool m_isLeaving = false;
};

}  // namespace tunora
