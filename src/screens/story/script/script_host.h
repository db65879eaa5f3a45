#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "screens/story/script/external_data.h"
#include "screens/story/script/var_class.h"

namespace engine {
class Asset;
class GameObject;
}  // namespace engine

namespace tunora {

/// The kinds of asset that a command asks for, which decide the extension that a path without one gets.
enum class StoryAssetType { Prefab, Text, Texture, Texture2D, Sprite, AudioClip, Font, Other };

/// What the script layer needs of the scene that runs it. The scripted-scene manager derives from it and becomes the
/// running host at its start; the commands, the csv lookups and the stage lookup reach the scene only through here,
/// and do nothing (as each says) while no scene runs.
class ScriptHost {
 public:
  virtual ~ScriptHost();

  /// The host of the scene that runs, or null.
  static ScriptHost* Running() { return s_running; }

  /// The root object of the stage: canvases, cameras and base objects are under it.
  virtual Ref<GameObject> GetRootPrefab() const = 0;
  /// The base path given at scene start; command paths are this followed by the script's value.
  virtual std::string GetResourceBasePath() const = 0;
  /// true stops the machine after the current command; false lets the next command run two frames after the locking
  /// one.
  virtual void SetLockState(bool bON) = 0;
  virtual void InternalPause(bool bON) = 0;
  /// "in_game/story/" + path, completed by `MakeupExtension`; none when missing.
  virtual Shared<Asset> VazararovResourcesLoad(const std::string& path, const std::string& extension,
                                               StoryAssetType type) = 0;
  /// The same without the prefix, since the path holds the resource base path already.
  virtual Shared<Asset> StoryResourcesLoad(const std::string& path, const std::string& extension,
                                           StoryAssetType type) = 0;
  /// Takes the initial value that the scene's caller gave for a variable that the script declares now.
  virtual std::optional<VarValue> TakeVariableInit(const std::string&) { return std::nullopt; }

  /// Variables of the running scene, for the host's callers and the commands. Each logs and does nothing without a
  /// running scene, for an unknown name, for a reserved one unless allowed, and for a value of another kind.
  static void VariableSetValue(const std::string& pFieldName, const VarValue& value, bool allowGetReservedVar);
  static const VarClass* VariableGet(const std::string& pFieldName, bool allowGetReservedVar);
  static bool VariableExist(const std::string& pFieldName);

  /// A later record replaces one of the same tag.
  void RegisterExternalData(const Shared<ExternalData>& pData);
  /// Null, with a warning, when the running scene has no record of that tag; null without a running scene.
  static Shared<ExternalData> GetExternalData(const std::string& tagname);
  /// Parses a speech table and registers it under the path's file name without extension. A table that does not
  /// parse is logged and registers nothing.
  void LoadExternalCsv(std::string_view csvText, std::string_view path);
  const std::map<std::string, Shared<ExternalData>>& ExternalDataMap() const { return m_externalData; }

 protected:
  /// The derived scene calls these at its start and its end.
  void BecomeRunning() { s_running = this; }
  void StopRunning();

 private:
  static inline ScriptHost* s_running = nullptr;
  std::map<std::string, Shared<ExternalData>> m_externalData;
};

/// The path with `ext` appended when given, and then, when it has no extension, the one of the asset type.
std::string MakeupExtension(std::string path, std::string_view ext, StoryAssetType type);

}  // namespace tunora
