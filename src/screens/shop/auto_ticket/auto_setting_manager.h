#pragma once

#include "engine/text/text.h"
#include "engine/widgets/toggle.h"
#include "scenes/dialog/base_dialog.h"

namespace tunora {

class MusicSelectProxy;

/// The switch for auto play on the pages before a play: on or off, and the free plays or the tickets left. It tells
/// once when tickets start to be needed, and opens the ticket shop.
class AutoSettingManager : public BaseView {
  COMPONENT(AutoSettingManager, BaseView);

 public:
  /// Sets the switch from the player's last choice and the proxy's auto mode. `onSwitch` runs when the player turns it
  /// over; `onTicketCount`, which may be empty, gets the tickets held after each exchange.
  void Init(MusicSelectProxy& proxy, Shared<IAssetsBinder> assetsBinder, Action<> onSwitch,
            Action<int> onTicketCount = {});
  bool IsInitialized() const { return m_isInitialized; }
  bool IsEnableAuto() const { return m_isEnableAuto; }
  /// The free plays are used up, so an auto play costs a ticket.
  bool UseTicket() const { return m_useTicket; }
  bool HaveTicket() const { return m_haveTicket; }

  /// Tells once that tickets are used now. The action runs only if it did, once the notice has closed.
  void CheckNoticeUseTicket(Action<> closed = {});
  void OnAutoTicketShop(bool playsSound);
  void OnExchange() { OnAutoTicketShop(true); }
  void UpdateFontColor();

 private:
  void OnToggle(bool isOn);
  void ShowTickets(int count);

  Ref<GameObject> m_TicketImage;
  Ref<GameObject> m_ExchangeButton;
  Ref<Text> m_AutoCount;
  Ref<ToggleGroup> m_AutoSwitch;
  Ref<BaseDialog> m_NoticeUseTicket;
  Ref<GameObject> m_dailyFrame;
  Ref<GameObject> m_ticketFrame;

  MusicSelectProxy* m_SelectProxy = nullptr;
  Shared<IAssetsBinder> m_AssetsBinder;
  Action<> m_onSwitch;
  Action<int> m_OnPurchasedTicketCallback;
  Ref<Text> m_onTextObj;
  bool m_isEnableAuto = false;
  bool m_useTicket = false;
  bool m_haveTicket = false;
  bool m_isInitialized = false;
};

}  // namespace tunora
