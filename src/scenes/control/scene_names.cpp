/*
 * Gives the display text of a scene by the name of its enum value, and at creation logs each key
 * of the list that names no scene.
 */
#include "scenes/control/scene_names.h"

#include "foundation/logging/debug.h"

namespace tunora {

DESCRIBE(SceneNames) { FIELDS(m_Texts); }

void SceneNames::OnCreate() {
  for (const auto& [scene, text] : m_Texts) {
    if (!ParseEnum<SceneName>(scene)) Debug::LogError("SceneNames has a text for no scene: " + scene);
  }
}

std::string SceneNames::GetSceneNameText(SceneName sceneName) const {
  const auto text = m_Texts.find(EnumName(sceneName));
  return text == m_Texts.end() ? "" : text->second;
}

}  // namespace tunora
