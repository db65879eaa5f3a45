#pragma once

#include "foundation/app_fw/mb_singleton.h"

namespace tunora::AppFw {

/// The root of the framework: its managers are its children.
class App : public MbSingleton<App> {
  COMPONENT(App, MbSingleton);

 public:
  /// The content that AppInit made for the scene.
  Ref<GameObject> SceneGo() const { return m_sceneGo; }
  void SetSceneGo(Ref<GameObject> sceneGo) { m_sceneGo = std::move(sceneGo); }

  /// Gives up the registration. The object and its managers stay.
  void Reboot();
  void CleanMemory();

 protected:
  void OnCreate() override;

 private:
  void Initialize();

  Ref<GameObject> m_sceneGo;
};

/// Placed in a scene, makes the App unless there is one, makes the scene's content, and goes.
class AppInit : public Component {
  COMPONENT(AppInit, Component);

 protected:
  void OnCreate() override;

 private:
  Ref<GameObject> m_scenePF;
};

}  // namespace tunora::AppFw
