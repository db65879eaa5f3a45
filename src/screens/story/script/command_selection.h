#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace tunora {

class Program;

/// The choice command "selector": shows the script's own selector template ("prefab"), or the default selector with
/// "num" buttons, on the second base object; the selector pauses the script until a button is chosen.
class CommandSelection : public Component {
  COMPONENT(CommandSelection, Component);

 public:
  void Selector(const std::vector<std::string>& arguments, Program& program);

 protected:
  void OnStart() override;

 private:
  void ResetParameters();

  int selectionNum = 0;
  std::string prefabPath;
  std::string prefabPathFull;
  /// The sorting layer given to a particle system on the selector's root.
  std::string sortingLayerName = "Character";
};

}  // namespace tunora
