#pragma once

#include "screens/room/common/camp_answer.h"
#include "screens/room/popups/shop/camp_object_list_base.h"

namespace tunora {

class CampShopBuyDTO;
struct CampObjectData;

/// The room shop's strip, with the player's funds. Choosing a good puts an unowned preview of it into the room; the
/// purchase check's buttons buy it, and the result's close leads to the next piece or back to the strip.
class CampShopMenu : public CampObjectListBase {
  COMPONENT(CampShopMenu, CampObjectListBase);

 public:
  /// What the room tells and does for its shop's strip.
  struct Room {
    /// The gold and gems shown.
    std::function<int()> gold;
    std::function<int()> gems;
    std::function<bool()> isTutorial;
    /// The room's save, queued.
    Action<Action<>> save;
    /// The funds stored and shown: the gold, then the gems.
    Action<int, int> fundsChanged;
    /// The funds taken again from the login user, not shown.
    Action<> reloadFunds;
    /// The purchase: the record, the count and the fund (`CampProxy::BuyType`).
    std::function<CampAnswer<Shared<CampShopBuyDTO>>(Shared<CampObjectData>, int, int)> buy;
    /// The gem shop over the room; the step runs after each purchase made there.
    Action<Action<>> openGemShop;
  };
  void SetRoom(Room room) { m_room = std::move(room); }
  void UpdateFundInfomation();
  void ContentSetup(const Records& records);
  /// Where the shop opens: on recommended goods, or where it was left.
  void OpenList(bool defaultCategory) { ContentOpen(defaultCategory); }
  /// Saves the room when the purchase that just ended also placed the object.
  void SaveCheck();
  void ButtonAction(const Shared<CampObjectData>& data, const Shared<Texture>& texture) override;

  // The purchase check's buttons.
  void CancelPurchase();
  void AgreePurchase();
  void AgreePurchaseContinue() { AgreePurchase(true, GOLD); }
  void AgreePurchase2PulseGem() { AgreePurchase(false, PULSE_GEM); }
  void AgreePurchaseContinue2PulseGem() { AgreePurchase(true, PULSE_GEM); }
  void BuyPulseGem();
  void AgreePurchase(bool purchaseContinue, int fund_type);
  void TutorialPurchase();
  /// The result's close: the same good again after a "buy another", else the strip.
  void ClosePurchaseResult();

 private:
  static constexpr int GOLD = 1;
  static constexpr int PULSE_GEM = 2;

  Task Buy(bool purchaseContinue, int fund_type, bool buyAndSet);
  void OnBought(const Shared<CampShopBuyDTO>& bought, bool purchaseContinue, bool buyAndSet);
  /// What the purchase leaves: the piece in hand is the player's now, and the menus come back.
  void EndPurchaseInHand();

  Room m_room;
  Ref<Text> m_GoldNumText;
  Ref<Text> m_PulseGemNumText;
  int m_NowShopCommand = -1;
};

}  // namespace tunora
