#pragma once

#include "engine/core/component.h"
#include "foundation/scene_name/scene_name.h"

namespace tunora {

/// The scenes' display names, which the layout gives by scene: `m_Texts: {Home: Home, PresentBox: Presents}`.
class SceneNames : public Component {
  COMPONENT(SceneNames, Component);

 public:
  /// Empty for a scene that the list does not reach.
  std::string GetSceneNameText(SceneName sceneName) const;

 protected:
  void OnCreate() override;

 private:
  std::map<std::string, std::string> m_Texts;
};

}  // namespace tunora
