/*
 * Decides whether a play is automatic and whether a ticket pays for it, and keeps the play
 * button's look in step. Setup either hides the switch or initializes it with two callbacks, one
 * that redraws the balloon and button and one that takes a new ticket count. The queries read the
 * switch's state afresh on each call, and they answer false as long as it has not been
 * initialized, so they may be asked on a page that offers no auto play.
 */
#include "screens/song_select/order/order_auto_play.h"

#include "engine/graphics/image.h"
#include "proxies/music/music_select_proxy.h"
#include "records/item/auto_ticket_dto.h"
#include "records/music/music_auto_mode_dto.h"
#include "scenes/view/music_select_event.h"
#include "screens/shop/auto_ticket/auto_setting_manager.h"

namespace tunora {

DESCRIBE(OrderAutoPlay) {
  REQUIRED_FIELDS(m_autoSetting, m_AutoBalloon, m_playButtonImage, m_autoPlaySprite, m_playSprite);
}

void OrderAutoPlay::Setup(MusicSelectProxy& proxy, bool isDuringTutorial) {
  m_proxy = &proxy;
  m_AutoBalloon->SetActive(false);
  if (isDuringTutorial) {
    m_autoSetting->SetActive(false);
    // Hiding the switch is not enough: the proxy's last choice is turned off too.
    return proxy.SetLastAutoPlay(false);
  }
  const Shared<MusicAutoModeDTO>& mode = proxy.AutoMode();
  if (!mode || !mode->IsAutoModeEnable()) return m_autoSetting->SetActive(false);
  m_autoSetting->Init(proxy, AssetsBinder(), Bind(this, &Self::UpdateAutoDisplay), Bind(this, [this](int count) {
                        // The count is stored before the event goes out, so a handler that asks
                        // UseAutoTicket already gets an answer for the new count.
                        m_HaveAutoTicket = count;
                        DispatchViewEvent(MusicSelectEvent::UpdateHaveAutoTicket, count);
                      }));
  // Drawn once by hand, so the balloon and button match the switch's starting state before its
  // first change.
  UpdateAutoDisplay();
}

void OrderAutoPlay::UpdateAutoDisplay() {
  m_AutoBalloon->SetActive(IsAutoMode());
  m_playButtonImage->SetSprite(IsAutoMode() ? m_autoPlaySprite : m_playSprite);
}

bool OrderAutoPlay::IsAutoMode() const { return m_autoSetting->IsInitialized() && m_autoSetting->IsEnableAuto(); }

// Every condition must hold: auto play on, ticket use chosen, a held ticket record with its
// master, and a count above 0. With a count of 0 the answer is false even if the switch is on.
bool OrderAutoPlay::UseAutoTicket() const {
  if (!m_autoSetting->IsInitialized()) return false;
  const Shared<AutoTicketDTO>& held = m_proxy->AutoMode()->AutoTicket();
  return m_autoSetting->IsEnableAuto() && m_autoSetting->UseTicket() && held && held->ItemMaster() &&
         m_HaveAutoTicket > 0;
}

bool OrderAutoPlay::LacksTicket() const {
  return IsAutoMode() && m_autoSetting->UseTicket() && !m_autoSetting->HaveTicket();
}

void OrderAutoPlay::OpenTicketShop() { m_autoSetting->OnAutoTicketShop(false); }

void OrderAutoPlay::CheckNoticeUseTicket() { m_autoSetting->CheckNoticeUseTicket(); }

}  // namespace tunora
