/*
 * Runs the page around the play settings dialog, from the feature hook that creates it to its own
 * removal. The hook hands over the scene change and calls init, which fills and opens the dialog.
 * OK and cancel both let the dialog close first; OK then writes the record and stores it. While
 * the dialog is open the audio has the play's volumes, so both ways out put the system volumes
 * back. The button for the calibration leaves by a third way, which does not save the dialog's
 * edits.
 */
#include "screens/player/settings/game_setting_manager.h"

#include "engine/assets/prefab.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/event/flash_event_proxy.h"
#include "proxies/settings/game_setting_proxy.h"
#include "proxies/settings/system_setting_proxy.h"
#include "proxies/user/user_proxy.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "screens/player/settings/common_packs.h"
#include "screens/player/settings/game_setting_dialog.h"

namespace tunora {

DESCRIBE(GameSettingManager) {
  REQUIRED_FIELDS(m_gameSettingDialog);
  ACTIONS(OnClickMoveTapTimingSetting);
}

void GameSettingManager::CreateGameSettingDialog(const Shared<IAssetsBinder>& assetsBinder,
                                                 const Ref<GameObject>& parent,
                                                 const Action<Ref<GameSettingManager>>& callback) {
  const auto manager = Instantiate<GameSettingManager>(assetsBinder->LoadAsset<Prefab>(PrefabName), parent);
  if (callback) callback(manager);
}

void GameSettingManager::init(Action<> callback) {
  GameSettingDTO& setting = *GetProxy<GameSettingProxy>().GameSetting();
  const auto& flashEvents = GetProxy<FlashEventProxy>();
  // Comes before the dialog reads the record, so that whatever this call changes in it is shown.
  flashEvents.AccessFirstAprilFools(setting);
  // The scene below may have no use of its own for the sample voices.
  StartTask(RequestPreload(SampleVoicePacks(flashEvents.MasterFinder())));

  // Set before the opening starts, because the opened callback clears it and must have the last
  // word.
  m_isOpening = true;
  m_gameSettingDialog->ShowAndOpen(Bind(this, [this, callback = std::move(callback)] {
    m_isOpening = false;
    if (callback) callback();
  }));
  // SetParamater reads this flag, so the order of these two calls matters.
  m_gameSettingDialog->SetIsAprilFools(flashEvents.IsAprilFools());
  m_gameSettingDialog->SetParamater(setting, SoundPlayer());
  m_gameSettingDialog->SetOkCallback(
      Bind(this, [this] { m_gameSettingDialog->Close(Bind(this, &GameSettingManager::SaveAndLeave)); }));
  m_gameSettingDialog->SetCancelCallback(Bind(this, [this] {
    m_gameSettingDialog->Close(Bind(this, [this] {
      SetSystemVolume();
      Owner().Destroy();
    }));
  }));
}

void GameSettingManager::OnDisable() {
  Super::OnDisable();
  // The exchange clears the flag as it is read, so the page is destroyed here just when the
  // opening was cut short. A page that had finished opening stays and can come back with its
  // scene.
  if (std::exchange(m_isOpening, false)) Owner().Destroy();
}

void GameSettingManager::SaveAndLeave() { StartTask(StoreAndLeave()); }

Task GameSettingManager::StoreAndLeave() {
  auto& proxy = GetProxy<GameSettingProxy>();
  // Writes into the proxy's own record before the wait, which is why the edits hold even if
  // storing fails.
  m_gameSettingDialog->Save(*proxy.GameSetting());
  SetSystemVolume();
  // The settings apply from now on, also when the disk is too full to keep them for the next start.
  const auto stored = co_await proxy.Save();
  // There are three outcomes. Without a result the task ends here and leaves the page alone; a
  // false result shows the message and still removes the page; a true one removes it silently.
  if (!stored) co_return;
  if (!*stored) DialogBuilder::OpenNoTitleOkDialog(LocalizationManager::GetText("system_setting_manager/not_stored"));
  Owner().Destroy();
}

void GameSettingManager::SetSystemVolume() {
  ApplySystemVolumes(*SoundPlayer(), *GetProxy<SystemSettingProxy>().SystemSetting());
}

void GameSettingManager::OnClickMoveTapTimingSetting() {
  // With a scene change handed in, the click sound is left out here.
  if (!m_ChangeScene) PlaySe(SE::COM_OK);
  StartTask(SaveDecksAndMoveToTapTimingSetting());
}

Task GameSettingManager::SaveDecksAndMoveToTapTimingSetting() {
  LoadingViewHold loading = HoldLoadingView();
  // The scene is left only after this request succeeds; otherwise the player stays in the
  // settings.
  if (!co_await GetProxy<DeckProxy>().RequestDeck(GetProxy<UserProxy>().LoginInfo())) co_return;
  loading.Release();
  MoveToTapTimingSetting();
}

void GameSettingManager::MoveToTapTimingSetting() {
  // A call, not a jump: the calibration comes back to the scene that it was opened over.
  if (m_ChangeScene) return m_ChangeScene(SceneName::TapTimingSetting, true);
  FadeOutAndCallScene(SceneName::TapTimingSetting, false);
}

namespace {

const FeatureHooks::Registration HOOKS([](FeatureHooks& hooks) {
  hooks.openGameSetting = [](const FeatureHooks::Request& request, FeatureHooks::ChangeScene change) {
    GameSettingManager::CreateGameSettingDialog(request.binder, request.parent,
                                                [change, opened = request.onOpened](Ref<GameSettingManager> page) {
                                                  // Handed over before init opens the dialog, so a
                                                  // click on the calibration button finds it in place.
                                                  page->SetChangeSceneAction(change);
                                                  page->init(opened);
                                                });
  };
});

}  // namespace

}  // namespace tunora
