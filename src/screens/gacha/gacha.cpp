#include "screens/gacha/gacha.h"

#include "engine/core/time.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/gacha/gacha_proxy.h"
#include "proxies/item/item_proxy.h"
#include "proxies/settings/system_setting_proxy.h"
#include "proxies/tracking/event_tracker.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/gacha/gacha_course_dto.h"
#include "records/gacha/gacha_dto.h"
#include "records/gacha/gacha_info_dto.h"
#include "records/gacha/gacha_kinds.h"
#include "records/home/banner_dto.h"
#include "records/item/item_master_dto.h"
#include "records/settings/system_config_dto.h"
#include "records/settings/system_setting_dto.h"
#include "records/user/login_dto.h"
#include "scenes/view/scene_events.h"
#include "scenes/web_view/outside_page.h"
#include "screens/cards/info/card_loading_records.h"
#include "screens/gacha/gacha_event.h"
#include "screens/gacha/gacha_load_records.h"
#include "screens/gacha/gacha_manager.h"

namespace tunora {
namespace {

using Rarity = CardMasterDTO::RarityEnum;

void AddOnce(std::vector<std::string>& packs, const std::string& pack) {
  if (!pack.empty() && std::ranges::find(packs, pack) == packs.end()) packs.push_back(pack);
}

}  // namespace

DESCRIBE(Gacha) {}

std::vector<std::string> Gacha::CollectAssetBundleNames(const GachasDTO* gachas) {
  if (!gachas) return {};
  std::vector<std::string> packs{COMMON_PACK};
  for (const auto& gacha : gachas->Gachas()) {
    if (gacha->gacha()->NeedLoadAssetBundle()) AddOnce(packs, gacha->gacha()->AssetBundleName());
    const auto& courses = gacha->courses();
    if (!courses.empty() && courses.front()->UseItemMaster())
      AddOnce(packs, courses.front()->UseItemMaster()->AssetBundleName());
    for (const auto& course : courses) {
      if (course->HasSecondaryUseItem()) AddOnce(packs, course->SecondaryUseItemMaster()->AssetBundleName());
    }
    if (gacha->IsTermPickUp() && gacha->TermPickUp()) {
      for (const auto& card : gacha->TermPickUp()->GetGachaTopPagePlacingCards()) {
        AddOnce(packs, card->TargetAsserBundleName());
      }
    }
  }
  return packs;
}

Task Gacha::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  m_loadedAt = Time::Game();
  co_await Super::Prepare();

  const auto tickets = GetProxy<ItemProxy>().RequestItems(ItemMasterDTO::Categories::GACHA_TICKET);
  std::string focus;
  if (const auto banner = ReceiveSceneParams<Shared<BannerDTO>>();
      banner && *banner && !(*banner)->LinkParam().empty()) {
    focus = (*banner)->LinkParam();
  } else if (PrevSceneName() == SceneName::EventSubPage) {
    focus = GetProxy<GachaProxy>().CurrentGachaCode();
  }
  GetProxy<GachaProxy>().SetBannerGachaCode(focus);
  // Refused: the root has told the player and leads to the title; the gacha does not come in without its pages.
  const auto held = co_await tickets;
  if (!held) co_await UntilLedAway{};

  if (!co_await GetProxy<GachaProxy>().RequestGachas(*held, false)) co_await UntilLedAway{};
  co_await RequestPreload(CollectAssetBundleNames(GetProxy<GachaProxy>().GetGachas().Get()));
  m_page = co_await RequestChangePage<GachaManager>(GACHA_MANAGER_PREFAB_PATH, true);
}

void Gacha::SceneIn() {
  Super::SceneIn();
  if (std::exchange(m_isFirstSceneIn, false)) {
    // In place before the top page, whose template may already be loaded, raises its first event.
    AddEventHandlers();
    m_page->Setup();
    m_page->StartPage(Bind(this, [this] { FadeIn(); }));
    ShowHeader("", Bind(this, &Gacha::OnBack));
    HideBg();
    return;
  }
  m_page->HasActiveGachaResult() ? SetGachaResultHeader() : SetDefaultHeader();
}

void Gacha::SetDefaultHeader() {
  Header()->SetLayoutPatternA("", true, Bind(this, &Gacha::OnBack), [] {});
  UpdateHeader();
}

void Gacha::SetGachaResultHeader() {
  Header()->SetLayoutPatternA("", true, Bind(this, [this] { m_page->OnRefreshTopPage(); }), [] {});
  UpdateHeader();
}

void Gacha::SceneOut() {
  Super::SceneOut();
  EventTracker::Send(EventTypes::ExitGacha, static_cast<float>(Time::Game() - m_loadedAt));
}

void Gacha::OnPurchased() {
  if (const auto& login = GetProxy<UserProxy>().LoginInfo()) m_page->UpdatePulseGemText(login->User());
}

void Gacha::OnBack() { FadeOutAndGoBack(); }

void Gacha::AddEventHandlers() {
  AddViewEventHandler(GachaEvent::PlayVoice,
                      [this](const Shared<CardVoiceDataContainer>& record) { StartTask(PlayCardVoice(record)); });
  AddViewEventHandler(GachaEvent::ShowHeader, &Gacha::ShowHeaderEvent);
  AddViewEventHandler(GachaEvent::HeaderOnBack, [this](const Ref<BaseView>&) { OnBack(); });
  AddViewEventHandler(SceneEvent::ReturnScene, [this](const Ref<BaseView>&) { OnBack(); });
  AddViewEventHandler(GachaEvent::DecideReview, [this](const Ref<BaseView>&) { StartTask(DecideReview()); });
  AddViewEventHandler(GachaEvent::CancelReview, [this](const Ref<BaseView>&) { StartTask(CancelReview()); });
  AddViewEventHandler(GachaEvent::OnPurchased, [this](const Ref<BaseView>&) { OnPurchased(); });
  AddViewEventHandler(GachaEvent::SaveSelectedCard,
                      [this](Rarity rarity, const std::string& groupCode, const std::string& cardCode) {
                        GetProxy<GachaProxy>().SaveSelectedCard(rarity, groupCode, cardCode);
                      });
}

void Gacha::ShowHeaderEvent(bool isShow) {
  if (!Header()) return;
  isShow ? Header()->Show() : Header()->Hide();
}

Task Gacha::PlayCardVoice(Shared<CardVoiceDataContainer> record) {
  const Ref<GameAudioManager> sound = SoundPlayer();
  const float volume = GetProxy<SystemSettingProxy>().SystemSetting()->BgmVolume();
  // The music steps back while the card speaks, and comes back once it has.
  sound->SetBgmVolume(volume * VOICE_BGM_RATE);
  // A voice that another takes the place of leaves the music and the show to the card that spoke next.
  if (!record->VoiceCode.empty() && !record->VoiceCue.empty() &&
      !co_await RequestPlayVoice(record->VoiceCode, record->VoiceCue))
    co_return;
  for (float elapsed = 0; elapsed < VOICE_BGM_FADE_SECONDS; elapsed += Time::Delta()) {
    sound->SetBgmVolume(volume * (VOICE_BGM_RATE + (1 - VOICE_BGM_RATE) * elapsed / VOICE_BGM_FADE_SECONDS));
    co_await NextFrame{};
  }
  sound->SetBgmVolume(volume);
  if (record->EndPlayVoice) record->EndPlayVoice();
}

Task Gacha::DecideReview() {
  LoadingViewHold loading = HoldLoadingView();
  // The answer is not waited for beyond a second: the review page opens either way.
  const auto posted = GetProxy<GachaProxy>().RequestPostReview(1);
  co_await Seconds{1};
  loading.Release();
  GoToReview();
}

Task Gacha::CancelReview() { co_await GetProxy<GachaProxy>().RequestPostReview(0); }

void Gacha::GoToReview() {
  const std::string& url = RootProxy()->SystemConfig()->ReviewUrl();
  if (!url.empty()) OpenOutsidePage(url);
}

}  // namespace tunora
