#pragma once

#include "foundation/scene_name/scene_name.h"
#include "server/load/assets_binder.h"

namespace tunora {

class UISceneBase;

/// What the header, the global menu and the play open of the feature screens, which they cannot include. Each feature
/// fills its own hooks from its own source, as the program starts:
///   const FeatureHooks::Registration HOOKS([](FeatureHooks& hooks) { hooks.openApRecovery = &OpenApRecovery; });
/// An entry whose hook is not set tells the player that it is not available.
struct FeatureHooks {
  class Registration {
   public:
    explicit Registration(void (*fill)(FeatureHooks&)) { fill(Get()); }
  };

  struct Request {
    Shared<IAssetsBinder> binder;
    Ref<GameObject> parent;
    /// To be called once the page is there: it takes the loading view down.
    Action<> onOpened;
    /// To be called, if it is set, once the player has left the page.
    Action<> onClosed = {};
  };
  /// The flag is true for a call and false for a jump.
  using ChangeScene = Action<SceneName, bool>;

  static FeatureHooks& Get();
  static void ShowUnavailable();

  Action<Request, Action<> /*onPurchased*/> openGemShop;
  /// Tells the player that action points are short, and offers to restore them.
  Action<Request, bool /*hasRecoveryItem*/, Action<> /*onRecovered*/> openApRecovery;
  Action<Request> openInheritanceSetting;
  Action<Request> openSystemSetting;
  Action<Request, ChangeScene> openGameSetting;
  /// Asked in turn before the global menu leaves a scene for another. One that returns true has taken the change over
  /// (it asks the player first, say), and the scene stays.
  std::vector<std::function<bool(UISceneBase& scene, SceneName next)>> menuJumpGuards;
  /// Has the story scene wait for taps again after its song.
  Action<> stopStoryAutoSkip;
  /// Run when the game goes back to the title: each empties a feature's state that outlives its scenes.
  std::vector<Action<>> staticResets;
};

}  // namespace tunora
