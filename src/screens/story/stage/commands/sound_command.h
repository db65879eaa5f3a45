#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {

/// "soundPlay" and "soundStop": hands the script's sound requests to the manager's sound service.
class CommandSound : public engine::Component {
  COMPONENT(CommandSound, engine::Component);

 public:
  void SoundPlay(const std::vector<std::string>& arguments);
  void SoundStop(const std::vector<std::string>& arguments);

 protected:
  void OnStart() override;

 private:
  void ResetParam();

  eSOUNDTYPE soundType = eSOUNDTYPE::ALL;
  std::string soundPath;
  bool isLoop = false;
  bool isSoundFromCsv = false;
};

}  // namespace tunora
