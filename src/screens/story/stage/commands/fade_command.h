#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace tunora {

class Program;

/// "fade": covers the screen with a colour and fades it in or out.
class CommandFade : public engine::Component {
  COMPONENT(CommandFade, engine::Component);

 public:
  void Parse(const std::vector<std::string>& arguments);
  void Execute(Program& program);
  void ResetParam();

 protected:
  void OnStart() override;

 private:
  bool inout = true;
  float duration = 0.5f;
  std::string color = "ffffffff";
};

/// "camera" switches a stage camera on or off; "cameraEffect" switches its bloom, aberration and sepia.
class CommandCameraEffect : public engine::Component {
  COMPONENT(CommandCameraEffect, engine::Component);

 public:
  void Parse(const std::vector<std::string>& arguments);
  void Execute();
  void ExecuteEffect();

 protected:
  void OnStart() override;

 private:
  Ref<engine::GameObject> FindCamera();

  std::string cameraName;
  bool cameraEnabled = true;
  bool bloom = false;
  bool aberration = false;
  bool sepia = false;
};

}  // namespace tunora
