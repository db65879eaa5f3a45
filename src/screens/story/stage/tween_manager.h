#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

namespace tunora {

class TextController;
class TweenMonitor;

/// What a colour animation of the stage offers to a skip: the colour command's controller ends its tween at the end.
class IColorTween {
 public:
  virtual ~IColorTween() = default;
  virtual void EndTween(bool toEnd) = 0;
};

/// Keeps the monitors of a scripted scene's animated objects, and tells every frame whether any of them still moves
/// and whether a text is still typing. One at a time, on the stage's first base object.
class TweenManager : public engine::Component {
  COMPONENT(TweenManager, engine::Component);

 public:
  static void RegisterToManager(TweenMonitor* pMonitor);
  static void UnregisterToManager(TweenMonitor* pMonitor);
  /// Completes every listed monitor's animations, in list order.
  static void SkipsAllTweenMonitors();
  /// Of the last frame; false without a manager.
  static bool IsTweening();
  static bool IsTextTweening();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static TweenManager* s_Instance;

  std::vector<Ref<TweenMonitor>> listTween;
  std::vector<Ref<TweenMonitor>> pCache;
  bool m_bIsTweening = false;
  bool m_bIsTextTweening = false;
};

/// Watches one animated object by comparing it with the previous frame: its place, its colour, its typed text and,
/// on the fade command's object, the fade.
class TweenMonitor : public engine::Component {
  COMPONENT(TweenMonitor, engine::Component);

 public:
  bool isCommandFade = false;

  /// Updates the remembered state; called by the manager once a frame.
  void MainUpdate();
  bool CheckTweenTransform();
  bool CheckTweenColor();
  bool CheckTweenText();
  bool CheckTweenFade() const;
  bool IsTweening() const { return bIsTweening; }
  bool IsTextTweening() const { return bIsTextTweening; }
  /// Puts the object at the end of all its animations at once.
  void SkipTween();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool bIsTweening = true;
  bool bIsTextTweening = true;
  engine::Vec3 vPosPrev{0, 0, 0};
  engine::Vec3 vRotPrev{-9999, -9999, -9999};
  engine::Vec3 vScalePrev{-9999, -9999, -9999};
  engine::Color colPrev{0, 0, 0, 1};
  Ref<engine::Text> pText;
  Ref<engine::Image> pImg;
  Ref<engine::Camera> pCam;
  Ref<TextController> textController;
};

/// Fills its image clockwise, holds, and empties it again counter-clockwise, once.
class RoundEffect : public engine::Component {
  COMPONENT(RoundEffect, engine::Component);

 protected:
  void OnStart() override;
};

}  // namespace tunora
