#pragma once

#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "screens/story/stage/tween_manager.h"

namespace tunora {

/// The colour of one stage object: its image, else its text, else its camera's background, else the tint of the
/// character model on it or below it. A "color" command adds it and it stays, reused by later ones.
class ColorController : public Component, public IColorTween {
  COMPONENT(ColorController, Component);

 public:
  /// Reads the arguments over this colour's defaults, and applies them.
  void ParseExecute(const std::vector<std::string>& arguments);
  /// The pairs of hexadecimal digits red, green, blue and alpha; characters after the eighth are not read.
  static Color ParseRGBA(const std::string& color);
  void Execute();
  void SetColorTo(const Color& color);
  Color GetColorFrom();
  /// Completes the colour tween, when one plays and bSetToLastFrame is set.
  void EndTween(bool bSetToLastFrame) override;

  float duration = 0;
  std::string color = "ffffffff";
  Color colTo{0, 0, 0, 1};
  int loopCount = 1;
  std::string loopType = "Restart";
  std::string ease = "Linear";

 protected:
  void OnDestroy() override;

 private:
  void Parse(const std::vector<std::string>& arguments);

  Tween tween;
};

/// "color": tints an object and the images and texts among its direct children.
class CommandColor : public Component {
  COMPONENT(CommandColor, Component);

 protected:
  void OnStart() override;
};

/// "bgColor": the background colour of the main camera.
class CommandBgColor : public Component {
  COMPONENT(CommandBgColor, Component);

 protected:
  void OnStart() override;
};

}  // namespace tunora
