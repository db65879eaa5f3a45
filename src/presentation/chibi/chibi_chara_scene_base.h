#pragma once

#include "presentation/chibi/chibi_chara_manager.h"
#include "presentation/chibi/chibi_figure_order.h"
#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

/// A menu scene that builds the figures that its pages ask for, the newest request only, and is not left meanwhile.
class ChibiCharaSceneBase : public UISceneBase {
  COMPONENT(ChibiCharaSceneBase, UISceneBase);

 public:
  static constexpr char ChibiCharaPageKey[] = "ChibiCharaPage";

  /// Builds the figure once the builds before it have ended, unless a newer order comes first.
  Answer<Ref<ChibiCharaBase>> RequestFigure(ChibiFigureOrder order);
  /// RequestFigure, for a page to be handed.
  ChibiFigureBuild FigureBuild();
  bool IsLoadingChibiChara() const { return m_isLoadingChibiChara; }
  /// Whether a figure that a page asked for is being built, or waits for the next frame's build to take it up.
  bool IsFigureUnderWay() const { return m_isLoadingChibiChara || m_orders.IsWaiting(); }
  /// Calls back as soon as no build is running, which may be at once.
  void WaitLoad(Action<> callback);

  void CallScene(SceneName sceneName, bool shouldPushCurrentScene) override;
  void ChangeScene(SceneName sceneName, bool shouldPushCurrentScene) override;
  void ReturnScene(bool shouldPushCurrentScene) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  Task Prepare() override;
  void OnChangeSceneByMenu(Action<> onFinish) override { WaitLoad(std::move(onFinish)); }

  static ChibiCharaManager::DataContainer GetChibiCharaContainer(
      const std::vector<ChibiCharaManager::ChibiCharaContentPack>& contentPacks,
      const std::vector<std::string>& motionNames);

  Ref<ChibiCharaManager> m_chibiCharaManager;

 private:
  using Orders = ChibiFigureOrders<ChibiFigureOrder>;

  Task RunBuilds();
  Task Build(Orders::Taken taken);
  Task WaitLoadCo(Action<> callback);

  Orders m_orders;
  bool m_isLoadingChibiChara = false;
};

}  // namespace tunora
