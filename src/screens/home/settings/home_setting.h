#pragma once

#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/view_event.h"

namespace tunora {

class HomeSettingManager;

/// The scene in which the player chooses the home screen's characters, costumes and background. It keeps the music in
/// step with the background, and lets its page offer to save before any way out.
class HomeSetting : public UISceneBase {
  COMPONENT(HomeSetting, UISceneBase);

 public:
  static constexpr char PrefabName[] = "out_game/home/home_setting_manager.prefab";
  static constexpr ViewEvent<> CloseEvent{"SettingClose"};
  static constexpr ViewEvent<> GlobalMenuJumpEvent{"GlobalMenuJump"};
  static constexpr ViewEvent<std::string> ChangeBgmEvent{"ChangeBgmEvent"};
  static constexpr ViewEvent<> RestoreBgmEvent{"RestoreBgmEvent"};
  static constexpr ViewEvent<std::string> UpdateBgmCodeEvent{"UpdateBgmCodeEvent"};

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
