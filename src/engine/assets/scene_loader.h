#pragma once

#include "engine/core/scene.h"

/// Makes scenes from the layouts that are published with `scene:`.
namespace engine::SceneLoader {

enum class Mode {
  /// Unloads every loaded scene first, and makes the new one the active scene.
  Single,
  Additive,
};

/// The paths of the build's scenes ("Home", "zh/Title"): the one that the game starts with, then the others in order.
std::vector<std::string> ScenePaths();

/// The scene is named `name`, or else for the path's last segment. The creation and enable hooks of its objects run
/// before this returns. An unknown path is logged, unloads nothing and gives none.
Ref<Scene> Load(std::string_view path, Mode mode = Mode::Single, const std::string& name = "");

}  // namespace engine::SceneLoader
