#pragma once

#include "engine/core/component.h"
#include "foundation/scene_name/scene_name.h"

namespace tunora {

/// The scenes' display names, which the layout lists in the order of SceneName.
class SceneNames : public Component {
  COMPONENT(SceneNames, Component);

 public:
  /// Empty for a scene that the list does not reach.
  std::string GetSceneNameText(SceneName sceneName) const;

 private:
  std::vector<std::string> m_Texts;
};

}  // namespace tunora
