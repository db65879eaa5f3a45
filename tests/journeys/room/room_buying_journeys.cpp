/*
 * Buys furniture in the room's shop through its menus, against a local server whose gold and gems
 * are set before the room is entered. A good goes from the shop's list and its information into
 * the hand as a trial piece; from there Set or Receipt opens the purchase check, whose buttons
 * pay. The journeys then compare what the room shows with what the server holds. Requests are
 * counted from the moment the server's record of calls is cleared, so that clearing has to come
 * right before the step being counted.
 */
#include "engine/graphics/camera.h"
#include "local_server/local_server.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/room_shop.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

constexpr char DESK[] = "room_11_100010_00";
// Calls counts requests by path: a PUT to this one is a purchase, a PUT to SAVE a stored layout.
constexpr char SHOP[] = "/api/room_shops";
constexpr char SAVE[] = "/api/rooms";

// Goes from the cell to its place in the world and through the room's own camera to the screen, so
// a tap hits the cell wherever the camera stands at that moment. front() needs the camera to
// exist, so the room must have been entered first.
Vec2 ScreenPointOf(Vec2 cell) {
  const Ref<Camera> camera = Sight::FindAll("CampCamera").front()->GetComponent<Camera>();
  const Vec3 at = camera->WorldToScreenPoint(CampFieldManager::CellPosition(cell));
  return {at.x, at.y};
}

// Follows the room's manager without a check, so it may be called only while the room stands.
CampObjectManager& Objects() { return *Room()->ObjectManager(); }

/// The shop's furniture, then the good's buy, its information (saved as the shot `information`) and its try: the good
/// is in hand in the room.
void TryFromShop(Player& player, const std::string& information, const std::string& code, const std::string& tab,
                 const std::string& subTab = "") {
  player.Tap("MainMenu/Shop");
  player.WaitFor("ShopMenu/MainTabs/" + tab);
  player.Settle();
  player.Tap("ShopMenu/MainTabs/" + tab);
  player.Settle();
  // The palm lies under a second row of tabs, Tab5 and then Tab32; the desk and the stand are
  // reached by their main tab alone.
  if (!subTab.empty()) {
    player.Tap("ShopMenu/SubCategory/" + subTab);
    player.Settle();
  }
  // The row is addressed by the good's code and not by its place, so the order of the goods does
  // not matter here.
  player.Tap(ListEntry("ShopMenu", code) + "/Buy/Button");
  player.WaitFor("object_info_popup/Try");
  player.Shot(information);
  player.Tap("object_info_popup/Try");
  // The handling state tells when the piece has arrived in the hand; the callers read
  // CurrentObject right after this.
  WaitForHandling(player, Handling::Carried);
  player.Settle();
}

}  // namespace

// One purchase seen from both sides: 5,000 gold less the desk's 1,200 leaves 3,800 in the room and
// on the server. The second Play enters the room anew and looks for the desk at cell (14, 4),
// which shows that its place was stored and not merely kept in the scene.
JOURNEY(room_buying, a_desk_is_tried_set_bought_with_gold_and_saved_where_it_was_set) {
  Play(SettleAtHome);
  SetGold(Server(), 5000);
  Play([](Player& player) {
    EnterRoomFromHome(player);
    TryFromShop(player, "the_desk_information", DESK, "Tab3");
    ASSERT_TRUE(Objects().CurrentObject());
    EXPECT_FALSE(Objects().CurrentObject()->IsMine) << "a good on trial is not the player's";
    EXPECT_TRUE(Player::Sees("camp_object_control_menu/Slot/Set"));
    player.ShotAsItIs("the_desk_on_trial");

    player.TapAt(ScreenPointOf({14, 4}));
    // A tap moves the good there.
    player.WaitUntil("the good at the tapped cell",
                     [] { return Objects().CurrentObject()->ReferenceCellID() == Vec2(14, 4); });
    player.Shot("the_desk_moved");
    // Cleared just before Set, so the counts below cover this purchase and not the requests made
    // on entering the room.
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.Tap("camp_object_control_menu/Slot/Set");
    player.WaitFor("PurchaseCheck/Buttons/Gold");
    player.WaitForTextOf("PurchaseCheck/Object/Price/Value", "1,200");
    player.Shot("the_purchase_check");
    player.Tap("PurchaseCheck/Buttons/Gold");
    player.WaitFor("PurchaseResult/Close");
    player.WaitUntil("the gold after the purchase", [] { return Room()->GoldNum() == 3800; });
    player.Settle();
    EXPECT_EQ(Calls(player, SHOP, "PUT"), 1);
    EXPECT_EQ(ServerGold(player), 3800);
    player.ShotAsItIs("the_purchase_result");
    player.Tap("PurchaseResult/Close");
    // Setting a bought piece takes two requests, the purchase counted above and the layout waited
    // for here. Ending the Play before the second could leave the next one without a desk to find.
    player.WaitUntil("the layout is saved", [&] { return Calls(player, SAVE, "PUT") == 1; });
    WaitForHandling(player, Handling::Nothing);
    EXPECT_FALSE(Objects().CurrentObject());
    player.Shot("the_desk_bought_and_set");
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    const auto objects = Objects().GetAllCampObject(false);
    const auto desk = std::ranges::find_if(objects, [](const Ref<CampObject>& object) {
      return object->ObjectData() && object->ObjectData()->Master().Code() == DESK;
    });
    // The iterator is followed right after this, so a missing desk has to end the block here.
    ASSERT_NE(desk, objects.end()) << "the desk is in the room again";
    EXPECT_EQ((*desk)->ReferenceCellID(), Vec2(14, 4));
  });
}

}  // namespace tunora::journey

namespace tunora::journey {

// Two ways of falling short, told apart by who notices. With gold the room believes it has enough,
// so the button can be tapped and the server refuses. With gems the room itself knows that 10 are
// fewer than 30, so the buying buttons cannot be tapped.
JOURNEY(room_buying, short_of_gold_the_server_refuses_and_short_of_gems_only_the_gem_shop_is_offered) {
  Play(SettleAtHome);
  SetGold(Server(), 5000);
  SetGems(Server(), 10);
  Play([](Player& player) {
    EnterRoomFromHome(player);
    TryFromShop(player, "gold_short_the_desk_information", DESK, "Tab3");
    player.TapAt(ScreenPointOf({14, 4}));
    player.Settle();
    player.Tap("camp_object_control_menu/Slot/Set");
    player.WaitFor("PurchaseCheck/Buttons/Gold");
    player.Settle();
    // The gold went elsewhere meanwhile: the room still shows 5,000, the server holds 1,000.
    player.OnServer([](local::LocalServer& server) {
      // 1,000 is less than the desk's 1,200. It is set only with the check already open, so the
      // room keeps the button that 5,000 allowed.
      SetGold(server, 1000);
      server.ClearCalls();
    });
    player.Tap("PurchaseCheck/Buttons/Gold");
    player.WaitFor("SystemDialog");
    player.Shot("gold_short_refused");
    EXPECT_EQ(ServerGold(player), 1000) << "nothing is taken";
    // The room's number is out of date but must stay as it is: had the room subtracted before the
    // answer came, it would show 3,800.
    EXPECT_EQ(Room()->GoldNum(), 5000) << "nothing is subtracted";
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    TryFromShop(player, "gems_short_the_stand_information", "room_12_220020_00", "Tab4");
    player.Tap("camp_object_control_menu/Slot/Set");
    player.WaitFor("PurchaseCheck/Buttons/GemShort");
    player.Settle();
    EXPECT_FALSE(Player::CanTap("PurchaseCheck/Buttons/Gem")) << "10 gems of 30";
    EXPECT_FALSE(Player::CanTap("PurchaseCheck/Buttons/GemMore"));
    EXPECT_TRUE(Player::Sees("PurchaseCheck/Warning"));
    player.ShotAsItIs("gems_short_check");
    player.Tap("PurchaseCheck/Buttons/GemShort");
    player.WaitForText("Starter Pouch");
    player.Settle();
    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.WaitForText("You got 250 gems");
    player.Tap("Success/Ok");
    player.Settle();
    player.Tap("ShopDialog/Close");
    // 10 gems and the 250 bought make 260, enough for the 30. Nothing reopens the check here, so
    // it has to change its button by itself.
    player.WaitFor("PurchaseCheck/Buttons/Gem");
    player.Settle();
    EXPECT_FALSE(Player::Sees("PurchaseCheck/Buttons/GemShort")) << "the check is refreshed in place";
    player.ShotAsItIs("gems_enough_after_the_gem_shop");
    player.Tap("PurchaseCheck/Buttons/Gem");
    player.WaitFor("PurchaseResult/Close");
    player.Shot("bought_with_gems");
  });
}

// The stand is taken as far as the check and then declined, so it costs nothing; the gold gone at
// the end is that of two palms. One palm is set in the room and the other stored, which tells the
// two ways of buying apart.
JOURNEY(room_buying, pieces_are_bought_one_after_another_until_the_limit_masks_it_and_into_the_storage_from_store) {
  constexpr char PALM[] = "room_12_332010_00";
  constexpr char RACKETS[] = "room_12_220020_00";
  Play(SettleAtHome);
  SetGold(Server(), 20000);
  // Both codes are local arrays that the body passes on as strings, so the lambda has to capture
  // them.
  Play([PALM, RACKETS](Player& player) {
    EnterRoomFromHome(player);
    // The racket stand's limit is one: the check masks buying another.
    TryFromShop(player, "the_stand_information_before_its_limit", RACKETS, "Tab4");
    player.Tap("camp_object_control_menu/Slot/Set");
    // One of one: the mask.
    player.WaitFor("PurchaseCheck/Buttons/GemMore/Mask");
    player.Shot("another_masked_at_the_limit");
    // Giving up takes two steps: this Cancel puts the piece back into the hand, and only the
    // control menu's Cancel ends the trial.
    player.Tap("PurchaseCheck/Buttons/Cancel");
    WaitForHandling(player, Handling::Carried);
    EXPECT_TRUE(Objects().CurrentObject()) << "declined, the stand is still on trial";
    player.Tap("camp_object_control_menu/Slot/Cancel");
    WaitForHandling(player, Handling::Nothing);
    player.WaitFor("ShopMenu/MainTabs/Tab4");
    EXPECT_FALSE(Objects().CurrentObject()) << "cancelled, the trial piece is gone and the shop is back";
    player.Settle();
    // TryFromShop starts from the main menu, so the shop that came back has to be closed before
    // the next trial.
    player.Tap("ShopMenu/Close");
    player.Settle();

    // Palms, five at most: buy one and another at once, and the next comes into hand by itself.
    TryFromShop(player, "the_palm_information", PALM, "Tab5", "Tab32");
    player.TapAt(ScreenPointOf({14, 4}));
    player.Settle();
    player.Tap("camp_object_control_menu/Slot/Set");
    player.WaitFor("PurchaseCheck/Buttons/GoldMore");
    player.Settle();
    EXPECT_FALSE(Player::Sees("PurchaseCheck/Buttons/GoldMore/Mask"));
    player.Tap("PurchaseCheck/Buttons/GoldMore");
    player.WaitFor("PurchaseResult/Close");
    player.Settle();
    player.Tap("PurchaseResult/Close");
    WaitForHandling(player, Handling::Carried);
    ASSERT_TRUE(Objects().CurrentObject()) << "the next palm is in hand";
    // One palm stands and one is in hand; the count of 1 leaves out the piece in hand.
    EXPECT_EQ(Objects().GetAllCampObject(false).size(), 1u) << "the first palm stands in the room";
    player.ShotAsItIs("the_next_palm_in_hand");

    // Store buys this one into the storage instead.
    player.Tap("camp_object_control_menu/Slot/Receipt");
    player.WaitFor("PurchaseCheck/Buttons/Gold");
    player.Shot("buying_into_the_storage");
    player.Tap("PurchaseCheck/Buttons/Gold");
    player.WaitFor("PurchaseResult/Close");
    player.Settle();
    player.Tap("PurchaseResult/Close");
    WaitForHandling(player, Handling::Nothing);
    EXPECT_EQ(Objects().GetAllCampObject(false).size(), 1u) << "the second palm went into the storage";
    // 20,000 less 2 × 800 is 18,400: the palm that came into hand by itself was paid for only with
    // Receipt.
    EXPECT_EQ(ServerGold(player), 20000 - 2 * 800);
    const Shared<CampObjectData> palm = Objects().GetCampObjectData(PALM);
    // Two owned less one in use leaves the one free piece that the storage shows below.
    EXPECT_EQ(palm->roomObjectQuantity, 2);
    EXPECT_EQ(palm->roomObjectUseQuantity, 1);
    player.WaitFor("ShopMenu/Close");
    player.Settle();
    player.Tap("ShopMenu/Close");
    player.Settle();
    player.Tap("MainMenu/Warehouse");
    player.WaitFor("WarehouseMenu/MainTabs/Tab1");
    // The new kind is in the storage.
    player.WaitFor(ListEntry("WarehouseMenu", PALM));
    player.Settle();
    EXPECT_EQ(player.TextOf(ListEntry("WarehouseMenu", PALM) + "/Free/Count"), "1") << "one free";
    player.ShotAsItIs("the_palm_in_the_storage");
  });
}

}  // namespace tunora::journey
