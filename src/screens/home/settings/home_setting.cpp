/*
 * Runs the scene around the home settings page: it loads the data and asset packs, opens the page
 * and plays the music that the page asks for. Both ways out, the back button and the global menu,
 * go through the page's onReturn with an event of their own, and the scene leaves only when that
 * event comes back.
 */
#include "screens/home/settings/home_setting.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/home/home_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/home/home_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "screens/home/settings/home_setting_manager.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

constexpr float BGM_FADE_SECONDS = 0.5f;

// Gathers the packs for what the page draws first. An empty slot adds none, and one pack name
// serves the thumbnails of all backgrounds.
PackPaths PacksOf(const HomeDTO& home) {
  PackPaths packs;
  for (const Shared<CharacterDTO>& character : {home.Character1(), home.Character2()}) {
    if (!character) continue;
    packs.push_back(character->CharacterMaster()->CharacterCardAssetBundleName());
    packs.push_back(character->CostumeMaster()->IconAssetBundlelName());
  }
  packs.push_back(BgImageMasterDTO::ThumbnailAssetBundlelName());
  return packs;
}

}  // namespace

DESCRIBE(HomeSetting) {}

void HomeSetting::OnStart() {
  Super::OnStart();
  AddViewEventHandler(CloseEvent, &HomeSetting::ReturnButton);
  AddViewEventHandler(GlobalMenuJumpEvent, [this] { Utils::CallCopy(m_GlobalJump); });
  AddViewEventHandler(ChangeBgmEvent, &HomeSetting::ChangeBgm);
  AddViewEventHandler(RestoreBgmEvent, &HomeSetting::RestoreBgm);
  AddViewEventHandler(UpdateBgmCodeEvent, &HomeSetting::UpdateBgmCode);
}

Task HomeSetting::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  const Ref<HomeProxy> proxy = &GetProxy<HomeProxy>();
  if (!proxy->Home()) {
    if (!co_await proxy->RequestHomeSetting()) co_return;
    proxy->Home()->UpdateHomeSettings(*GetProxy<UserProxy>().LoginInfo(), GetProxy<MasterProxy>());
  }
  const Shared<HomeDTO> home = proxy->Home();
  // Gives RestoreBgm the current background's music to go back to.
  SetBgmCode(home->BgImage()->BgmFileName());
  // Must finish before SetData below, which draws the icons and the thumbnail at once.
  co_await RequestPreload(PacksOf(*home));
  m_Page = co_await RequestChangePage<HomeSettingManager>(PrefabName, true);
  m_Page->SetData(home);
}

void HomeSetting::SceneIn() {
  Super::SceneIn();
  ShowBg();
  ShowHeader(LocalizationManager::GetText("home_setting/header"), Bind(this, &HomeSetting::OnBack));
}

void HomeSetting::OnBack() { m_Page->onReturn(CloseEvent); }

void HomeSetting::OnChangeSceneByMenu(Action<> onFinish) {
  // Stored first, since onReturn raises the event straight away when nothing has changed.
  m_GlobalJump = std::move(onFinish);
  m_Page->onReturn(GlobalMenuJumpEvent);
}

void HomeSetting::ReturnButton() { FadeOutAndGoBack(); }

// Leaves the stored code alone, so RestoreBgm can undo it; UpdateBgmCode is what makes a new track
// the one to return to.
void HomeSetting::ChangeBgm(const std::string& name) { SoundPlayer()->PlayBgm(name, BGM_FADE_SECONDS); }

}  // namespace tunora
