#pragma once

#include "presentation/chibi/chibi_chara_manager.h"
#include "presentation/chibi/create_chibi_chara_event.h"
#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

/// A menu scene that builds the figures that its pages ask for, the newest request only, and is not left meanwhile.
class ChibiCharaSceneBase : public UISceneBase {
  COMPONENT(ChibiCharaSceneBase, UISceneBase);

 public:
  static constexpr char ChibiCharaPageKey[] = "ChibiCharaPage";

  bool IsLoadingChibiChara() const { return m_isLoadingChibiChara; }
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
  using Request = Shared<CreateChibiCharaEvent::CreateChibiCharaParam>;

  void OnCreateChibiChara(Request request, std::string key);
  Task RunBuilds();
  Task Build(Request request);
  Task WaitLoadCo(Action<> callback);

  Request m_pendingRequest;
  bool m_isLoadingChibiChara = false;
};

}  // namespace tunora
