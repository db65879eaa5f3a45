#pragma once

#include <string>
#include <vector>

#include "engine/core/fwd.h"
#include "screens/story/script/script_host.h"

namespace engine {
class Asset;
}

namespace tunora {

/// One key=value argument of a command: only an argument that splits at "=" into exactly two parts is one.
struct CommandPair {
  std::string key;
  std::string value;

  /// The value with every double quote removed, as names and paths are written.
  std::string Name() const;
  // A value that is not of the kind throws, naming the key, so that the machine logs the line and goes on.
  float Float() const;
  int Int() const;
  bool Bool() const;
};

std::vector<CommandPair> CommandPairs(const std::vector<std::string>& arguments);

/// Where a stage object stands and how large it is, as the sprite, mask and model commands write it.
struct Placement {
  float x = 0, y = 0, z = 0;
  float w = 0, h = 0;
  /// 1 turns the object round its vertical axis.
  float flip = 0;
  float sx = 1, sy = 1;
  float rz = 0;

  /// Takes the value of a placement key ("x", "y", "z", "w", "h", "flip", "sx", "sy", "rz"); false for any other key.
  /// A value that is not a number throws, as `CommandPair::Float` does.
  bool Read(const CommandPair& pair);
};

/// A bare word "TRUE" or "FALSE" in any case, as the show commands take it; none for any other argument list.
std::optional<bool> VisibilityWord(const std::vector<std::string>& arguments);

/// Holds the running scene's script machine while stage objects are made or removed, and lets it go however the
/// command ends, so that a failed command never leaves the script stopped.
class CommandLock {
 public:
  CommandLock();
  ~CommandLock();
  CommandLock(const CommandLock&) = delete;
  CommandLock& operator=(const CommandLock&) = delete;

 private:
  ScriptHost* m_host;
};

/// The resource base path of the running scene; empty without one.
std::string ResourceBasePath();
/// The stage's root; none without a running scene.
Ref<GameObject> StageRoot();
/// The stage's first base object, "VazararovBaseObject", looked up with the not-found message.
Ref<GameObject> FirstBaseObject();

/// A system template, "in_game/story/" + path; none when it or the scene is missing.
template <class T>
Shared<T> LoadSystemResource(const std::string& path, StoryAssetType type) {
  ScriptHost* host = ScriptHost::Running();
  return host ? host->VazararovResourcesLoad(path, "", type).template As<T>() : nullptr;
}
/// A script's own resource by its full path.
template <class T>
Shared<T> LoadStoryResource(const std::string& path, StoryAssetType type) {
  ScriptHost* host = ScriptHost::Running();
  return host ? host->StoryResourcesLoad(path, "", type).template As<T>() : nullptr;
}

}  // namespace tunora
