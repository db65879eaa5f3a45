#pragma once

#include "foundation/scene_name/scene_name.h"
#include "server/load/assets_binder.h"

namespace tunora {

/// What the header and the global menu open of the feature screens, which they cannot include. ConnectHooks in
/// app/application.cpp sets them; an entry whose hook is not set tells the player that it is not available.
struct FeatureHooks {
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
  /// Whether the player is between two songs of a series event.
  std::function<bool()> isIntervalSeries;
  /// Has the story scene wait for taps again after its song.
  Action<> stopStoryAutoSkip;
};

}  // namespace tunora
