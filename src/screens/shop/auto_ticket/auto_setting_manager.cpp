/*
 * Drives the on/off switch for auto play and the count beside it, which shows either free plays or
 * tickets. Init must run first: it stores the proxy and callbacks that the other methods use, and
 * picks the free or the ticket layout. A turn of the switch is written to the proxy and then
 * reported to the page. An exchange in the ticket shop comes back through a callback that updates
 * the count here and passes it on.
 */
#include "screens/shop/auto_ticket/auto_setting_manager.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/music/music_select_proxy.h"
#include "records/item/auto_ticket_dto.h"
#include "records/music/music_auto_mode_dto.h"
#include "screens/shop/auto_ticket/auto_ticket_manager.h"

namespace tunora {
namespace {

constexpr char ON_TOGGLE[] = "On";
constexpr engine::Color ON_OUTLINE{0.85f, 0.011f, 0.36f, 1};
constexpr engine::Color OFF_TEXT{0.2f, 0.2f, 0.2f, 1};
constexpr engine::Color WHITE{1, 1, 1, 1};

bool IsOnToggle(const Toggle& toggle) { return toggle.Owner().Name() == ON_TOGGLE; }

}  // namespace

DESCRIBE(AutoSettingManager) {
  REQUIRED_FIELDS(m_TicketImage, m_ExchangeButton, m_AutoCount, m_AutoSwitch, m_NoticeUseTicket, m_dailyFrame,
                  m_ticketFrame);
  ACTIONS(OnExchange);
}

void AutoSettingManager::Init(MusicSelectProxy& proxy, Shared<IAssetsBinder> assetsBinder, Action<> onSwitch,
                              Action<int> onTicketCount) {
  m_SelectProxy = &proxy;
  const MusicAutoModeDTO& mode = *proxy.AutoMode();
  // The player's last choice counts only while the mode itself allows auto play.
  m_isEnableAuto = proxy.ShouldLastAutoPlay() && mode.IsAutoModeEnable();
  m_onSwitch = std::move(onSwitch);
  for (const Ref<Toggle>& toggle : m_AutoSwitch->Toggles()) {
    // Comparing the two flags sets both kinds of toggle: with auto off, the "On" toggle gets false
    // == false... so it is read as true only for the other one, and "On" stays off. No
    // notification goes out, so setting up does not count as a choice by the player.
    toggle->SetIsOnWithoutNotify(IsOnToggle(*toggle) == m_isEnableAuto);
    if (IsOnToggle(*toggle)) m_onTextObj = toggle->Owner().GetComponentInChildren<Text>();
    toggle->OnValueChanged().Add(this, &AutoSettingManager::OnToggle);
  }
  // Has to follow the loop, which finds the label that is coloured here.
  UpdateFontColor();

  m_AssetsBinder = std::move(assetsBinder);
  m_OnPurchasedTicketCallback = std::move(onTicketCount);
  // With 1 free play left the daily frame is shown; with 0 the ticket frame and the exchange
  // button are.
  m_useTicket = mode.RemainCount() < 1;
  m_TicketImage->SetActive(m_useTicket);
  m_ExchangeButton->SetActive(m_useTicket);
  m_ticketFrame->SetActive(m_useTicket);
  m_dailyFrame->SetActive(!m_useTicket);
  if (m_useTicket) {
    // A mode without a ticket record counts as 0 tickets.
    ShowTickets(mode.AutoTicket() ? mode.AutoTicket()->Quantity() : 0);
  } else {
    m_AutoCount->SetText(LocalizationManager::GetText("order_page/auto_count", mode.RemainCount()));
  }
  m_isInitialized = true;
}

void AutoSettingManager::ShowTickets(int count) {
  m_haveTicket = count > 0;
  m_AutoCount->SetText(LocalizationManager::GetText("order_page/insufficient_auto_count", count));
}

void AutoSettingManager::OnToggle(bool isOn) {
  // The toggle that goes off is ignored, so a turn of the switch is handled once, by the toggle
  // that comes on.
  if (!isOn) return;
  const Ref<Toggle> chosen = m_AutoSwitch->ActiveToggle();
  const bool isAuto = chosen && IsOnToggle(*chosen);
  // Choosing the side that is already set makes no sound and no report.
  if (isAuto == m_isEnableAuto) return;
  PlaySe(SE::COM_OK_S);
  m_isEnableAuto = isAuto;
  UpdateFontColor();
  m_SelectProxy->SetLastAutoPlay(isAuto);
  if (m_onSwitch) m_onSwitch();
}

void AutoSettingManager::UpdateFontColor() {
  if (!m_onTextObj) return;
  m_onTextObj->SetColor(m_isEnableAuto ? WHITE : OFF_TEXT);
  m_onTextObj->SetOutlineColor(m_isEnableAuto ? ON_OUTLINE : WHITE);
}

void AutoSettingManager::CheckNoticeUseTicket(Action<> closed) {
  // The initialized check comes first because m_SelectProxy is null until Init has run.
  if (!m_isInitialized || m_SelectProxy->NoticeUseTicket() || !m_NoticeUseTicket || !m_useTicket) return;
  m_NoticeUseTicket->SetCancelCallback(
      Bind(this, [this, closed = std::move(closed)] { m_NoticeUseTicket->CloseAndHide(closed); }));
  m_NoticeUseTicket->ShowAndOpen();
  m_SelectProxy->SetNoticeUseTicket(true);
}

void AutoSettingManager::OnAutoTicketShop(bool playsSound) {
  if (playsSound) PlaySe(SE::COM_OK);
  // Keeps the loading view up until the shop page has been created.
  const Action<> opened = HoldLoadingView().AsCallback();
  // Climbs to the topmost object, so that the shop is not a child of this small view.
  Ref<GameObject> root = GetObject();
  while (root->Parent()) root = root->Parent();
  AutoTicketManager::Create(m_AssetsBinder, root, Bind(this, [this, opened](const Ref<AutoTicketManager>& shop) {
                              opened();
                              shop->SetExchangedCallback(Bind(this, [this](int count) {
                                ShowTickets(count);
                                if (m_OnPurchasedTicketCallback) m_OnPurchasedTicketCallback(count);
                              }));
                            }));
}

}  // namespace tunora
