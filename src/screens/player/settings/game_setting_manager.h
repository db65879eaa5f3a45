#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class GameSettingDialog;

/// Opens the play settings, stores them on OK, and removes itself once the dialog has closed.
class GameSettingManager : public UIBasePage {
  COMPONENT(GameSettingManager, UIBasePage);

 public:
  static constexpr char PrefabName[] = "out_game/game_setting/game_setting_manager.prefab";

  static void CreateGameSettingDialog(const Shared<IAssetsBinder>& assetsBinder, const Ref<GameObject>& parent,
                                      const Action<Ref<GameSettingManager>>& callback);
  /// The way to the calibration. Without one, the page fades out and calls that scene itself.
  void SetChangeSceneAction(Action<SceneName, bool> changeScene) { m_ChangeScene = std::move(changeScene); }
  /// The callback runs once the dialog has opened.
  void init(Action<> callback);

  /// Drops the edits in the dialog.
  void OnClickMoveTapTimingSetting();

 private:
  /// Settings whose scene leaves before they have opened go with their opening, and do not come back with the scene.
  void OnDisable() override;
  void SaveAndLeave();
  Task StoreAndLeave();
  void SetSystemVolume();
  Task SaveDecksAndMoveToTapTimingSetting();
  void MoveToTapTimingSetting();

  Ref<GameSettingDialog> m_gameSettingDialog;
  Action<SceneName, bool> m_ChangeScene;
  bool m_isOpening = false;
};

}  // namespace tunora
