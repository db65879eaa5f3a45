#pragma once

#include "scenes/control/scene_base.h"

namespace engine {
class Prefab;
class TextAsset;
}  // namespace engine

namespace tunora {

class GameAudioManager;
class StoryProxy;
class Vazararov;

/// Loads what a scene that plays a story's script needs, in two binders of that scene, and makes the stage from it:
/// first the script pack (the script, its speech table, and its resource list, from which the story proxy builds its
/// name lists), then the packs and assets that list names. The scenes differ only in how much of the script pack they
/// unpack.
class StoryScriptLoader {
 public:
  static constexpr char ScriptAssetsBinder[] = "ScriptAssetsBinder";
  static constexpr char UnpackAssetsBinder[] = "UnpackAssetsBinder";

  enum class ScriptUnpack {
    /// Only the story's own script pack.
    ScriptPack,
    /// Everything the script binder holds.
    All,
  };

  explicit StoryScriptLoader(ScriptUnpack unpack) : m_unpack(unpack) {}

  /// Loads the script pack and reads its three files. Nothing when the proxy has no script to play.
  Task PreloadScenarioText(SceneBase& scene, StoryProxy& proxy);
  /// Loads and unpacks what the resource list names. Nothing when the proxy has no script to play.
  Task PreloadAndUnpackAssets(SceneBase& scene, StoryProxy& proxy);

  /// Makes the stage under the scene's object and starts the loaded script on it, with the scene's sound player.
  /// The loaded texts are dropped either way. None when the stage template is missing or the script could not start.
  Ref<Vazararov> CreateStage(SceneBase& scene, StoryProxy& proxy, const Ref<GameAudioManager>& soundPlayer);

  /// Makes the template's object under the parent, named after the component's type.
  template <class T>
  static Ref<T> CreatePrefabGameObject(const Shared<Prefab>& prefab, const Ref<GameObject>& parent);

 private:
  ScriptUnpack m_unpack;
  Shared<TextAsset> m_scriptTextAsset;
  Shared<TextAsset> m_speechTextAsset;
};

}  // namespace tunora
