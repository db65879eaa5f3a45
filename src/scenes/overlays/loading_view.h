#pragma once

#include "scenes/control/scene_base.h"
#include "scenes/overlays/loading_view_hold.h"

namespace engine {
class CanvasGroup;
}

namespace tunora {

class LoadingGroup;

/// Covers the screen while a scene loads, a request runs or packs download.
class LoadingView : public SceneBase {
  COMPONENT(LoadingView, SceneBase);

 public:
  /// Counted: it hides when every show has had its hide.
  void Show(bool isView, bool shouldBlockRaycast);
  /// A show in the normal look, taken back when the hold ends.
  LoadingViewHold Hold() { return LoadingViewHold(this); }
  /// Takes back every show.
  void HideForce();
  bool IsVisible() const { return IsActiveSelf(); }

  /// The normal look, and the one for a long download, which has tips.
  void SetLoadingView();
  void SetLongLoadingView();
  void SetLoadingTips();
  /// The action is told when tips should appear and when they should go.
  void SetShowTips(Action<bool> callback) { m_ShowTips = std::move(callback); }

  void SetLoadingViewIsBlockRaycast(bool blockRaycast) override;
  bool IsBlockRaycast() const;

  std::function<int64_t()> DownloadFileSizeFunc;
  /// From 0 to 1; negative when no download is being counted.
  std::function<float()> DownloadProgressFunc;

 private:
  friend class LoadingViewHold;

  // It borrows the scene's services and has none of a scene's life.
  void OnCreate() override {}
  void OnDestroy() override {}
  void OnUpdate() override;

  LoadingGroup& SelectedLoadingGroup() const;
  void SelectGroup(bool isLong);
  void HideTips();
  void CheckFluffet();

  Ref<CanvasGroup> m_canvasGroup;
  Ref<Transform> m_fluffetloadingfooter;
  Ref<LoadingGroup> m_loadingUIGroupA;
  Ref<LoadingGroup> m_loadingUIGroupB;
  bool m_isLong = false;
  int m_refCount = 0;
  /// How often the view has been cleared of all its shows, by the last hide or all at once.
  int m_clearings = 0;
  bool m_isTips = false;
  Action<bool> m_ShowTips;
};

}  // namespace tunora
