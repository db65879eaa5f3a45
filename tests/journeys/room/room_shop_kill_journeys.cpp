#include "local_server/rules/collection.h"
#include "local_server/rules/room_shop.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/routes/room.h"

/// The game is killed at random frames of a room-shop purchase for gems or for gold; see
/// tests/journeys/faults/kill_rig.h.
namespace tunora::journey {
namespace {

/// Each moment's kills in CI; a long run sets TUNORA_KILLS.
constexpr int GEM_KILLS = 2;

/// An object of the room shop, its tab, the check's button that pays and what that takes from the books.
struct RoomPayment {
  const char* name;
  const char* object;
  const char* tab;
  const char* pay;
  const char* cost;
  int price;
};
constexpr RoomPayment RACKETS_FOR_GEMS{"room purchase for gems",    "room_12_220020_00", "ShopMenu/MainTabs/Tab4",
                                       "PurchaseCheck/Buttons/Gem", "/gems/free",        30};
constexpr RoomPayment DESK_FOR_GOLD{
    "room purchase", "room_11_100010_00", "ShopMenu/MainTabs/Tab3", "PurchaseCheck/Buttons/Gold", "/gold", 1200};

class RoomPurchaseKillJourney : public KillJourney {
 protected:
  /// A purchase of an object from the room's shop, paid as `payment` says. After each restart the room shows as many
  /// of the object as the server counts.
  PaidMoment RoomPurchaseMoment(const RoomPayment& payment, Action<local::Player&> give) {
    const std::string object = payment.object;
    return PaidMoment{
        .name = payment.name,
        .setUp = Given(std::move(give)),
        .prepare =
            [payment, object](Player& player) {
              EnterRoomFromHome(player);
              player.Tap("MainMenu/Shop");
              player.WaitFor(payment.tab);
              player.Settle();
              player.Tap(payment.tab);
              player.Settle();
              player.Tap(fmt::format("ShopMenu/room_cntent_{}/Buy/Button", object.substr(5)));
              player.Tap("object_info_popup/Try");
              player.Tap("camp_object_control_menu/Slot/Set");
              player.WaitFor(payment.pay);
              player.Settle();
            },
        .live =
            [payment](Player& player) {
              player.Tap(payment.pay);
              player.PointOf("PurchaseResult/Close");
            },
        .books =
            [object](local::Player& player) {
              const auto& purchased = player.State<local::RoomShopState>().purchased;
              return Json(
                  JsonObject{{"gold", player.State<local::UserState>().gold},
                             {"gems", Gems(player)},
                             {"bought", purchased.contains(object) ? purchased.at(object) : 0},
                             {"owned", static_cast<int>(local::Owns(player, local::Category::ROOM_OBJECT, object))}});
            },
        .call = "PUT /api/room_shops",
        .changes = {{payment.cost, -payment.price}, {"/bought", 1}, {"/owned", 1}},
        .afterRestart =
            [this, object](const std::string& device, const Identity& identity, bool, const Json&) {
              int owned = 0;
              WithAccount(identity.uniqueId, [&](local::Player& player) {
                owned = local::Owns(player, local::Category::ROOM_OBJECT, object);
              });
              const int shown = Play({.device = device}, [object](Player& player) {
                EnterRoomFromHome(player);
                const auto data = Room()->ObjectManager()->GetCampObjectData(object);
                return data ? data->roomObjectQuantity : -1;
              });
              EXPECT_EQ(shown, owned) << "the room shows what the server counts";
            }};
  }
};

KILL_JOURNEY(a_room_shop_purchase_for_gems_killed_at_any_moment_is_paid_and_counted_once_or_not_at_all,
             RoomPurchaseKillJourney) {
  KillAtRandomFramesOf(RoomPurchaseMoment(RACKETS_FOR_GEMS, [](local::Player& player) { SetGems(player, 100); }),
                       GEM_KILLS, 20);
}

KILL_JOURNEY(a_room_purchase_killed_on_its_way_is_paid_and_counted_once_or_not_at_all, RoomPurchaseKillJourney) {
  KillAtRandomFramesOf(RoomPurchaseMoment(DESK_FOR_GOLD, [](local::Player& player) { SetGold(player, 5000); }), 3, 24);
}

}  // namespace
}  // namespace tunora::journey
