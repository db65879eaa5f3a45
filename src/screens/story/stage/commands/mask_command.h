#pragma once

#include "engine/core/component.h"
#include "screens/story/stage/commands/command_params.h"

namespace tunora {

/// "mask", "maskOff": soft masks whose picture's alpha masks the objects under them.
class CommandMask : public Component {
  COMPONENT(CommandMask, Component);

 public:
  std::string objectName;
  std::string file;
  std::string fileFull;
  Placement place;

 protected:
  void OnStart() override;

 private:
  void ResetParam();
  void Mask(const std::vector<std::string>& arguments);
  void MaskOff(const std::vector<std::string>& arguments);
};

}  // namespace tunora
