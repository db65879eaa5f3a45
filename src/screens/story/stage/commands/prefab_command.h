#pragma once

#include "engine/core/component.h"

namespace tunora {

/// "prefab", "prefabOff": ready-made objects of the scene's pack on the stage.
class CommandPrefab : public Component {
  COMPONENT(CommandPrefab, Component);

 public:
  std::string prefabName;
  std::string file;
  std::string fileFull;
  float x = 0, y = 0, z = 0;
  float rx = 0, ry = 0, rz = 0;
  float sx = 1, sy = 1, sz = 0;
  std::string sortingTargetType = "prefab";
  std::string sortingLayerName = "Character";
  /// Set by any of the placement keys: without them the template keeps its own placement and sorting.
  bool withParameter = false;

 protected:
  void OnStart() override;

 private:
  void Parse(const std::vector<std::string>& arguments);
  void Prefab();
  void PrefabOff();
};

}  // namespace tunora
