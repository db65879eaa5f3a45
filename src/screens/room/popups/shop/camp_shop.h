#pragma once

#include "scenes/view/base_page.h"
#include "screens/room/common/camp_answer.h"

namespace tunora {

class CampShopBuyDTO;
class LoginDTO;
struct CampObjectData;

/// The requests of the room's shop: a piece bought with gold or gems, pieces sold, the new goods seen, and the gem
/// shop opened over the room. The funds that they change are the scene's, which shows them.
/// A component for its requests' tasks, which end with it; it has no node of a layout to bind.
class CampShop : public BasePage {
  COMPONENT(CampShop, BasePage);

 public:
  /// What the room tells and does for its shop.
  struct Room {
    Shared<tunora::LoginDTO> login;
    /// The gold and gems shown.
    std::function<int()> gold;
    std::function<int()> gems;
    /// The funds stored and shown: the gold, then the gems.
    Action<int, int> fundsChanged;
    /// The login user's funds stored and shown.
    Action<> fundsFromLogin;
    /// Where the gem shop stands, and the binder it loads from.
    std::function<Ref<GameObject>()> gemShopParent;
    std::function<Shared<IAssetsBinder>()> binder;
  };
  void Setup(Room room) { m_room = std::move(room); }

  /// One piece per request, with gold or gems (`CampProxy::BuyType`); the shown funds follow before it answers.
  CampAnswer<Shared<CampShopBuyDTO>> RequestBuyCampObject(const Shared<CampObjectData>& data, int quantity,
                                                          int buyType);
  /// Shows the loading view while it waits, which goes at once when the server refuses it; the shown funds follow
  /// before it answers.
  CampAnswer<Shared<CampShopBuyDTO>> RequestSellCampObject(int objectId, int quantity);
  void RequestCheckedNewItem();
  /// The gem shop over the room; `purchased` runs after each purchase made there.
  void OpenPGShop(Action<> purchased);

 private:
  // The intakes of the answers, which end once an answer has been taken in, or has failed.
  Task TakeBought(Answer<Shared<CampShopBuyDTO>> answer, Shared<CampObjectData> data, int buyType);
  Task TakeSold(Answer<Shared<CampShopBuyDTO>> answer);
  Task CheckedNewItem();

  Room m_room;
};

}  // namespace tunora
