#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Image;
}  // namespace engine

namespace tunora {

/// The full-screen colour of a scripted scene's fades: a canvas over everything else, covering the 16:9 area of the
/// screen so that the pillarbox bars of a wider one stay clear. One at a time.
class VazararovFadeManager : public engine::Component {
  COMPONENT(VazararovFadeManager, engine::Component);

 public:
  using OnComplete = Action<>;

  /// Makes the object "VazararovFadeManager" with the overlay, unless one exists.
  static void Create();
  static Ref<VazararovFadeManager> Instance() { return mInstance; }
  /// Destroys the instance's object, if any. It is no longer the instance from then on, so that a Create in the same
  /// frame makes a new one.
  static void EndAndDestroy();

  /// The screen starts covered by the colour and clears.
  void FadeIn(float time, engine::Color color, OnComplete callback);
  /// The screen ends covered by the colour.
  void FadeOut(float time, engine::Color color, OnComplete callback);
  /// Jumps to the end colour and calls back.
  void FinishFade();

  /// The drawing rectangle for a screen rectangle, in pixels: a centred 16:9 area of a wider screen.
  static engine::Rect AdjustPillarbox(float x, float y, float width, float height);

  bool IsFadeAction() const { return isFadeAction; }
  engine::Color Now() const { return now; }

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  static VazararovFadeManager* mInstance;

  void StartFade(float time, engine::Color start, engine::Color end, OnComplete callback);
  engine::Task FadeUpdate();
  void Draw();

  engine::Color from{0, 0, 0, 0};
  engine::Color to{0, 0, 0, 0};
  engine::Color now{0, 0, 0, 0};
  float time = 0;
  bool isFadeAction = false;
  OnComplete callBack;
  engine::TaskHandle corFadeUpdate;
  Ref<engine::Image> m_overlay;
};

}  // namespace tunora
