#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class HomeSettingManager;

/// The scene in which the player chooses the home screen's characters, costumes and background. It keeps the music in
/// step with the background, and lets its page offer to save before any way out.
class HomeSetting : public UISceneBase {
  COMPONENT(HomeSetting, UISceneBase);

 public:
  static constexpr char PrefabName[] = "out_game/home/home_setting_manager.prefab";
  static constexpr char CloseEvent[] = "SettingClose";
  static constexpr char GlobalMenuJumpEvent[] = "GlobalMenuJump";
  static constexpr char ChangeBgmEvent[] = "ChangeBgmEvent";
  static constexpr char RestoreBgmEvent[] = "RestoreBgmEvent";
  static constexpr char UpdateBgmCodeEvent[] = "UpdateBgmCodeEvent";

 private:
  void OnStart() override;
  Task Prepare() override;
  void SceneIn() override;
  void OnChangeSceneByMenu(Action<> onFinish) override;

  void OnBack();
  void ReturnButton();
  void ChangeBgm(const std::string& name);
  void RestoreBgm() { ChangeBgm(GetBgmCode()); }
  void UpdateBgmCode(const std::string& name) { SetBgmCode(name); }

  Ref<HomeSettingManager> m_Page;
  /// The global menu's jump, which waits for the page.
  Action<> m_GlobalJump;
};

}  // namespace tunora
