#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Prefab;
}  // namespace engine

namespace tunora {

class GameAudioManager;
class IAssetsBinder;
class StoryProxy;
class VazararovManager;

/// The starter of a scripted scene on a host's scene template: starts the manager's stage with the script and its
/// speech table, and puts the sound bridge beside itself.
class Vazararov : public engine::Component {
  COMPONENT(Vazararov, engine::Component);

 public:
  Shared<engine::Prefab> VazararovManagerPrefab;

  /// The script starts at "start" with the speech table registered. None when the stage template is missing.
  VazararovManager* Create(IAssetsBinder* binder, StoryProxy* storyProxy, std::string_view scriptText,
                           std::string_view textTableText, const std::string& textTableName);
  void AddAudioManager(const Ref<GameAudioManager>& audioManager);
};

}  // namespace tunora
