/*
 * Sends a room's requests to a local server and checks that the room's own state and its labels
 * follow the answers. The first journey puts a handwritten JSON answer on a path, sends the
 * matching request through CampProduction, and then reads the room's gold, gems and two setup
 * dictionaries. The second sells a sofa through the menu and counts the room saves that a purchase
 * result asks for. Both grant their objects on the server between two entries to the room, and the
 * checks run in the second.
 */
#include "engine/core/scene.h"
#include "foundation/localization/localization_manager.h"
#include "local_server/local_server.h"
#include "local_server/rules/collection.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/camp_receipt_dto.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/menus/camp_canvas_manager.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/objects/camp_object_sell_popup.h"
#include "screens/room/popups/shop/camp_shop_purchase_check.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/work/camp_production.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

constexpr char LAMP[] = "room_12_222020_00";
constexpr char SOFA[] = "room_12_222010_00";
// Sent with each of the five requests below; the collect answer carries no id, so the entry it
// creates must get this one from the request.
constexpr int LAMP_ID = 41;

// Must run before the request it answers. The path and the JSON travel as arguments because the
// lambda that runs on the server captures nothing. Each path here is answered once, so no answer
// is taken back.
void Answer(Player& player, const std::string& path, const std::string& json) {
  player.OnServer([](local::LocalServer& server, std::string path, std::string json) { server.Serve(path, json); },
                  path, json);
}

}  // namespace

// The level-up and collecting requests of placed objects, which the objects' parts send once they can be placed,
// against answers written here.
JOURNEY(room_gallery, the_level_up_and_collect_requests_keep_the_rooms_timers_and_funds_in_step_with_the_answers) {
  Play(EnterRoomFromHome);
  Server().WithPlayer([](local::Player& me) { local::AddPossession(me, local::Category::ROOM_OBJECT, LAMP, 1); });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    CampManager& room = *Room();
    CampProduction& production = *RoomPart<CampProduction>();
    ASSERT_TRUE(Room()->Camp()->GetCampPossessionObjectDTO(LAMP));
    // Taken by reference, so that the checks see the entries as the answers add and remove them;
    // copies would stay as they were before the first request.
    auto& setups = Room()->Camp()->SetupObjectDictionary;
    auto& levelling = Room()->Camp()->LevelupSetupObjectDictionary;

    Answer(player, "/api/room_objects/start_level_up", R"({"remain_level_up_sec": 3725, "gold": 1234})");
    const auto started =
        AwaitRoomAnswer(player, "the level-up", production.RequestCampObjectLevelup(LAMP, nullptr, LAMP_ID));
    ASSERT_TRUE(started);
    EXPECT_EQ((*started)->remain_level_up_sec, 3725);
    EXPECT_EQ(room.GoldNum(), 1234) << "the answer's gold is shown";
    // A started level-up puts the lamp in both dictionaries: one entry says it is levelling, the
    // other holds status 1 and the answer's 3725 seconds.
    ASSERT_TRUE(levelling.contains(LAMP));
    EXPECT_EQ(setups.at(LAMP)->LevelupStatus, 1);
    EXPECT_EQ(setups.at(LAMP)->RemainLevelupSec, 3725);

    Answer(player, "/api/room_objects/cancel_level_up", R"({"remain_level_up_sec": 0, "gold": 1800})");
    EXPECT_TRUE(
        AwaitRoomAnswer(player, "the cancel", production.RequestCampObjectLevelupCancel(LAMP, nullptr, LAMP_ID, 600)));
    // The cancel has to empty both dictionaries, so the entry found after the collect request
    // further down is a new one and not a leftover of the level-up.
    EXPECT_FALSE(levelling.contains(LAMP));
    EXPECT_FALSE(setups.contains(LAMP)) << "a lamp produces nothing, so it keeps no timers";

    const int gems = room.PulseGemNum();
    Answer(player, "/api/room_objects/finish_level_up",
           R"({"pulse_gem_detail": {"free_pulse_gem": 20, "paid_pulse_gem": 7}, "room_object": {}})");
    EXPECT_TRUE(AwaitRoomAnswer(player, "the finish", production.RequestCampObjectLevelupComplete(LAMP_ID, true)));
    // 20 free and 7 paid make 27. Had the room held 27 before the request, the next check would
    // pass with nothing updated.
    EXPECT_NE(gems, 27);
    EXPECT_EQ(room.PulseGemNum(), 27) << "free and paid gems of the answer";

    Answer(player, "/api/room_objects/set_collect_object", R"({"remain_pop_item_receive_sec": 90})");
    const auto placed =
        AwaitRoomAnswer(player, "the collect object", production.RequestSetCollectObject(LAMP, nullptr, LAMP_ID, 90));
    ASSERT_TRUE(placed && *placed);
    ASSERT_TRUE(setups.contains(LAMP));
    EXPECT_EQ(setups.at(LAMP)->RoomObjectID, LAMP_ID);
    EXPECT_EQ(setups.at(LAMP)->RemainPopItemReceiveSec, 90);

    // The answer is an empty object, so the entry goes because the request succeeded, not because
    // of anything in the answer.
    Answer(player, "/api/room_objects/remove_collect_object", "{}");
    EXPECT_TRUE(AwaitRoomAnswer(player, "the removal", production.RequestRemoveCollectObject(LAMP, LAMP_ID)));
    EXPECT_FALSE(setups.contains(LAMP));
    EXPECT_TRUE(Player::CanTap("MainMenu/Shop")) << "every loading view has gone";
    player.ShotAsItIs("after_the_object_requests");
  });
}

// The main menu's sale and its closing of a purchase result, which the storage and the shop reach.
JOURNEY(room_gallery, a_sale_pays_into_every_fund_shown_and_a_piece_bought_and_set_is_saved_when_its_result_closes) {
  Play(EnterRoomFromHome);
  Server().WithPlayer([](local::Player& me) { local::AddPossession(me, local::Category::ROOM_OBJECT, SOFA, 2); });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    CampManager& room = *Room();
    CampMainMenu& menu = *room.CanvasManager()->MainMenu();
    using Type = CampMainMenu::CampMenuType;
    const Shared<CampObjectData> sofa = room.ObjectManager()->GetCampObjectData(SOFA);
    ASSERT_EQ(sofa->roomObjectQuantity, 2);
    const int gold = room.GoldNum();
    const int paid = gold + sofa->Master().sell_price();

    // What the storage does for the sell button of a record: the check counts what is free.
    CampObjectSellPopup& sale = *Scene::FindComponent<CampObjectSellPopup>(Search::IncludeInactive);
    sale.SetSellObjectData(sofa);
    sale.SellCheckPopup()->Setup(gold, {});
    menu.SwitchCampMenuState(Type::CAMP_MENU_SELL);
    player.Tap("SellCheck/Buttons/Sell");
    // The tap starts the sale; the count going from 2 to 1 in the record marks its end, so the
    // text and the funds are read after it.
    player.WaitUntil("the sale", [&] { return sofa->roomObjectQuantity == 1; });
    EXPECT_EQ(player.TextOf("SellResult/Said"),
              LocalizationManager::GetText("camp_object_sell_result_popup/name", sofa->Master().Name()));
    EXPECT_EQ(room.GoldNum(), paid);
    EXPECT_EQ(player.TextOf("HeaderGroup/Gold/Label"), CampMainMenu::GetValueText(paid)) << "the header too";
    EXPECT_EQ(sofa->roomObjectQuantity, 1);
    EXPECT_FALSE(sale.SellObjectData()) << "the sale is spent";
    player.Shot("sold_and_paid");
    player.Tap("SellResult/Ok");
    player.Settle();

    CampShopPurchaseCheck& check = *Scene::FindComponent<CampShopPurchaseCheck>(Search::IncludeInactive);
    // Returns how many room saves two switches to the purchase result cause together. The calls
    // are cleared after Initialize and Setup, so earlier saves are not counted.
    const auto closeTheResult = [&](bool set) {
      check.Initialize(sofa, nullptr);
      check.Setup(set, paid, 0, CampShopPurchaseCheck::RoomForAnotherOf(room.FieldManager()));
      player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
      // Each switch is given the time of a save, which the count says whether it asked for.
      menu.SwitchCampMenuState(Type::CAMP_MENU_PURCHASE_RESULT);
      player.Wait(0.5);
      menu.SwitchCampMenuState(Type::CAMP_MENU_PURCHASE_RESULT);
      player.Wait(1);
      return Calls(player, "/api/rooms", "PUT");
    };
    EXPECT_EQ(closeTheResult(true), 1) << "bought and set: the room is saved once";
    EXPECT_FALSE(check.IsBuyAndSet());
    // Zero tells something because the two waits gave a save 1.5 seconds to arrive.
    EXPECT_EQ(closeTheResult(false), 0) << "bought into the storage: nothing to save";
  });
}

}  // namespace tunora::journey
