/*
 * Runs the song shop page: it hands the products to the list, answers the view events of the list
 * and the purchase check, plays intros and sends purchases. Init fills the list and adds the
 * handlers, which start the longer work as tasks. m_MusicShopListItem holds the entry last tapped
 * and not yet forgotten; the tap handler and the callback of a loaded intro both decide by it. A
 * purchase goes from BuyMusic to OnBought, which writes the new funds to the shared user before
 * the header, the result popup and the list are brought up to date.
 */
#include "screens/song_select/shop/music_shop_manager.h"

#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/sound_names.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/shop/game_shop_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/shop/game_shop_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/control/scene_base.h"
#include "scenes/paging/slide.h"
#include "screens/shop/gems/pg_shop_manager.h"
#include "screens/song_select/shop/music_shop_list.h"
#include "server/load/load_proxy.h"
#include "server/vo/shop_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {
namespace {

constexpr float MUSIC_FADE_SECONDS = 0.5f;

}  // namespace

DESCRIBE(MusicShopManager) { REQUIRED_FIELDS(m_MusicShopList, m_MusicShopPurchaseCheck, m_slider); }

void MusicShopManager::OnStart() { m_slider->onRightIn(); }

void MusicShopManager::SlideOut() { m_slider->onRightOut(); }

Task MusicShopManager::Init(std::vector<Shared<GameShopListDTO>> products) {
  m_GameShopListDTOs = std::move(products);
  // An empty shop says that there is nothing to buy, and needs no handlers.
  if (m_GameShopListDTOs.empty()) co_return m_MusicShopList->CheckMusicShopList();
  // The list is awaited before the handlers are added, so none of them runs while it is still
  // being filled.
  co_await m_MusicShopList->Init(m_GameShopListDTOs);
  m_MusicShopPurchaseCheck->Init();

  using Check = MusicShopPurchaseCheck;
  AddViewEventHandler(OpenPurchaseCheck, &Self::OpenPurchaseCheckPopup);
  AddViewEventHandler(Check::BuyMusicEvent, [this](const GameShopBuyVO& purchase) { StartTask(BuyMusic(purchase)); });
  AddViewEventHandler(Check::Go2MusicSelectMenuEvent, &Self::Go2MusicSelect);
  AddViewEventHandler(PlayMusicIntro, &Self::OnPlayMusic);
  AddViewEventHandler(FinishedMusicIntro, &Self::StopIntro);
  AddViewEventHandler(Check::OpenPulseGemShopEvent, [this](Action<Shared<UserDTO>> onPurchased, Action<> onClosed) {
    StartTask(ShowPulseGemShop(std::move(onPurchased), std::move(onClosed)));
  });
}

void MusicShopManager::OpenPurchaseCheckPopup(MusicShopPurchaseCheck::BuyType type,
                                              const Shared<ShopProductMasterDTO>& product) {
  PlaySe(SE::COM_OK_S);
  m_MusicShopPurchaseCheck->OpenCheckPopup(*GetProxy<UserProxy>().LoginInfo()->User(), type, product);
}

// The purchase comes by value because the coroutine goes on after the event that carried it has
// returned.
Task MusicShopManager::BuyMusic(GameShopBuyVO purchase) {
  // The intro ends even if the purchase then fails: the scene's music is asked for before the
  // request is sent.
  StopIntro();
  GameShopBuysVO order;
  order.purchases.push_back(MakeShared<GameShopBuyVO>(purchase));
  const LoadingViewHold loading = HoldLoadingView();
  const auto bought = co_await GetProxy<GameShopProxy>().RequestBuyShop(order);
  // A null answer, or one with an error text, leaves the funds, the header and the list as they
  // were.
  if (bought && bought->error.empty()) OnBought(purchase.shop_product_master_code, bought->shop);
}

void MusicShopManager::OnBought(const std::string& code, const Shared<GameShopDTO>& answer) {
  const UserParamVO& funds = *answer->UserPram();
  UserDTO& user = *GetProxy<UserProxy>().LoginInfo()->User();
  user.UpdateSolbriteCoin(funds.solbrite_coin);
  user.UpdateGold(funds.gold);
  user.UpdatePulseGem(MakeShared<PulseGemUpdatedVO>(PulseGemUpdatedVO{
      .free_pulse_gem = funds.free_pulse_gem,
      .paid_pulse_gem = funds.paid_pulse_gem,
      .monthly_billing = funds.monthly_billing,
  }));
  UpdateHeader();
  m_MusicShopPurchaseCheck->OpenResultPopup(*answer);
  const Shared<ShopProductMasterDTO> bought = BoughtProduct(*answer, code);
  // The code of the product found in the answer goes first; the requested code stands in when none
  // is found.
  m_MusicShopList->UpdateListItemData(bought ? bought->Code() : code);
}

void MusicShopManager::Go2MusicSelect(const std::string& code) {
  GetProxy<MusicSelectProxy>().PushSelectedMusic(code);
  m_MusicShopPurchaseCheck->ClosePopup();
  StartTask(ChangeToMusicSelectAfterFade());
}

Task MusicShopManager::ChangeToMusicSelectAfterFade() {
  // If the fade answers false the player stays here, though the song is already pushed to the
  // proxy and the popup told to close.
  if (co_await RequestFadeOut()) CangeScene(SceneName::MusicSelect, false);
}

void MusicShopManager::PlaySceneMusic() {
  const auto scene = GetComponentInParent<SceneBase>();
  SoundPlayer()->PlayBgm(scene ? scene->GetBgmCode() : "", MUSIC_FADE_SECONDS, true);
}

// Returns at once when no entry is held, so StopIntro may call it whether or not an intro was
// started.
void MusicShopManager::ForgetPlaying() {
  if (!m_MusicShopListItem) return;
  m_MusicShopListItem->SetPlayingMusic(false);
  m_MusicShopListItem->UpdateIcons();
  m_MusicShopListItem->CancelButtonAnimation();
  m_MusicShopListItem = nullptr;
}

void MusicShopManager::OnPlayMusic(const Ref<MusicShopListItem>& item) {
  if (!m_MusicShopListItem) {
    m_MusicShopListItem = item;
    if (item->SongName().empty()) return;
    if (item->IsPlayingMusic()) return PlayIntro(item);
    return SoundPlayer()->StopBgm(MUSIC_FADE_SECONDS);
  }
  // A second tap on the held entry is a stop: the scene's music returns, and an intro still
  // loading is dropped by the check in PlayIntro.
  if (m_MusicShopListItem == item) {
    PlaySceneMusic();
    return ForgetPlaying();
  }
  // The old entry loses its flag, icons and bar before the new one starts, so two entries are not
  // marked at once.
  ForgetPlaying();
  PlayIntro(item);
  m_MusicShopListItem = item;
}

void MusicShopManager::PlayIntro(const Ref<MusicShopListItem>& item) {
  const std::string songName = item->SongName();
  const std::string pack = Song::GetIntroCpkName(songName);
  const bool mustDownload = GetProxy<LoadProxy>().NeedsToDownload(pack);
  // The hold lives in a member because this method returns before the pack has arrived. A pack
  // already on the device loads without a loading view.
  if (mustDownload) m_introLoading = HoldLoadingView();
  PreloadWithNewBinder({pack}, Bind(this, [=, this](const Shared<IAssetsBindable>& binder) {
                         if (mustDownload) m_introLoading.Release();
                         // The player may have moved on while the pack loaded. If A is tapped and
                         // then B, the answer for A finds B held, gives its binder back and plays
                         // nothing.
                         if (m_MusicShopListItem != item || !item->IsPlayingMusic()) return binder->Release();
                         SoundPlayer()->PlayIntro(songName, binder, false);
                         // The length is asked for after PlayIntro, so the bar runs for the intro
                         // just started and not for the music before it.
                         item->PlayButtonAnimation(SoundPlayer()->GetTotalSeconds());
                       }));
}

void MusicShopManager::StopIntro() {
  PlaySceneMusic();
  ForgetPlaying();
}

Task MusicShopManager::ShowPulseGemShop(Action<Shared<UserDTO>> onPurchased, Action<> onClosed) {
  LoadingViewHold loading = HoldLoadingView();
  // The purchase check has to close before the gem shop is made; if it answers false, no shop
  // opens and the loading hold ends with the coroutine.
  if (!co_await m_MusicShopPurchaseCheck->RequestCloseAndHide()) co_return;
  PGShopManager::CreatePGShop(AssetsBinder(), Owner().Parent(), [&](const Ref<PGShopManager>& shop) {
    shop->SetOnPurchased(Bind(this, [this, onPurchased] {
      if (onPurchased) onPurchased(GetProxy<UserProxy>().LoginInfo()->User());
    }));
    shop->SetPGShopClosedCallback(std::move(onClosed));
    loading.Release();
  });
}

}  // namespace tunora
