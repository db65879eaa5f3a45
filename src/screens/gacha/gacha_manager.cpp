/*
 * Runs the gacha screen: shows the top page, moves between gachas, and carries a draw from the
 * course button to the result page. A press stores the course and opens a confirmation; its
 * decision sets m_isPlayingGacha and starts Draw, which asks for the draw and hands the answer to
 * StartGachaEvent for the download, the show, the user's new numbers and the result.
 * CurrentPageIndex counts into m_gachasDTO, so whoever replaces the list has to settle the index
 * as well. Waiting work runs in tasks, with holds on the loading view to cover it.
 */
#include "screens/gacha/gacha_manager.h"

#include "engine/assets/prefab.h"
#include "engine/core/time.h"
#include "foundation/device/review_controller.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/download/download_collection_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/gacha/gacha_proxy.h"
#include "proxies/item/item_proxy.h"
#include "proxies/settings/game_setting_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/gacha/gacha_card_details_dto.h"
#include "records/gacha/gacha_course_dto.h"
#include "records/gacha/gacha_dto.h"
#include "records/gacha/gacha_info_dto.h"
#include "records/gacha/gacha_kinds.h"
#include "records/gacha/gacha_result_dto.h"
#include "records/item/item_dto.h"
#include "records/item/item_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/settings/game_setting_dto.h"
#include "records/settings/system_config_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/root/root.h"
#include "scenes/view/asset_answer.h"
#include "scenes/view/scene_events.h"
#include "scenes/web_view/web_view_manager.h"
#include "screens/cards/info/card_loading_records.h"
#include "screens/gacha/gacha.h"
#include "screens/gacha/gacha_animation_manager.h"
#include "screens/gacha/gacha_card_info_dialog.h"
#include "screens/gacha/gacha_dialog.h"
#include "screens/gacha/gacha_explain.h"
#include "screens/gacha/gacha_load_records.h"
#include "screens/gacha/gacha_result.h"
#include "screens/gacha/gacha_targeting.h"
#include "screens/gacha/gacha_top_page.h"
#include "screens/shop/gems/pg_shop_manager.h"
#include "server/vo/gacha_vo.h"
#include "server/vo/system_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(GachaManager) {}

namespace {

/// Loads an SSR card's voice for the draw show. The scene keeps it until the next card's voice takes its place, or
/// until its own end: the show that asked for it may go first. A card without a draw voice has nothing to load.
Task LoadCardVoice(Ref<GachaManager> page, Shared<CardVoiceDataContainer> voice) {
  if (!page || voice->CpkName().empty()) co_return;
  // A load that cannot come holds the reveal, as the root leads away.
  if (!co_await page->RequestKeptBinder(Gacha::VOICE_BINDER_NAME, {voice->CpkName()})) co_await UntilLedAway{};
}

/// Opens the drawn cards' pictures for the show. The scene keeps them until the next draw takes their place, or until
/// its own end.
Task KeepCardPictures(Ref<GachaManager> page, std::vector<std::string> packs) {
  if (!page) co_return;
  // A load that cannot come holds the show, as the root leads away.
  if (!co_await page->RequestKeptBinder(Gacha::CARD_ANIM_BINDER_NAME, packs)) co_await UntilLedAway{};
}

}  // namespace

void GachaManager::OnEnable() {
  Super::OnEnable();
  AddEventHandlers();
}

void GachaManager::AddEventHandlers() {
  // The object can be enabled more than once. The exchange sets the flag and reads its old value
  // in one step, so the handlers are added a single time and one press does not open two dialogs.
  if (std::exchange(m_hasHandlers, true)) return;
  AddViewEventHandler(GachaEvent::ShowCardInfo, [this](const Ref<BaseView>&) { OnClickCardInfo(); });
  AddViewEventHandler(GachaEvent::ShowGachaInfo, [this](const Ref<BaseView>&) { OnClickGachaInfo(); });
  AddViewEventHandler(GachaEvent::CallEventShop, [this](const Ref<BaseView>&) { OnClickEventShop(); });
  AddViewEventHandler(GachaEvent::ShowItemListDialog, [this](const Ref<BaseView>&) { OnClickItemList(); });
  AddViewEventHandler(GachaEvent::ShowReviewPopup, [this](const Ref<BaseView>&) { OnShowReviewPopup(); });
  AddViewEventHandler(GachaEvent::ShowCardSelectDialog,
                      [this](CardMasterDTO::RarityEnum rarity, const Action<Shared<CardMasterDTO>>& callback) {
                        OnShowCardSelectDialog(rarity, callback);
                      });
}

void GachaManager::OnRefreshTopPage() {
  // The result page lies over the top page, so it has to go before the top page can be seen.
  if (m_gachaResult) m_gachaResult->Hide();
  ShowTopPage({});
}

bool GachaManager::HasActiveGachaResult() const { return m_gachaResult && m_gachaResult->IsActive(); }

void GachaManager::OnShowReviewPopup() {
  // The platform's own prompt comes first; only when it declines does the game ask itself.
  if (ReviewController::RequestReview()) return;
  // Created inactive, so that nothing is seen before Setup has run. It is not kept in a member:
  // each request makes a new popup.
  CreateComponent<GachaReviewPopup>(REVIEW_POPUP_AB_PATH, false, Bind(this, [](const Ref<GachaReviewPopup>& popup) {
                                      popup->Setup();
                                      popup->Show();
                                    }));
}

void GachaManager::GetCardInfoDialog(Action<Ref<GachaCardInfoDialog>> callback) {
  // A kept dialog answers at once, inside this call; a first request answers later, when the
  // layout has loaded. Callers must work either way, so what depends on the dialog belongs in the
  // callback. The getters below follow the same pattern.
  if (m_cardInfoDialog) return callback(m_cardInfoDialog);
  // It stays active between openings, invisible and untouchable.
  CreateComponent<GachaCardInfoDialog>(
      CARD_INFO_DIALOG_AB_PATH, true,
      Bind(this, [this, callback = std::move(callback)](const Ref<GachaCardInfoDialog>& dialog) {
        m_cardInfoDialog = dialog;
        callback(dialog);
      }));
}

// Null when there is no list or the index lies outside it: with three gachas, indices 0 to 2 give
// a record, and -1 or 3 give null. Callers have to test the result.
Shared<GachaDTO> GachaManager::CurrentPageData() const {
  if (!m_gachasDTO) return nullptr;
  const auto& list = m_gachasDTO->Gachas();
  return CurrentPageIndex >= 0 && CurrentPageIndex < static_cast<int>(list.size()) ? list[CurrentPageIndex] : nullptr;
}

std::string GachaManager::CurrentPageCode() const {
  const auto gacha = CurrentPageData();
  return gacha ? gacha->Code() : "";
}

// Zero for a gacha that is not of the ticket type, and for a ticket gacha whose ticket the player
// does not hold.
int GachaManager::TicketQuantity() const {
  const auto gacha = CurrentPageData();
  if (!gacha || gacha->gacha()->GachaType() != TICKET_TYPE) return 0;
  const auto ticket = gacha->ticketDTO();
  return ticket ? ticket->Quantity() : 0;
}

void GachaManager::Setup() {
  m_gachasDTO = GetProxy<GachaProxy>().GetGachas();
  // Recorded along with the start index, because ShowTopPage keeps the index just when the length
  // is unchanged. With five gachas and a start index of 2, the first showing finds 5 equal to 5
  // and opens page 2.
  m_lastPageLength = m_gachasDTO ? static_cast<int>(m_gachasDTO->Gachas().size()) : 0;
  CurrentPageIndex = m_gachasDTO ? m_gachasDTO->startIndex : 0;
  StartTask(StartCountDown());
}

Task GachaManager::StartCountDown() {
  const auto reset = co_await RootProxy()->RequestDailyResetSec(false);
  // Without an answer there is no base to count from, so the loop is not started.
  if (!reset) co_return;
  SetRefreshTimer((*reset)->limit_sec_by_daily_reset);
  co_await CountDownLoop();
}

// Replaces the base and leaves the counting to the loop that StartCountDown began, which picks the
// new values up in its next frame.
Task GachaManager::UpdateRefreshTimer(bool isInterruptIgnored) {
  if (const auto reset = co_await RootProxy()->RequestDailyResetSec(isInterruptIgnored)) {
    SetRefreshTimer((*reset)->limit_sec_by_daily_reset);
  }
}

// The base and the moment it was taken belong together: the time left is the base less the seconds
// since that moment. A base of 3600 read 90 seconds later gives 3510. Changing one without the
// other would make the count jump.
void GachaManager::SetRefreshTimer(int32_t seconds) {
  BaseRefreshTimer = seconds;
  TimerStartDate = Time::UnixSeconds();
  RefreshTimer = BaseRefreshTimer;
}

Task GachaManager::CountDownLoop() {
  // The flag is not cleared here, so one loop serves the manager and a second call ends at once.
  if (std::exchange(m_isCountingDown, true)) co_return;
  // The device's clock in Unix seconds, which a change to or from summer time does not move.
  RefreshTimer = BaseRefreshTimer - static_cast<int32_t>(Time::UnixSeconds() - TimerStartDate);
  while (true) {
    // At zero or below the value stands still, but the loop goes on, so a new positive base sets
    // it counting again. It may stop below zero: with a base of 10 and a frame that comes 12
    // seconds after the start, it rests at -2.
    if (RefreshTimer > 0) RefreshTimer = BaseRefreshTimer - static_cast<int32_t>(Time::UnixSeconds() - TimerStartDate);
    co_await NextFrame{};
  }
}

void GachaManager::OnApplicationPause(bool isPaused) {
  // The count rests on the device's clock, which may have been changed while the game was in the
  // background, so the return asks for the reset time again.
  if (!isPaused) StartTask(UpdateRefreshTimer(false));
}

void GachaManager::UpdatePulseGemText(const Shared<UserDTO>& user) {
  if (user && m_gachaTopPage) m_gachaTopPage->GachaExplain()->UpdatePulseGemText(*user);
}

template <class T>
Ref<T> GachaManager::Place(const Shared<Prefab>& layout, bool shouldActivate) {
  const auto component = Instantiate<T>(layout, GetObject());
  component->SetActive(shouldActivate);
  return component;
}

// The callback gets the component after its active state has been set, so whatever the callback
// shows or hides stays that way. The call itself returns before the layout is loaded.
template <class T>
void GachaManager::CreateComponent(const std::string& path, bool shouldActivate, Action<Ref<T>> onFinish) {
  AssetsBinder()->LoadAssetAsync<Prefab>(
      path, Bind(this, [this, shouldActivate, onFinish = std::move(onFinish)](const Shared<Prefab>& layout) {
        const auto component = Place<T>(layout, shouldActivate);
        if (onFinish) onFinish(component);
      }));
}

void GachaManager::GetGachaTopPage(Action<Ref<GachaTopPage>> callback) {
  if (m_gachaTopPage) return callback(m_gachaTopPage);
  CreateComponent<GachaTopPage>(TOP_PAGE_AB_PATH, true,
                                Bind(this, [this, callback = std::move(callback)](const Ref<GachaTopPage>& page) {
                                  // Stored before the callback runs, as the page's Setup leads to
                                  // methods that reach the page through this member.
                                  m_gachaTopPage = page;
                                  // Under the dialogs, whichever arrives first.
                                  page->Owner().SetAsFirstSibling();
                                  callback(page);
                                }));
}

void GachaManager::GetGachaDialog(Action<Ref<GachaDialog>> callback) {
  if (m_gachaDialog) return callback(m_gachaDialog);
  CreateComponent<GachaDialog>(DIALOG_AB_PATH, false,
                               Bind(this, [this, callback = std::move(callback)](const Ref<GachaDialog>& dialog) {
                                 m_gachaDialog = dialog;
                                 callback(dialog);
                               }));
}

void GachaManager::GetGachaSelectItemDialog(Action<Ref<GachaSelectItemDialog>> callback) {
  if (m_gachaSelectItemDialog) return callback(m_gachaSelectItemDialog);
  CreateComponent<GachaSelectItemDialog>(
      SELECT_ITEM_DIALOG_AB_PATH, false,
      Bind(this, [this, callback = std::move(callback)](const Ref<GachaSelectItemDialog>& dialog) {
        m_gachaSelectItemDialog = dialog;
        callback(dialog);
      }));
}

void GachaManager::ShowTopPage(Action<> onEnd) {
  // Held until the top page is there. A first visit has to wait for the layout, while a kept page
  // releases the hold within this call.
  const Action<> loaded = HoldLoadingView().AsCallback();
  Header()->SetLayoutPatternA("", true, Bind(this, [this] { DispatchViewEvent(SceneEvent::ReturnScene); }), [] {});
  UpdateHeader();
  m_gachasDTO = GetProxy<GachaProxy>().GetGachas();
  m_userDTO = GetProxy<UserProxy>().LoginInfo()->User();
  // Besides closing a dialog left open, these two requests load the dialogs in advance. ShowDialog
  // does not load them: it shows what it finds in the members.
  GetGachaDialog([](const Ref<GachaDialog>& dialog) {
    if (dialog->IsActiveSelf()) dialog->Hide();
  });
  GetGachaSelectItemDialog([](const Ref<GachaSelectItemDialog>& dialog) {
    if (dialog->IsActiveSelf()) dialog->Hide();
  });
  GetGachaTopPage([this, loaded, onEnd = std::move(onEnd)](const Ref<GachaTopPage>& page) {
    loaded();
    const int count = m_gachasDTO ? static_cast<int>(m_gachasDTO->Gachas().size()) : 0;
    if (count == 0) {
      // Nothing is on offer: the page stays empty, and the header's back leads out.
      page->Hide();
      DialogBuilder::OpenNoTitleOkDialog(GetText("gacha_top_page/empty"));
      if (onEnd) onEnd();
      return;
    }
    // The index is kept while the number of gachas is the same. At index 4 of 6, the loss of one
    // gacha leaves 5, and page 0 opens instead. A caller that sets CurrentPageIndex itself is
    // bound by this too.
    const int start = m_lastPageLength == count ? CurrentPageIndex : 0;
    m_lastPageLength = count;
    page->Setup(start, m_gachasDTO, count, m_userDTO, Bind(this, &GachaManager::OnClickCourseButton),
                Bind(this, &GachaManager::OnSetupTopPage), Bind(this, &GachaManager::OnChangePage), onEnd);
  });
}

// Makes a gacha the current one and sets the buttons that need no loading. An index outside the
// list is dropped without running the callback.
void GachaManager::SetupPage(int next, Action<> callback) {
  if (next < 0 || !m_gachasDTO || next >= static_cast<int>(m_gachasDTO->Gachas().size())) return;
  // Set before the callback runs, because the loading it starts finds its gacha through
  // CurrentPageData.
  CurrentPageIndex = next;
  const auto& gacha = m_gachasDTO->Gachas()[next];
  GetProxy<GachaProxy>().SetCurrentGachaCode(gacha->Code());
  m_gachaTopPage->SetActiveGachaInfoButton(gacha->gacha()->announcementID() > 0);
  m_gachaTopPage->SetActiveCardInfoButton(*gacha);
  m_gachaTopPage->SetActiveEventShopButton(gacha->gacha()->IsViewEventShopButton());
  // The list of holdings is offered as soon as one course can be paid with a second item.
  m_gachaTopPage->SetActiveItemListButton(
      std::ranges::any_of(gacha->courses(), [](const auto& course) { return course->HasSecondaryUseItem(); }));
  GetProxy<EventProxy>().SetEventData(gacha->gacha()->EventShopTargetCode());
  m_gachaTopPage->ChangePageDots(next);
  if (callback) callback();
}

// The first filling of the page, which has nothing to fade out; later moves go through
// OnChangePage.
void GachaManager::OnSetupTopPage(int next, Action<> callback) {
  SetupPage(next, Bind(this, [this, callback = std::move(callback)] { StartTask(ShowPageContents(callback)); }));
}

Task GachaManager::ShowPageContents(Action<> onShown) {
  // Shared by this task and LoadSprites, so the record lives as long as either of them holds it.
  const auto sprites = std::make_shared<PageSprites>();
  co_await LoadSprites(sprites);
  SetupPageContents(*sprites);
  if (onShown) onShown();
}

// Applies what LoadSprites gathered, once it is complete: the buttons, the explanation, the
// remaining count and the targeting frame. It takes the gacha from the current index, so it must
// run while that index still belongs to the sprites.
void GachaManager::SetupPageContents(const PageSprites& sprites) {
  const auto gacha = CurrentPageData();
  if (!gacha) return;
  m_gachaTopPage->SetupButtons(*gacha, m_userDTO, sprites.icons);
  m_gachaTopPage->GachaExplain()->Setup(*gacha, *m_userDTO, sprites.payItemIcon, TicketQuantity());
  m_gachaTopPage->SetupLeaveCount(*gacha);
  if (const auto frame = m_gachaTopPage->TargetingFrame()) {
    using enum CardMasterDTO::RarityEnum;
    const std::string group = gacha->Targeting() ? gacha->Targeting()->TargetingGroupCode() : "";
    const GachaProxy& picks = GetProxy<GachaProxy>();
    // The picks are looked up by rarity and targeting group and handed over as a pair, SSR first
    // and SR second.
    frame->Setup(gacha, IconBuilder(), {picks.LoadSelectedCard(SSR, group), picks.LoadSelectedCard(SR, group)},
                 [self = Ref<GachaManager>(this)](const std::string& key, const PackPaths& packs) {
                   return self->RequestKeptNewBinder(key, packs);
                 });
  }
}

void GachaManager::OnShowCardSelectDialog(CardMasterDTO::RarityEnum rarity, Action<Shared<CardMasterDTO>> callback) {
  const auto gacha = CurrentPageData();
  if (!gacha || !gacha->Targeting()) return;
  PlaySe(SE::COM_OK);
  // Any rarity other than SSR gets the SR candidates.
  TargetCards candidates = rarity == CardMasterDTO::RarityEnum::SSR ? gacha->Targeting()->TargetSSRCardInfo()
                                                                    : gacha->Targeting()->TargetSRCardInfo();
  // The dialog arrives later, so the gacha and its candidates are captured by value; a page change
  // in between does not alter what it offers.
  CreateComponent<GachaTargetingCardSelectDialog>(
      TARGETING_DIALOG_AB_PATH, true,
      Bind(this, [gacha, candidates, callback](const Ref<GachaTargetingCardSelectDialog>& dialog) {
        dialog->Open(gacha, candidates, callback);
      }));
}

Task GachaManager::LoadSprites(std::shared_ptr<PageSprites> into) {
  const auto gacha = CurrentPageData();
  if (!gacha) co_return;
  // Keyed by item code, so courses that share a pay item ask for one picture: a single and a
  // tenfold draw both paid with PULSE_GEM make one entry.
  std::map<std::string, std::string> paths;
  for (const auto& course : gacha->courses()) {
    if (course->UseItemMaster())
      paths.emplace(course->UseItemMasterCode(), course->UseItemMaster()->TextureName(SizeType::SIZE_M_2));
    if (course->HasSecondaryUseItem())
      paths.emplace(course->SecondaryUseItemMasterCode(),
                    course->SecondaryUseItemMaster()->TextureName(SizeType::SIZE_M_2));
  }
  // All asked for at once, and taken in the order asked.
  std::vector<std::pair<std::string, Answer<Shared<Sprite>>>> icons;
  for (const auto& [code, path] : paths) icons.emplace_back(code, AssetAnswer<Sprite>(*this, path));
  const auto logo = AssetAnswer<Sprite>(*this, gacha->gacha()->LogoTextureName());
  const auto background = AssetAnswer<Sprite>(*this, gacha->gacha()->BGTextureName());
  // The conditional yields a temporary handle, which this reference keeps alive to the end of the
  // coroutine, across the waits below.
  const auto& first = gacha->courses().empty() ? nullptr : gacha->courses().front()->UseItemMaster();
  std::optional<Answer<Shared<Sprite>>> payItemIcon;
  if (first) payItemIcon.emplace(AssetAnswer<Sprite>(*this, first->TextureName(SizeType::SIZE_M_2)));
  for (const auto& [code, icon] : icons) {
    // An icon that cannot be loaded gets no entry in the map, and the rest of the page goes on.
    if (const auto sprite = co_await icon) into->icons[code] = *sprite;
  }
  // Title and background go onto the page as soon as they come, while the icons wait in the record
  // for SetupPageContents.
  if (const auto sprite = co_await logo) m_gachaTopPage->SetTitleSprite(*sprite);
  if (const auto sprite = co_await background) m_gachaTopPage->SetBGSprite(*sprite);
  if (!payItemIcon) co_return;
  if (const auto sprite = co_await *payItemIcon) into->payItemIcon = *sprite;
}

void GachaManager::OnChangePage(int next) {
  // The old course buttons stay visible while they fade. Disabling them first keeps a press from
  // opening a dialog for the gacha being left.
  m_gachaTopPage->DisableCourseButtons();
  SetupPage(next, Bind(this, [this] {
              // A change that another overtakes goes no further: the later one sets the page up.
              m_changingPage.Stop();
              m_changingPage = StartTask(ChangePageRoutine());
            }));
}

Task GachaManager::ChangePageRoutine() {
  // The fades start first and run while the sprites load, so the change takes as long as the
  // slower of the two, not their sum.
  std::vector<Tween> fades = m_gachaTopPage->FadeOutButtons();
  fades.push_back(m_gachaTopPage->GachaExplain()->FadeOut());
  fades.push_back(m_gachaTopPage->FadeOutLeaveCount());
  if (const auto frame = m_gachaTopPage->TargetingFrame()) fades.push_back(frame->FadeOut());
  const auto sprites = std::make_shared<PageSprites>();
  co_await LoadSprites(sprites);
  // The contents change after every fade is over; otherwise text and buttons would switch while
  // still in sight.
  for (const Tween& fade : fades) co_await fade;
  SetupPageContents(*sprites);
}

void GachaManager::OnClickCourseButton(const GachaDialogSetting& setting) {
  if (m_isPlayingGacha) return;
  // Draw takes the course from here and not from the dialog, and the end of the show reads it
  // again for the bonus items. The result page's buttons come through this method as well.
  m_lastSelectedCourseDTO = setting.course;
  ShowDialog(setting);
}

void GachaManager::ShowDialog(const GachaDialogSetting& setting) {
  if (m_isPlayingGacha) return;
  const bool isSkip = GetProxy<GameSettingProxy>().GameSetting()->IsSkipPointGachaAnimation();
  const auto user = GetProxy<UserProxy>().LoginInfo()->User();
  // Checked before either confirmation, so the player is not asked about a price while a target is
  // still open. One missing pick is enough to stop here.
  if (setting.course->PickUpType() == GachaInfoDTO::PickUpTypes::TARGETING) {
    // Both targets must be picked; the frame keeps the picks with the proxy.
    const auto& proxy = GetProxy<GachaProxy>();
    const std::string& group = setting.course->TargetingGroupCode();
    if (!proxy.LoadSelectedCard(CardMasterDTO::RarityEnum::SSR, group) ||
        !proxy.LoadSelectedCard(CardMasterDTO::RarityEnum::SR, group)) {
      DialogBuilder::OpenOkDialog(GetText("gacha_targeting_unselected_dialog/header"),
                                  GetText("gacha_targeting_unselected_dialog/description"), GetText("common/close"),
                                  {});
      PlaySe(SE::COM_OK);
      return;
    }
  }
  // A second pay item decides which dialog opens. In both branches the handlers are set after
  // Setup and before Show, so the dialog appears with its contents and its buttons ready.
  if (setting.course->HasSecondaryUseItem()) {
    if (m_gachaSelectItemDialog) {
      m_gachaSelectItemDialog->Setup(user, setting, isSkip);
      m_gachaSelectItemDialog->SetClickEvents(Bind(this, &GachaManager::OnDialogDecideClick),
                                              Bind(this, &GachaManager::OnDialogCancelClick),
                                              Bind(this, &GachaManager::OnDialogPurchaseClick));
      m_gachaSelectItemDialog->Show();
    }
  } else if (m_gachaDialog) {
    m_gachaDialog->Setup(user, setting, isSkip);
    m_gachaDialog->SetClickEvents(Bind(this, &GachaManager::OnDialogDecideClick),
                                  Bind(this, &GachaManager::OnDialogCancelClick),
                                  Bind(this, &GachaManager::OnDialogPurchaseClick));
    m_gachaDialog->Show();
  }
  PlaySe(SE::COM_OK);
}

void GachaManager::HideDialogs() {
  if (m_gachaDialog && m_gachaDialog->IsActiveSelf()) m_gachaDialog->Hide();
  if (m_gachaSelectItemDialog && m_gachaSelectItemDialog->IsActiveSelf()) m_gachaSelectItemDialog->Hide();
}

// Leaves the stored course in place; without a decision it starts nothing, and the next press
// replaces it.
void GachaManager::OnDialogCancelClick() {
  HideDialogs();
  PlaySe(SE::COM_CANCEL);
}

void GachaManager::OnDialogDecideClick(const std::string& itemMasterCode, bool isSkipAnimation) {
  if (m_isPlayingGacha || !m_lastSelectedCourseDTO) return;
  // Set before the request goes: whatever happens to it, no second draw can start.
  m_isPlayingGacha = true;
  StartTask(Draw(m_lastSelectedCourseDTO, itemMasterCode, isSkipAnimation));
  PlaySe(SE::COM_OK);
}

Task GachaManager::Draw(Shared<GachaCourseDTO> course, std::string itemMasterCode, bool isSkipAnimation) {
  const LoadingViewHold drawing = HoldLoadingView();
  HideDialogs();
  auto& settings = GetProxy<GameSettingProxy>();
  // The player's choice is kept before the request goes, so it is remembered whatever the answer.
  // A failed save is ignored, since the draw does not depend on it.
  settings.GameSetting()->SetIsSkipPointGachaAnimation(isSkipAnimation);
  std::ignore = settings.Save();
  // Taken before the wait: the refresh after the draw replaces the list, and the result still
  // needs the gacha that was drawn from.
  const auto shown = CurrentPageData();
  // The request carries the skip just for a course paid with points. With the toggle on and a gem
  // course, the setting is saved as true but the request gets false.
  const auto result = co_await GetProxy<GachaProxy>().RequestDrawGacha(
      *course, itemMasterCode, GetProxy<UserProxy>().LoginInfo(), isSkipAnimation && course->IsPoint());
  if (!result) co_return;
  // The show holds the loading view from its first step, before this hold goes.
  StartTask(StartGachaEvent(shown, *result,
                            Bind(this,
                                 [this] {
                                   if (m_gachaTopPage) m_gachaTopPage->StartAnimationCallback();
                                 }),
                            Bind(this, [this] { m_isPlayingGacha = false; })));
}

void GachaManager::OnDialogPurchaseClick(const Ref<GameObject>& /*parent*/) {
  const Action<> opened = HoldLoadingView().AsCallback();
  // Climbs to the topmost object, so that the shop is attached there and not beneath this page.
  Ref<GameObject> root = GetObject();
  while (root->Parent()) root = root->Parent();
  PGShopManager::CreatePGShop(
      AssetsBinder(), root, Bind(this, [this, opened](const Ref<PGShopManager>& shop) {
        // Comes before the null test, so a shop that could not be made does not leave the loading
        // view up.
        opened();
        if (!shop) return;
        shop->SetOnPurchased(Bind(this, [this] { DispatchViewEvent(GachaEvent::OnPurchased); }));
      }));
  HideDialogs();
  PlaySe(SE::COM_OK);
}

// Copies the numbers that came with the draw into the user's record. It is called after the show,
// so the record changes once the cards have been seen. An answer without resources leaves the
// record as it was.
void GachaManager::ApplyResources(const GachaResultDTO& result) {
  const auto& resources = result.result()->resources();
  const auto& user = GetProxy<UserProxy>().LoginInfo()->User();
  if (!resources || !user) return;
  user->UpdateGrowthPoint(MakeShared<GrowthPointUpdatedVO>(GrowthPointUpdatedVO{resources->card_growth_point}));
  user->UpdatePulseGem(MakeShared<PulseGemUpdatedVO>(
      PulseGemUpdatedVO{resources->free_pulse_gem, resources->paid_pulse_gem, resources->monthly_billing}));
  user->UpdateGachaPoint(MakeShared<GachaPointUpdatedVO>(GachaPointUpdatedVO{resources->gacha_point}));
}

Task GachaManager::StartGachaEvent(Shared<GachaDTO> shown, Shared<GachaResultDTO> result, Action<> onStartAnim,
                                   Action<> onFinished) {
  // Covers the loading up to the show, which releases it through a callback once it takes over the
  // screen.
  LoadingViewHold loading = HoldLoadingView();
  // This and the codes below are taken now, while the old records are at hand; after the refresh
  // they serve to find the same gacha in the new list.
  const auto lastDraw = shown ? MakeShared<LastDrawGachaInfo>(*shown) : nullptr;
  const std::string drawnCode = shown ? shown->Code() : "";
  const std::string stepUpCode =
      shown && shown->IsStepUp() && shown->StepUp() ? shown->StepUp()->StepUpGachaMasterCode() : "";
  // The last draw's pictures are let go and unloaded before new ones are asked for, so two sets
  // need not be in memory together. The member is cleared before the wait, so nothing picks up the
  // released binder.
  if (m_cardImageBinder) {
    m_cardImageBinder->Release();
    m_cardImageBinder = nullptr;
    co_await RequestUnloadUnusedAssets();
  }
  Header()->Hide();

  const auto& login = *GetProxy<UserProxy>().LoginInfo();
  const auto cards = result->result()->CollectAddedCardDTOs(login);
  const auto characters = GachaResultCardsDTO::CollectAddedCharacterDTOs(cards);
  PackPaths packs = DownloadCollectionProxy::CollectCardAssetBundleNames(cards);
  for (auto& pack : GetProxy<DownloadCollectionProxy>().CollectChibiCharaAssetBundleNames(characters))
    packs.push_back(std::move(pack));
  std::erase(packs, "");
  Root::SetDownloadCheckRef(false);
  // A download that is cancelled or cannot come leaves the draw waiting, as the root leads away.
  if (const auto downloaded = co_await RequestDownload(packs); !downloaded || !*downloaded) {
    co_await UntilLedAway{};
  }
  Root::SetDownloadCheckRef(true);

  // The scene keeps the pictures until the next draw's take their place. A load that cannot come leaves the draw
  // waiting, as the root leads away.
  const auto& drawn = result->result()->cards();
  // Bound before the show is created, since the show's Setup takes the finished binder.
  const auto cardBinder = co_await RequestKeptNewBinder(Gacha::FULL_CARD_BINDER_NAME,
                                                        GachaCardFullDataContainer(drawn).TargetAssetBundleNames);
  if (!cardBinder) co_await UntilLedAway{};
  m_cardImageBinder = *cardBinder;

  // Stays null when none of the cards is SSR. No quotes are requested then, and the show gets the
  // card binder in this place.
  Shared<IAssetsBindable> quoteBinder;
  if (std::ranges::any_of(drawn, [](const auto& card) { return card->Rarity() == CardMasterDTO::RarityEnum::SSR; })) {
    const auto quotes =
        co_await RequestKeptNewBinder(Gacha::QUOTE_BINDER_NAME, GachaQuoteDataContainer(drawn).TargetAssetBundleNames);
    if (!quotes) co_await UntilLedAway{};
    quoteBinder = *quotes;
  }

  // The pages make way once the downloads and pictures are in, so a draw that is held up above
  // leaves them as they were.
  if (m_gachaTopPage) m_gachaTopPage->Hide();
  if (m_gachaResult) m_gachaResult->Hide();
  if (onStartAnim) onStartAnim();
  SoundPlayer()->StopBgm(1);
  co_await NextFrame{};

  const auto showLayout = co_await AssetAnswer<Prefab>(*this, ANIMATION_AB_PATH);
  if (!showLayout) co_return;
  const Ref<GachaAnimationManager> show = Place<GachaAnimationManager>(*showLayout, true);
  // The loading hold is captured by reference. That works because this coroutine waits for the
  // show's end and destroys it below, so its frame outlives the callback. The other two callbacks
  // hold the page by value, as the tasks they start may run on after the show.
  show->Setup(
      nullptr, m_cardImageBinder, quoteBinder ? quoteBinder : m_cardImageBinder, result,
      [&loading] { loading.Release(); }, {},
      [self = Ref<GachaManager>(this)](Shared<CardVoiceDataContainer> voice) {
        return LoadCardVoice(self, std::move(voice));
      },
      [self = Ref<GachaManager>(this)](std::vector<std::string> packs) {
        return KeepCardPictures(self, std::move(packs));
      });
  // It ends at the player's tap after the last card, or at a skip to the result.
  co_await Until{[show] { return show && show->IsEnded(); }};
  // The first hold went when the show began, so a second one covers the refresh and the loading of
  // the result page.
  const LoadingViewHold afterShow = HoldLoadingView();
  show->Owner().Destroy();

  // Comes before UpdateHeader, so the header is filled in after the draw's numbers have reached
  // the user's record.
  ApplyResources(*result);
  Header()->Show();
  UpdateHeader();
  // Asked for after the show's object has been destroyed, so that what it alone was using can go
  // too.
  co_await RequestUnloadUnusedAssets();

  const auto& course = m_lastSelectedCourseDTO;
  // The bonus icons are fetched ahead of the result page, which is given the same items.
  if (course && course->IsGainItemCourse()) co_await LoadOmakeItemIcons(course->OmakeDTOs());

  // Clears m_isPlayingGacha. While it is set, OnClickCourseButton ignores presses, so the result
  // page's own course buttons would do nothing.
  if (onFinished) onFinished();
  co_await RefreshGachas();
  co_await UpdateRefreshTimer(true);

  // The drawn gacha again, or the next step of a step-up under its new code, or else the first.
  m_gachasDTO = GetProxy<GachaProxy>().GetGachas();
  const auto& list = m_gachasDTO->Gachas();
  auto found = std::ranges::find(list, drawnCode, &GachaDTO::Code);
  if (found == list.end() && !stepUpCode.empty()) {
    found = std::ranges::find_if(list, [&stepUpCode](const Shared<GachaDTO>& gacha) {
      return gacha->StepUp() && gacha->StepUp()->StepUpGachaMasterCode() == stepUpCode;
    });
  }
  // The distance from the start of the list is the page index: a match in the third entry gives 2.
  CurrentPageIndex = found == list.end() ? 0 : static_cast<int>(found - list.begin());
  // Without the gacha that was drawn from there is nothing to build a result on, so the top page
  // comes back instead.
  if (!lastDraw) {
    ShowTopPage({});
    co_return;
  }
  // Has to follow the refresh, as it compares the drawn gacha with the new list. NewGachaIndex,
  // read when the result closes, belongs to that list.
  lastDraw->CheckByNewGachas(*m_gachasDTO);

  if (!m_gachaResult) {
    const auto resultLayout = co_await AssetAnswer<Prefab>(*this, RESULT_PAGE_AB_PATH);
    if (!resultLayout) co_return;
    // Built at the first draw and kept for later ones, each of which hides it before its show and
    // sets it up again here.
    m_gachaResult = Place<GachaResult>(*resultLayout, true);
    // Over the top page, under the dialogs.
    m_gachaResult->Owner().SetSiblingIndex(m_gachaTopPage ? m_gachaTopPage->Owner().SiblingIndex() + 1 : 0);
    m_gachaResult->Hide();
  }
  std::vector<Shared<GachaOmakeDTO>> omakes;
  // Left empty for a course that gives no bonus items.
  if (course && course->IsGainItemCourse()) omakes = course->OmakeDTOs();
  m_gachaResult->Setup(lastDraw, m_userDTO, omakes, result->result()->cards(), IconBuilder(),
                       result->result()->isReview(), Bind(this, &GachaManager::OnClickCourseButton),
                       Bind(this, [this, lastDraw] {
                         if (m_gachaResult) m_gachaResult->Hide();
                         // A negative index becomes 0, so -1 opens the first page instead of
                         // pointing outside the list.
                         CurrentPageIndex = std::max(0, lastDraw->NewGachaIndex);
                         ShowTopPage({});
                       }));
}

Task GachaManager::LoadOmakeItemIcons(std::vector<Shared<GachaOmakeDTO>> omakes) {
  PackPaths packs;
  for (const auto& omake : omakes) {
    // A bonus item without a reward record has no picture to name and is left out.
    if (omake->Reward()) packs.push_back(omake->Reward()->AssetName());
  }
  const LoadingViewHold loading = HoldLoadingView();
  co_await RequestPreload(std::move(packs));
}

Task GachaManager::RefreshGachas() {
  const LoadingViewHold loading = HoldLoadingView();
  // Refused: the root has told the player, and the draw goes no further.
  const auto tickets = co_await GetProxy<ItemProxy>().RequestItems(ItemMasterDTO::Categories::GACHA_TICKET, true);
  // The tickets come first because the request for the gachas takes them as input. If they are
  // refused, the second request is not sent.
  if (!tickets || !co_await GetProxy<GachaProxy>().RequestGachas(*tickets, true)) co_await UntilLedAway{};
  // The new list may hold gachas that were not there before, so their packs are loaded before a
  // page shows them.
  co_await RequestPreload(Gacha::CollectAssetBundleNames(GetProxy<GachaProxy>().GetGachas().Get()));
}

void GachaManager::OnClickGachaInfo() {
  PlaySe(SE::COM_OK);
  const auto gacha = CurrentPageData();
  if (!gacha) return;
  const std::string url = RootProxy()->SystemConfig()->GetAnnouncementsDetailUrl(gacha->gacha()->announcementID());
  // The hold travels on with the web view, which gets it as a callback; it is not released here.
  const Action<> opened = HoldLoadingView().AsCallback();
  WebViewManager::Create(AssetsBinder(), GetObject(), Bind(this, [opened, url](const Ref<WebViewManager>& manager) {
                           manager->OpenWebViewDialog(GetText("gacha_manager/popup_title"), url, opened);
                         }));
}

void GachaManager::OnClickCardInfo() {
  if (const auto gacha = CurrentPageData()) StartTask(OpenCardInfo(gacha));
}

// Holds the gacha by its own handle, so the dialog shows the details that were asked for even if
// the page has moved on by the time they arrive.
Task GachaManager::OpenCardInfo(Shared<GachaDTO> gacha) {
  const Action<> loaded = HoldLoadingView().AsCallback();
  const auto details = co_await GetProxy<GachaProxy>().RequestGachaCardDetail(gacha);
  if (!details) co_return;
  // Flattens rarities, groups and cards into one list for the node lookup. A card that stands in
  // two groups is in it twice.
  std::vector<Shared<CardMasterDTO>> cards;
  for (const auto& rarity : (*details)->Detail()) {
    for (const auto& group : rarity->infoDTO()) {
      for (const auto& card : group->CardMasters()) cards.push_back(card);
    }
  }
  PlaySe(SE::COM_OK);
  // The dialog may come at once or after a load, so details, nodes and the loading hold are
  // captured by value.
  GetCardInfoDialog(Bind(this, [this, gacha, details = *details,
                                nodes = GetProxy<GachaProxy>().CreateCardNodeMasterDic(cards),
                                loaded](const Ref<GachaCardInfoDialog>& dialog) {
    Header()->Hide();
    // Started on the dialog and not on the manager, so the task belongs to the object it fills.
    dialog->StartTask(dialog->Setup(*this, gacha->HasGuaranteedRarity(), gacha->IsTargeting(), details, nodes, loaded));
  }));
}

void GachaManager::OnClickEventShop() {
  FadeOutAndCallScene(SceneName::EventSubPage, false);
  PlaySe(SE::COM_OK);
}

void GachaManager::OnClickItemList() {
  const auto gacha = CurrentPageData();
  if (!gacha) return;
  // A copy of the list, since the dialog is loaded anew and opens later; it shows the courses of
  // the page that was current at the press.
  const auto courses = gacha->courses();
  CreateComponent<GachaItemListDialog>(
      ITEM_LIST_DIALOG_AB_PATH, true,
      Bind(this, [this, courses](const Ref<GachaItemListDialog>& dialog) { dialog->Open(courses, m_userDTO); }));
  PlaySe(SE::COM_OK);
}

}  // namespace tunora
