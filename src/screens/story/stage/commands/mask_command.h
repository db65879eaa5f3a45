#pragma once

#include "engine/core/component.h"

namespace tunora {

/// "mask", "maskOff": soft masks whose picture's alpha masks the objects under them.
class CommandMask : public Component {
  COMPONENT(CommandMask, Component);

 public:
  std::string objectName;
  std::string file;
  std::string fileFull;
  float x = 0, y = 0;
  float w = 0, h = 0;
  float flip = 0;
  float sx = 1, sy = 1;
  float rz = 0;

 protected:
  void OnStart() override;

 private:
  void ResetParam();
  void Mask(const std::vector<std::string>& arguments);
  void MaskOff(const std::vector<std::string>& arguments);
};

}  // namespace tunora
