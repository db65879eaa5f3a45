#pragma once

#include "engine/core/component.h"

namespace tunora {

/// "order": the target's place among its siblings; in a canvas later siblings are drawn over earlier ones.
class CommandOrder : public Component {
  COMPONENT(CommandOrder, Component);

 protected:
  void OnStart() override;
};

/// "parent": moves an object under another.
class CommandParent : public Component {
  COMPONENT(CommandParent, Component);

 public:
  /// Only InheritOn keeps the child where it is on screen; the others keep its local placement.
  enum class InheritType { InheritTunora, InheritOn, InheritOff };

 protected:
  void OnStart() override;
};

/// "allOff": clears the stage, keeping the canvases, their base objects, the main camera and the event system.
class CommandAllOff : public Component {
  COMPONENT(CommandAllOff, Component);

 public:
  static void ClearStage(GameObject& root);

 protected:
  void OnStart() override;
};

}  // namespace tunora
