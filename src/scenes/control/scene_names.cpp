#include "scenes/control/scene_names.h"

namespace tunora {

DESCRIBE(SceneNames) { FIELDS(m_Texts); }

std::string SceneNames::GetSceneNameText(SceneName sceneName) const {
  const int index = static_cast<int>(sceneName);
  return index >= 0 && index < std::ssize(m_Texts) ? m_Texts[index] : "";
}

}  // namespace tunora
