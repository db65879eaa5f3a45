#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/text/world_text.h"
#include "local_server/local_server.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/room_work.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "presentation/chibi/part_ditector.h"
#include "records/room/camp_dto.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/icons/item_icons.h"
#include "screens/events/common/event_point_reward_dialog.h"
#include "screens/room/characters/gifts/camp_gift_menu.h"
#include "screens/room/characters/gifts/camp_gift_select_menu.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/menus/camp_canvas_manager.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/popups/shop/camp_warehouse_menu.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/work/camp_receive_all_popup.h"
#include "screens/room/work/camp_receive_info_popup.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_action_cell.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_levelup_popup.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "screens/room/world/objects/time_limit_receive_popup.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

constexpr int GOLD = 10000;
/// The second level's cost and time, and the third's.
constexpr int LEVEL_2_GOLD = 1001;
constexpr int LEVEL_2_SEC = 3725;
constexpr int LEVEL_3_SEC = 45;

CampObjectManager& Objects() { return *Room()->ObjectManager(); }

int ServerLevel(Player& player, const std::string& code = BALL_MACHINE) {
  return player.OnServer(
      [](local::LocalServer& server, std::string code) {
        int level = 0;
        server.WithPlayer([&](local::Player& me) {
          const local::Possession* owned = local::FindPossession(me, local::Category::ROOM_OBJECT, code);
          level = owned ? local::ObjectLevel(me, owned->id) : 0;
        });
        return level;
      },
      code);
}

/// The device's date moves on, and the server's clock with it.
void PassTime(Player& player, int seconds) {
  Time::SetSteppedDate(Time::UnixSeconds() + seconds);
  player.Step(2);
}

/// The machine is registered in room 1 and has counted for that long.
void RegisterMachine(local::LocalServer& server, int secondsAgo) {
  server.WithPlayer([secondsAgo](local::Player& me) {
    const local::Possession* owned = local::FindPossession(me, local::Category::ROOM_OBJECT, BALL_MACHINE);
    local::ObjectWork& work = local::WorkOf(me, owned->id);
    work.collectRoom = 1;
    work.countFrom = me.world.now - secondsAgo;
  });
}

int ServerGrowthPoints(Player& player) {
  return player.OnServer([](local::LocalServer& server) {
    int points = 0;
    server.WithPlayer([&](local::Player& me) { points = local::ItemCount(me, "GROWTH_POINT"); });
    return points;
  });
}

/// Until the list of what was collected has come in: each of its rows has slid in and shows its count in full.
void WaitForCollectedList(Player& player) {
  player.WaitUntil("the list is all in", [] {
    const auto rows = Sight::FindAll("gift_slide_popup/Items/Row");
    return RoomPopupOpen(CampPopup::CollectItem) && !rows.empty() && std::ranges::all_of(rows, [](const auto& row) {
             return row->Find("Count")->template GetComponent<Text>()->Color().a >= 1;
           });
  });
}

/// The room in which the server counts what the machine makes: 0 for none, -1 without a machine.
int CollectRoom(Player& player) {
  return player.OnServer([](local::LocalServer& server) {
    int room = -1;
    server.WithPlayer([&room](local::Player& me) {
      const local::Possession* owned = local::FindPossession(me, local::Category::ROOM_OBJECT, BALL_MACHINE);
      room = owned ? local::WorkOf(me, owned->id).collectRoom : -1;
    });
    return room;
  });
}

Ref<CampObjectPresentBox> Box() { return BallMachine()->ObjectPresentBox(); }

/// Enters the room and waits until the machine's balloon shows that something it made waits.
void EnterUntilTheMachinesBalloon(Player& player) {
  EnterRoomFromHome(player);
  player.WaitUntil("a balloon over the machine", [] { return Box() && Box()->ReceiveWait(); });
}

/// The machine's period begins ten minutes from now, which the room's records see once it opens.
void StartMachinesPeriodLater(local::LocalServer& server) {
  std::vector<RoomObjectMasterVO> rows;
  server.WithWorld([&rows](local::World& world) { rows = world.masters.All<RoomObjectMasterVO>(); });
  const auto machine = std::ranges::find(rows, std::string(BALL_MACHINE), &RoomObjectMasterVO::code);
  ASSERT_NE(machine, rows.end());
  machine->work_start_at = server.Now() + 600;
  server.SetTable(rows);
}

Vec2 BalloonPoint() {
  return RoomScreenPoint(Box()->Popup()->GetObject()->FindDeep("pre_camp_gift_icon"), Vec3(0, 24, 0));
}

}  // namespace

JOURNEY(room_work, the_machine_levels_up_for_gold_a_cancel_refunds_half_and_a_tap_after_the_time_finishes_it) {
  Play(EnterRoomFromHome);
  SeedBallMachine(Server(), GOLD);
  Play([](Player& player) {
    EnterRoomFromHome(player);
    const Ref<CampObjectGrowthBase> growth = BallMachine()->ObjectGrowth();
    ASSERT_TRUE(growth) << "the machine grows";
    EXPECT_EQ(growth->ObjectLevel(), 1);

    TakeBallMachine(player);
    EXPECT_TRUE(Player::Sees("camp_object_control_menu/Slot/Levelup"));
    player.ShotAsItIs("the_machine_offers_a_level_up");
    player.Tap("camp_object_control_menu/Slot/Levelup");
    player.WaitFor("object_levelup_meu/Check/Buttons/Upgrade");
    player.WaitForTextOf("object_levelup_meu/Check/Time/Value", "1h 02m 05s to go");
    player.Shot("the_level_up_check");
    ExpectClearOfHeader(player, "object_levelup_meu/Check");
    player.Tap("object_levelup_meu/Check/Buttons/Upgrade");
    player.WaitUntil("the build runs", [&] { return growth->IsBuilding(); });
    player.WaitUntil("the hand to be empty once the server has answered", [] { return !Objects().CurrentObject(); });
    player.Settle();
    EXPECT_EQ(ServerGold(player), GOLD - LEVEL_2_GOLD);
    const Ref<GameObject> placed = RoomPart<CampWarehouseMenu>()->Owner().FindDeep("Placed")->Find("Count");
    EXPECT_EQ(placed->GetComponent<Text>()->GetText(), "1") << "the storage counts the machine as placed as it builds";
    const Ref<CampObjectLevelupPopup> sign = growth->Popup();
    ASSERT_TRUE(sign);
    EXPECT_TRUE(sign->Owner().IsActiveInHierarchy());
    const std::string left = sign->GetObject()->FindDeep("Time")->GetComponent<WorldText>()->GetText();
    EXPECT_NE(left.find("1h 02m"), std::string::npos) << left;
    player.ShotAsItIs("the_machine_counts_down");

    // A cancel gives back half the cost, rounded down.
    TakeBallMachine(player);
    EXPECT_TRUE(Player::Sees("camp_object_control_menu/Slot/LevelupCancel"));
    player.Tap("camp_object_control_menu/Slot/LevelupCancel");
    player.WaitFor("object_levelup_meu/Abort/Buttons/Stop");
    player.Shot("the_abort_check");
    player.Tap("object_levelup_meu/Abort/Buttons/Stop");
    player.WaitUntil("the build stops", [&] { return !growth->IsBuilding(); });
    player.WaitUntil("half the gold back", [] { return Room()->GoldNum() == GOLD - LEVEL_2_GOLD + LEVEL_2_GOLD / 2; });
    player.Settle();
    EXPECT_EQ(ServerGold(player), GOLD - LEVEL_2_GOLD + LEVEL_2_GOLD / 2);
    EXPECT_FALSE(sign->Owner().IsActiveInHierarchy());

    // Again, and past the build time the sign becomes the mark that finishes it.
    TakeBallMachine(player);
    player.Tap("camp_object_control_menu/Slot/Levelup");
    player.WaitFor("object_levelup_meu/Check/Buttons/Upgrade");
    player.Settle();
    player.Tap("object_levelup_meu/Check/Buttons/Upgrade");
    player.WaitUntil("the build runs", [&] { return growth->IsBuilding(); });
    player.Settle();
    PassTime(player, LEVEL_2_SEC + 5);
    player.WaitUntil("the build is over", [&] { return growth->IsCompleted(); });
    player.Shot("the_finish_mark");
    const Ref<SpriteRenderer> picture = BallMachine()->GetObject()->FindDeep("Body")->GetComponent<SpriteRenderer>();
    const auto before = picture->Sprite();
    player.TapAt(RoomScreenPoint(sign->GetObject()->FindDeep("Complete")));
    player.WaitUntil("the level-up is finished", [&] { return ServerLevel(player) == 2; });
    // The burst, which plays from the tap, is photographed at a moment of its own as it stands grown.
    const Ref<Animator> burst = player.WaitFor("LevelupEffect")->GetComponent<Animator>();
    player.WaitUntil("the burst to have grown", [&] { return burst->NormalizedTime() >= 0.4f; });
    player.ShotAsItIs("the_level_up_burst");
    player.WaitUntil("the machine's second look", [&] { return picture->Sprite() != before; });
    player.Settle();
    EXPECT_EQ(growth->ObjectLevel(), 2);
    EXPECT_EQ(BallMachine()->ObjectData()->roomObjectGrade, 2);
    player.ShotAsItIs("the_machine_at_level_2");

    // The next level takes under a minute; it can be finished at once only by taps after its time.
    TakeBallMachine(player);
    player.Tap("camp_object_control_menu/Slot/Levelup");
    player.WaitFor("object_levelup_meu/Check/Buttons/Upgrade");
    player.WaitForTextOf("object_levelup_meu/Check/Time/Value", "45s to go");
    player.Tap("object_levelup_meu/Check/Buttons/Upgrade");
    player.WaitUntil("the build runs", [&] { return growth->IsBuilding(); });
    PassTime(player, LEVEL_3_SEC + 1);
    player.WaitUntil("the build is over", [&] { return growth->IsCompleted(); });
    player.Settle();
    TakeBallMachine(player);
    EXPECT_FALSE(Player::Sees("camp_object_control_menu/Slot/Levelup")) << "a finished build shows no bar";
  });
}

// The page that finishes a build at once for gems has no button on the bar: opened for the machine while it builds,
// it pays the level's gems and the machine has its second look without waiting.
JOURNEY(room_work, the_finish_now_page_pays_gems_and_the_build_is_over_at_once) {
  Play(EnterRoomFromHome);
  SeedBallMachine(Server(), GOLD);
  Server().WithPlayer([](local::Player& me) {
    const local::Possession* owned = local::FindPossession(me, local::Category::ROOM_OBJECT, BALL_MACHINE);
    local::ObjectWork& work = local::WorkOf(me, owned->id);
    work.levelUpRoom = 1;
    work.levelUpStartedAt = me.world.now - 600;
    work.levelUpSec = LEVEL_2_SEC;
    SetGems(me, 100);
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    const Ref<CampObjectGrowthBase> growth = BallMachine()->ObjectGrowth();
    player.WaitUntil("the build goes on", [&] { return growth->IsBuilding(); });
    TakeBallMachine(player);
    Room()->CanvasManager()->MainMenu()->SwitchObjectLevelupMenu(2);
    player.WaitFor("object_levelup_meu/Complete/Buttons/Finish");
    player.WaitForTextOf("object_levelup_meu/Complete/Cost/Value", "30");
    player.Shot("the_finish_now_page");
    player.Tap("object_levelup_meu/Complete/Buttons/Finish");
    player.WaitUntil("the level-up is finished", [&] { return ServerLevel(player) == 2; });
    player.WaitUntil("the machine of the second level",
                     [&] { return growth->ObjectLevel() == 2 && BallMachine()->ObjectData()->roomObjectGrade == 2; });
    player.Settle();
    EXPECT_FALSE(growth->IsBuilding());
    EXPECT_EQ(GemsOf(player), 70) << "30 gems for the second level";
    player.ShotAsItIs("finished_at_once");
  });
}

JOURNEY(room_work, a_running_level_up_goes_on_after_the_room_is_left_and_entered_again) {
  Play(EnterRoomFromHome);
  SeedBallMachine(Server(), GOLD);
  Server().WithPlayer([](local::Player& me) {
    const local::Possession* owned = local::FindPossession(me, local::Category::ROOM_OBJECT, BALL_MACHINE);
    local::ObjectWork& work = local::WorkOf(me, owned->id);
    work.levelUpRoom = 1;
    work.levelUpStartedAt = me.world.now - 600;
    work.levelUpSec = LEVEL_2_SEC;
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    const Ref<CampObjectGrowthBase> growth = BallMachine()->ObjectGrowth();
    player.WaitUntil("the build goes on", [&] { return growth->IsBuilding(); });
    const float filled = growth->Popup()->GetObject()->FindDeep("Fill")->GetTransform().LocalScale().x;
    EXPECT_NEAR(filled, 600.0f / LEVEL_2_SEC, 0.02f) << "the gauge stands where the build is";
    player.ShotAsItIs("the_build_resumed");
  });
}

JOURNEY(room_work, a_balloon_shows_what_the_machine_made_a_tap_collects_it_and_an_early_tap_is_refused_once) {
  Play(EnterRoomFromHome);
  SeedBallMachine(Server(), GOLD);
  // Two intervals and a half: two balls wait.
  RegisterMachine(Server(), 1500);
  Play([](Player& player) {
    EnterUntilTheMachinesBalloon(player);
    player.WaitUntil("the balloon of two balls", [] {
      return Box()->ReceivePopItemQuantity == 2 && Box()->Popup()->Owner().IsActiveInHierarchy();
    });
    player.Shot("the_balloon_over_the_machine");
    const int before = ServerGrowthPoints(player);
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.TapAt(BalloonPoint());
    WaitForCollectedList(player);
    player.Settle();
    EXPECT_EQ(Calls(player, "/api/room_objects/collect_item", "PUT"), 1);
    EXPECT_EQ(ServerGrowthPoints(player), before + 100) << "two balls of 50";
    EXPECT_EQ(Sight::FindAll("gift_slide_popup/Items/Row").size(), 1u);
    EXPECT_TRUE(Player::SeesText("×100"));
    player.ShotAsItIs("the_collected_items_slide_in");
    player.WaitUntil("the list slides away by itself", [] { return !RoomPopupOpen(CampPopup::CollectItem); }, 8);
    player.WaitUntil("the balloon has burst", [] { return !Box()->Popup()->Owner().IsActiveInHierarchy(); });
    EXPECT_EQ(Box()->ReceivePopItemQuantity, 0);

    // The device's clock runs ahead of the server's: the balloon comes back, but the server has nothing yet.
    Time::SetSteppedDate(Time::UnixSeconds() + 700);
    player.OnServer([](local::LocalServer& server) { server.AdvanceTime(-700); });
    player.WaitUntil("the balloon is back", [] { return Box()->ReceiveWait(); });
    player.Settle();
    player.TapAt(BalloonPoint());
    player.WaitFor("SystemDialog");
    player.Shot("an_early_collect_is_refused");
    player.OnServer([](local::LocalServer& server) { server.AdvanceTime(700); });
    // Asked again once the server's time has come, it gives.
    player.Tap("SystemDialog/Yes");
    WaitForCollectedList(player);
    EXPECT_EQ(ServerGrowthPoints(player), before + 150) << "the later tap collects";
    player.WaitUntil("the list has gone", [] { return !RoomPopupOpen(CampPopup::CollectItem); }, 8);

    // Put away, it is no longer registered with the server, and the room is saved after that.
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    TakeBallMachine(player);
    player.Tap("camp_object_control_menu/Slot/Receipt");
    player.WaitUntil("the machine is unregistered",
                     [&] { return Calls(player, "/api/room_objects/remove_collect_object", "PUT") == 1; });
    player.WaitUntil("the room is saved", [&] { return Calls(player, "/api/rooms", "PUT") == 1; });
    EXPECT_FALSE(BallMachine());
  });
}

/// The player holds that many of a gift, and no other.
void HoldGifts(local::Player& me, int wristbands, int charms) {
  for (const auto& [code, count] : {std::pair{"RANK_UP_S", wristbands}, std::pair{"RANK_UP_L", charms}}) {
    if (const int held = local::ItemCount(me, code); held > 0) local::PayItem(me, code, held);
    if (count > 0) local::AddItem(me, code, count);
  }
}

// A collection asks for the gifts that the player holds: the gift list takes their counts, and a row for a kind that
// it did not list.
JOURNEY(room_work, after_a_collection_the_gift_list_shows_the_gifts_held_now_with_a_row_for_a_new_kind) {
  Play(EnterRoomFromHome);
  SeedBallMachine(Server(), GOLD);
  RegisterMachine(Server(), 1500);
  Server().WithPlayer([](local::Player& me) { HoldGifts(me, 1, 0); });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    const Ref<CampGiftSelectMenu> list = Room()->PopUpManager()->GiftMenu()->SelectPopUp();
    ASSERT_TRUE(list->GetGiftContent("RANK_UP_S"));
    EXPECT_EQ(list->GetGiftContent("RANK_UP_S")->PossesionNum(), 1);
    ASSERT_FALSE(list->GetGiftContent("RANK_UP_L"));
    // Gifts that came while the room stood.
    player.OnServer(
        [](local::LocalServer& server) { server.WithPlayer([](local::Player& me) { HoldGifts(me, 3, 1); }); });

    player.WaitUntil("the balloon of two balls", [] {
      return Box() && Box()->ReceivePopItemQuantity == 2 && Box()->Popup()->Owner().IsActiveInHierarchy();
    });
    player.TapAt(BalloonPoint());
    WaitForCollectedList(player);
    EXPECT_EQ(list->GetGiftContent("RANK_UP_S")->PossesionNum(), 3);
    ASSERT_TRUE(list->GetGiftContent("RANK_UP_L"));
    EXPECT_EQ(list->GetGiftContent("RANK_UP_L")->PossesionNum(), 1);
    EXPECT_EQ(list->GiftContents().size(), 2u);
    EXPECT_FALSE(list->UpdateGiftQuantity("GOLD", 1)) << "no row of a thing that is no gift";
    player.WaitUntil("the list has gone", [] { return !RoomPopupOpen(CampPopup::CollectItem); }, 8);

    player.Tap("MainMenu/Gift");
    player.WaitUntil("the gift list", [] { return RoomPopupOpen(CampPopup::GiftSelect); });
    EXPECT_EQ(list->GiftContents().front(), list->GetGiftContent("RANK_UP_S")) << "the smaller gift still first";
    EXPECT_TRUE(Player::SeesText("×3"));
    EXPECT_FALSE(Player::Sees("List/Empty"));
    player.Shot("gifts_after_a_collection");
    EXPECT_TRUE(list->UpdateGiftQuantity("RANK_UP_L", 1));
    EXPECT_EQ(list->GetGiftContent("RANK_UP_L")->PossesionNum(), 2) << "a change adds to the count";
  });
}

// Held in hand, the machine counts nothing; put back, it counts on from where the server started it.
JOURNEY(room_work, the_machine_makes_nothing_while_in_hand_and_counts_on_once_put_back) {
  Play(EnterRoomFromHome);
  SeedBallMachine(Server(), GOLD);
  RegisterMachine(Server(), 0);
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.WaitUntil("the machine counts", [] { return Box() && Box()->IsActivation(); });
    TakeBallMachine(player);
    EXPECT_FALSE(Box()->IsActivation());
    PassTime(player, 700);
    player.Wait(0.5);  // time for the machine to count, had it counted in hand
    EXPECT_EQ(Box()->ReceivePopItemQuantity, 0) << "nothing made while in hand";
    EXPECT_FALSE(Box()->Popup()->Owner().IsActiveInHierarchy());
    player.Tap("camp_object_control_menu/Slot/Move");
    WaitForHandling(player, Handling::Carried);
    player.Tap("camp_object_control_menu/Slot/Cancel");
    player.WaitUntil("put back", [] { return !Objects().CurrentObject(); });
    EXPECT_TRUE(Box()->IsActivation());
    player.WaitUntil("a balloon over the machine", [] { return Box()->ReceiveWait(); });
    EXPECT_EQ(Box()->ReceivePopItemQuantity, 1) << "the interval that passed is counted";

    // Left from its upgrade menu without an upgrade, as when the server refuses one, it counts on as well.
    TakeBallMachine(player);
    EXPECT_FALSE(Box()->IsActivation());
    Objects().SetState(CampObjectManager::ControlState::STATE_LEVELUP);
    WaitForHandling(player, Handling::Aside);
    Objects().SetState(CampObjectManager::ControlState::STATE_SELECT);
    WaitForHandling(player, Handling::Nothing);
    EXPECT_TRUE(Box()->IsActivation());
  });
}

// Everything put away, the machine's effect ticked too, the server forgets the machine first: the room is saved once,
// and only after the server has answered.
JOURNEY(room_work, everything_put_away_unregisters_the_machine_and_saves_once_after_the_answer) {
  Play(EnterRoomFromHome);
  SeedBallMachine(Server(), GOLD);
  RegisterMachine(Server(), 0);
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.WaitUntil("the machine counts", [] { return Box() && Box()->IsActivation(); });
    player.OnServer([](local::LocalServer& server) {
      server.ClearCalls();
      server.StallNext("/api/room_objects/remove_collect_object");
    });
    player.Tap("MainMenu/Warehouse");
    player.WaitFor("WarehouseMenu/ReceiptAll");
    player.Settle();
    player.Tap("WarehouseMenu/ReceiptAll");
    player.WaitFor("all_receipt_popup/Buttons/Yes");
    player.Settle();
    player.Tap("all_receipt_popup/Boxes/Effect");
    player.Tap("all_receipt_popup/Buttons/Yes");
    player.WaitUntil("the removal is asked", [&] {
      return player.OnServer([](local::LocalServer& server) { return server.StalledCount(); }) == 1;
    });
    player.Wait(1);  // time for a save, had one gone before the answer
    EXPECT_FALSE(BallMachine()) << "the machine is away";
    EXPECT_EQ(Calls(player, "/api/rooms", "PUT"), 0) << "no save before the server has answered";
    player.OnServer([](local::LocalServer& server) { server.ReleaseStalled(); });
    player.WaitUntil("the layout is saved", [&] { return Calls(player, "/api/rooms", "PUT") >= 1; });
    player.Wait(1);  // time for a second save, had there been one
    EXPECT_EQ(Calls(player, "/api/rooms", "PUT"), 1) << "one save for all";
    EXPECT_EQ(Calls(player, "/api/room_objects/remove_collect_object", "PUT"), 1);
  });
}

// Once its period has run out the machine stops: its balloon goes, and the room no longer counts it as working.
JOURNEY(room_work, a_machine_whose_period_has_run_out_stops_and_hides_its_balloon) {
  Play(EnterRoomFromHome);
  SeedBallMachine(Server(), GOLD);
  RegisterMachine(Server(), 1500);
  Play([](Player& player) {
    EnterUntilTheMachinesBalloon(player);
    const Shared<CampObjectData> data = BallMachine()->ObjectData();
    ASSERT_TRUE(data->isLimitedEffectObject);
    const auto& setups = Room()->Camp()->SetupObjectDictionary;
    EXPECT_TRUE(setups.contains(BALL_MACHINE));
    Time::SetSteppedDate(data->Master().LimitedEndAt() + 1);
    player.Step(2);
    EXPECT_FALSE(data->isLimitedEffectObject);
    EXPECT_FALSE(setups.contains(BALL_MACHINE)) << "no longer working in the room's records";
    EXPECT_FALSE(Box()->IsEnabled());
    EXPECT_EQ(Box()->ReceivePopItemQuantity, 0);
    player.WaitUntil("the balloon to go", [] { return !Box()->Popup()->Owner().IsActiveInHierarchy(); });
    player.Shot("a_machine_past_its_period");
  });
}

// Bought where it stands once its period has begun, with the shop open since before it began, the machine is
// registered with the server as it is set, and counts from then.
JOURNEY(room_work, a_machine_bought_where_it_stands_once_its_period_has_begun_counts_from_then) {
  Play(EnterRoomFromHome);
  Server().WithPlayer([](local::Player& me) {
    me.State<local::RoomCharactersState>().characters.clear();
    me.State<local::UserState>().gold = GOLD;
  });
  StartMachinesPeriodLater(Server());
  Play([](Player& player) {
    EnterRoomFromHome(player);
    ASSERT_FALSE(Objects().GetCampObjectData(BALL_MACHINE)->isLimitedEffectActive);
    player.Tap("MainMenu/Shop");
    player.WaitFor("ShopMenu/MainTabs/Tab4");
    player.Settle();
    player.Tap("ShopMenu/MainTabs/Tab4");
    player.Settle();

    PassTime(player, 700);
    player.Tap(ListEntry("ShopMenu", BALL_MACHINE) + "/Buy/Button");
    player.WaitFor("object_info_popup/Try");
    player.Tap("object_info_popup/Try");
    WaitForHandling(player, Handling::Carried);
    player.Settle();
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.Tap("camp_object_control_menu/Slot/Set");
    player.WaitFor("PurchaseCheck/Buttons/Gold");
    player.Tap("PurchaseCheck/Buttons/Gold");
    player.WaitFor("PurchaseResult/Close");
    player.WaitUntil("the machine is registered",
                     [&] { return Calls(player, "/api/room_objects/set_collect_object", "PUT") == 1; });
    EXPECT_EQ(CollectRoom(player), 1) << "the server counts it in the room";
    player.WaitUntil("the machine counts", [] { return BallMachine() && Box()->IsActivation(); });
    player.Tap("PurchaseResult/Close");
    WaitForHandling(player, Handling::Nothing);
    player.Tap("ShopMenu/Close");
    player.WaitUntil("the shop closes", [] { return !RoomPopupOpen(CampPopup::Shop); });
    player.Shot("a_machine_bought_once_its_period_began");
  });
}

// Taken from the storage before its period begins and set once it has begun, the machine is registered with the
// server as it is set: its record, which the storage refreshed before the period, is read by the clock.
JOURNEY(room_work, a_machine_set_from_the_storage_once_its_period_has_begun_counts_from_then) {
  Play(EnterRoomFromHome);
  Server().WithPlayer([](local::Player& me) {
    me.State<local::RoomCharactersState>().characters.clear();
    local::AddPossession(me, local::Category::ROOM_OBJECT, BALL_MACHINE, 1);
  });
  StartMachinesPeriodLater(Server());
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.Tap("MainMenu/Warehouse");
    player.WaitFor("WarehouseMenu/MainTabs/Tab4");
    player.Settle();
    player.Tap("WarehouseMenu/MainTabs/Tab4");
    player.Settle();
    player.Tap(ListEntry("WarehouseMenu", BALL_MACHINE) + "/Set/Button");
    WaitForHandling(player, Handling::Carried);
    player.Settle();
    ASSERT_FALSE(Objects().CurrentObject()->ObjectData()->isLimitedEffectActive) << "taken before its period";

    PassTime(player, 700);
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.Tap("camp_object_control_menu/Slot/Set");
    player.WaitUntil("the machine is registered",
                     [&] { return Calls(player, "/api/room_objects/set_collect_object", "PUT") == 1; });
    EXPECT_EQ(CollectRoom(player), 1) << "the server counts it in the room";
    player.WaitUntil("the machine counts", [] { return BallMachine() && Box()->IsActivation(); });
  });
}

// Shown for viewing, the room selects no piece at a tap, while a balloon's tap still collects, and the pieces that it
// is shown with come without the loading view.
JOURNEY(room_work, in_viewer_mode_a_tap_selects_no_piece_a_balloons_tap_collects_and_pieces_come_without_a_wait) {
  Play(EnterRoomFromHome);
  SeedBallMachine(Server(), GOLD);
  RegisterMachine(Server(), 1500);
  Play([](Player& player) {
    EnterUntilTheMachinesBalloon(player);
    Objects().SetIsViewer(true);
    player.TapAt(RoomScreenPoint(BallMachine()->GetObject(), Vec3(-32, 80, 0)));
    player.Wait(0.5);
    EXPECT_FALSE(Objects().CurrentObject()) << "nothing is edited";
    EXPECT_EQ(HandlingShown(), Handling::Nothing);
    player.Shot("a_tap_in_viewer_mode");
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.TapAt(BalloonPoint());
    WaitForCollectedList(player);
    EXPECT_EQ(Calls(player, "/api/room_objects/collect_item", "PUT"), 1);
    player.WaitUntil("the list slides away by itself", [] { return !RoomPopupOpen(CampPopup::CollectItem); }, 8);

    // A piece shown for viewing comes from its pack without the loading view, and is laid as the room's load lays one.
    const Shared<CampObjectData> sofa = Objects().GetCampObjectData("room_12_222010_00");
    ASSERT_FALSE(Objects().Packs()->GetAssetsBinder(sofa->Master().file_name()));
    Ref<GameObject> made;
    bool answered = false, covered = false;
    Objects().SetIsInitSetup(true);
    Objects().AddViewerObject(sofa, [&](Ref<GameObject> node) {
      made = std::move(node);
      answered = true;
    });
    player.WaitUntil("the sofa", [&] {
      covered = covered || Room()->IsLoadingViewShowing();
      return answered;
    });
    EXPECT_FALSE(covered) << "no loading view";
    ASSERT_TRUE(made);
    Objects().MoveObject({4, 4}, false);
    EXPECT_TRUE(Objects().SetObject(false));
    Objects().SetIsInitSetup(false);
    EXPECT_FALSE(Objects().CurrentObject());
    EXPECT_EQ(made->GetComponent<CampObject>()->ReferenceCellID(), Vec2(4, 4));
    EXPECT_EQ(Objects().GetAllCampObject(false).size(), 2u) << "the machine and the sofa";
    player.Shot("a_sofa_shown_in_viewer_mode");

    Objects().SetIsViewer(false);
    TakeBallMachine(player);
    EXPECT_EQ(HandlingShown(), Handling::Chosen) << "out of viewer mode, a tap selects again";
  });
}

JOURNEY(room_work, the_receive_all_button_counts_a_machine_in_another_room_and_collects_everything_at_once) {
  Play(EnterRoomFromHome);
  // The machine stands in a second room, which the room on screen does not show, with two balls waiting.
  Server().WithPlayer([](local::Player& me) {
    local::AddPossession(me, local::Category::ROOM_OBJECT, BALL_MACHINE, 1);
    CampDataVO layout = local::DefaultLayout();
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{BALL_MACHINE, 12, 12, 0, 0}));
    auto second = MakeShared<CampParamVO>(*local::FindRoom(me, 1));
    second->room_index = 2, second->room_order = 2, second->is_main = false;
    second->room_data = MakeShared<CampDataVO>(layout);
    local::RoomsOf(me).rooms.push_back(second);
    const local::Possession* owned = local::FindPossession(me, local::Category::ROOM_OBJECT, BALL_MACHINE);
    local::ObjectWork& work = local::WorkOf(me, owned->id);
    work.collectRoom = 2;
    work.countFrom = me.world.now - 1250;
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.WaitForTextOf("ItemReceiveButton/Contents/Count/Label", "2");
    player.Shot("the_receive_all_button");
    // The timer of the other room's machine adds the third ball on the device's clock.
    Time::SetSteppedDate(Time::UnixSeconds() + 600);
    player.WaitUntil("a third ball", [&] { return player.TextOf("ItemReceiveButton/Contents/Count/Label") == "3"; });
    EXPECT_TRUE(Player::Sees("ItemReceiveButton/Contents/Full")) << "it keeps three";
    const int before = ServerGrowthPoints(player);
    player.Tap("ItemReceiveButton/Contents");
    player.WaitFor("receive_all_item_popup/Ok");
    player.WaitForText("×150");
    player.Settle();
    EXPECT_EQ(Sight::FindAll("receive_all_item_popup/Items/Row").size(), 1u);
    EXPECT_EQ(ServerGrowthPoints(player), before + 150);
    // The item's icon stands clear of its row's text.
    const Ref<GameObject> row = player.WaitFor("receive_all_item_popup/Row");
    const Rect icon = ScreenRectOf(row->Find("IconNode")->GetComponentInChildren<ItemIcon>()->GetTransform());
    const Rect text = ScreenRectOf(row->Find("Text")->GetTransform());
    EXPECT_LE(icon.Max().x, text.min.x) << "the icon reaches into the text";
    player.ShotAsItIs("everything_collected");
    EXPECT_FALSE(Shown("ItemReceiveButton/Contents")) << "nothing waits any more";
    player.Tap("receive_all_item_popup/Ok");
    player.WaitUntil("the totals close", [] { return !RoomPopupOpen(CampPopup::ReceiveAll); });
  });
}

JOURNEY(room_work, the_lucky_cat_hands_out_its_gift_of_the_day_and_says_when_the_next_comes) {
  constexpr char CAT[] = "room_12_332020_00";
  Play(EnterRoomFromHome);
  Server().WithPlayer([&](local::Player& me) {
    me.State<local::RoomCharactersState>().characters.clear();
    local::AddPossession(me, local::Category::ROOM_OBJECT, CAT, 1);
    CampDataVO layout = local::DefaultLayout();
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{CAT, 12, 12, 0, 0}));
    local::FindRoom(me, 1)->room_data = MakeShared<CampDataVO>(layout);
    const local::Possession* owned = local::FindPossession(me, local::Category::ROOM_OBJECT, CAT);
    local::ObjectWork& work = local::WorkOf(me, owned->id);
    work.collectRoom = 1;
    work.nextRewardAt = me.world.now - 60;
  });
  Play([&](Player& player) {
    EnterRoomFromHome(player);
    Ref<CampObject> cat;
    player.WaitUntil("the cat's balloon", [&] {
      for (const Ref<CampObject>& object : Objects().GetAllCampObject(false))
        if (object->TimeLimitReceive()) cat = object;
      return cat && GiftOfTheDayBalloon(*cat) && GiftOfTheDayBalloon(*cat)->Owner().IsActiveInHierarchy();
    });
    for (const char* side : {"TermL", "TermR"}) {
      const Ref<GameObject> mark = cat->GetObject()->FindDeep(side);
      ASSERT_TRUE(mark) << side;
      player.WaitUntil(fmt::format("the term's mark on {}", side),
                       [&] { return bool(mark->GetComponent<SpriteRenderer>()->Sprite()); });
    }
    player.Shot("the_cats_gift_waits");
    const auto presents = [&] {
      return player.OnServer([](local::LocalServer& server) {
        int count = 0;
        server.WithPlayer([&](local::Player& me) { count = static_cast<int>(local::WaitingPresents(me).size()); });
        return count;
      });
    };
    const int before = presents();
    player.TapAt(
        RoomScreenPoint(GiftOfTheDayBalloon(*cat)->GetObject()->FindDeep("pre_camp_gift_icon"), Vec3(0, 24, 0)));
    player.WaitFor("time_limit_receive_popup/Ok");
    player.Settle();
    const int64_t next = player.OnServer([](local::LocalServer& server) {
      int64_t at = 0;
      server.WithPlayer([&](local::Player& me) {
        for (const local::ObjectWork& work : me.State<local::RoomWorkState>().objects)
          if (work.nextRewardAt > 0) at = work.nextRewardAt;
      });
      return at;
    });
    EXPECT_EQ(player.TextOf("time_limit_receive_popup/Next"), TimeLimitReceivePopup::NextDateText(next));
    EXPECT_NE(player.TextOf("time_limit_receive_popup/Next").find("/"), std::string::npos) << "MM/dd HH:mm";
    player.ShotAsItIs("the_cats_gift_of_the_day");
    EXPECT_FALSE(GiftOfTheDayBalloon(*cat)->Owner().IsActiveInHierarchy()) << "the balloon has gone";
    EXPECT_EQ(presents(), before + 1) << "the gems went to the present box";
    player.Tap("time_limit_receive_popup/Ok");
  });
}

namespace {

constexpr char LANTERN[] = "room_12_222040_00";
constexpr char CUP[] = "event_point_01";
/// Each star that the lantern gathers is worth this many points of the cup.
constexpr int STAR_POINTS = 40;

int ServerEventPoints(Player& player) {
  return player.OnServer([](local::LocalServer& server) {
    int points = 0;
    server.WithPlayer([&](local::Player& me) { points = local::EventPoints(me, CUP); });
    return points;
  });
}

/// The lantern stands at (12, 12) of the room given, registered there, with three stars gathered.
void SeedLantern(local::LocalServer& server, int roomIndex) {
  server.WithPlayer([roomIndex](local::Player& me) {
    // No figures walk here, so that none stands between a tap and the lantern.
    me.State<local::RoomCharactersState>().characters.clear();
    local::AddPossession(me, local::Category::ROOM_OBJECT, LANTERN, 1);
    CampDataVO layout = local::DefaultLayout();
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{LANTERN, 12, 12, 0, 0}));
    if (roomIndex == 1) {
      local::FindRoom(me, 1)->room_data = MakeShared<CampDataVO>(layout);
    } else {
      auto room = MakeShared<CampParamVO>(*local::FindRoom(me, 1));
      room->room_index = roomIndex, room->room_order = roomIndex, room->is_main = false;
      room->room_data = MakeShared<CampDataVO>(layout);
      local::RoomsOf(me).rooms.push_back(room);
    }
    const local::Possession* owned = local::FindPossession(me, local::Category::ROOM_OBJECT, LANTERN);
    local::ObjectWork& work = local::WorkOf(me, owned->id);
    work.collectRoom = roomIndex;
    work.countFrom = me.world.now - 1900;
  });
}

Ref<CampObject> Lantern() {
  for (const Ref<CampObject>& object : Objects().GetAllCampObject(false))
    if (object->ObjectData() && object->ObjectData()->Master().Code() == LANTERN) return object;
  return nullptr;
}

bool RewardDialogShown() {
  const Ref<EventPointRewardDialog> dialog = RoomPart<EventPointRewardDialog>();
  return dialog && dialog->Owner().IsActiveInHierarchy();
}

}  // namespace

// The lantern gathers stars for the running cup: collected, each is an item and points of the cup. The notice of the
// points comes beside the list, and when the list has gone, the rewards that the points reached.
JOURNEY(room_work, the_lantern_gathers_points_of_the_running_event_and_the_reward_dialog_follows_the_list) {
  Play(EnterRoomFromHome);
  SeedLantern(Server(), 1);
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.WaitUntil("the lantern's balloon", [] {
      return Lantern() && Lantern()->ObjectPresentBox() && Lantern()->ObjectPresentBox()->ReceiveWait();
    });
    player.WaitUntil("the lantern's three stars",
                     [] { return Lantern()->ObjectPresentBox()->ReceivePopItemQuantity == 3; });
    player.Settle();
    const int before = ServerEventPoints(player);
    ASSERT_LT(before + 3 * STAR_POINTS, 300) << "the points reach the 100 reward only";
    player.TapAt(RoomScreenPoint(Lantern()->ObjectPresentBox()->Popup()->GetObject()->FindDeep("pre_camp_gift_icon"),
                                 Vec3(0, 24, 0)));
    WaitForCollectedList(player);
    const int after = before + 3 * STAR_POINTS;
    // The points come with the list.
    player.WaitUntil("the points' notice", [] { return RoomPopupOpen(CampPopup::ReceiveInfo); });
    player.WaitForTextOf("receive_info_popup/Window/Total/Label", fmt::format("Event points: {}", after));
    player.Settle();
    EXPECT_EQ(ServerEventPoints(player), after);
    EXPECT_EQ(player.TextOf("receive_info_popup/Window/Fund/Label"), fmt::format("To use: {}", after));
    EXPECT_FALSE(RewardDialogShown()) << "the rewards wait for the list";
    player.ShotAsItIs("the_points_beside_the_list");
    player.WaitUntil("the reward dialog", RewardDialogShown, 10);
    EXPECT_FALSE(RoomPopupOpen(CampPopup::ReceiveInfo)) << "the notice went with the list";
    // The reward of 100 points.
    player.WaitForText("100");
    player.Shot("the_rewards_of_the_points");
    player.Tap("event_point_reward_dialog/Ok");
    player.WaitUntil("the dialog has gone", [] { return !RewardDialogShown(); });
  });
}

// Collected with everything else, the lantern in another room shows its points on the receive-all popup, and closing
// that announces the rewards; a receive-all without points shows no line for them.
JOURNEY(room_work, the_receive_all_popup_shows_the_event_points_and_its_closing_the_rewards) {
  Play(EnterRoomFromHome);
  SeedLantern(Server(), 2);
  Server().WithPlayer([](local::Player& me) { me.State<local::EventPointsState>().points[CUP] = 250; });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.WaitFor("ItemReceiveButton/Contents");
    player.Settle();
    player.Tap("ItemReceiveButton/Contents");
    player.WaitFor("receive_all_item_popup/Ok");
    player.WaitUntil("the event points on the popup", [] { return Shown("receive_all_item_popup/EventPoints"); });
    player.Settle();
    EXPECT_EQ(ServerEventPoints(player), 250 + 3 * STAR_POINTS);
    EXPECT_EQ(player.TextOf("receive_all_item_popup/EventPoints/Total/Value"), "370");
    EXPECT_EQ(player.TextOf("receive_all_item_popup/EventPoints/Fund/Value"), "370");
    player.ShotAsItIs("the_points_on_the_receive_all_popup");
    EXPECT_FALSE(RewardDialogShown());
    player.Tap("receive_all_item_popup/Ok");
    player.WaitUntil("the reward dialog", RewardDialogShown, 10);
    // The reward of 300 points.
    player.WaitForText("300");
    player.Shot("the_rewards_after_receive_all");
    player.Tap("event_point_reward_dialog/Ok");
    player.WaitUntil("the dialog has gone", [] { return !RewardDialogShown(); });
  });
}

namespace {

/// A bench that grows with an animated part, and offers a seat in front of it.
constexpr char BENCH[] = "room_12_222050_00";
constexpr Vec2 SEAT_CELL{12, 11};
constexpr int BENCH_LEVEL_2_SEC = 1800;

Ref<CampObject> Bench() {
  for (const Ref<CampObject>& object : Objects().GetAllCampObject(false))
    if (object->ObjectData() && object->ObjectData()->Master().Code() == BENCH) return object;
  return nullptr;
}

Shared<Sprite> BenchPicture() {
  return Bench()->GetObject()->FindDeep("Body")->GetComponent<SpriteRenderer>()->Sprite();
}

/// The first cell of the sheet that the bench's part draws from now.
Shared<Sprite> SheetCell() {
  return Bench()->GetObject()->FindDeep("Sheet")->GetComponent<ConvertOrvex2D::SpriteDitector>()->GetSprite(0);
}

/// Whether a figure may take the seat now.
bool SeatOffered() {
  const Ref<CampChibiCharaManager> figures = Room()->GetCampChibiCharaManager();
  if (!figures || figures->GetUnits().empty()) return false;
  const std::string code =
      fmt::format("chara_{:04}", figures->GetUnits().front()->ChibiCharaBaseData()->ChibiCharaCode());
  return Room()->FieldManager()->GetCampCell(SEAT_CELL)->GetActionCellData(code) != nullptr;
}

}  // namespace

// The bench's build is under way when the room opens: its popup keeps the figures off the seat. A finish that the
// server refuses (its clock is behind) leaves the bench's level and look as they were, its mark waiting; retried once
// the time has come, the sheet of the second grade takes its place, and the seat is offered again.
JOURNEY(room_work, a_growing_bench_keeps_figures_off_and_changes_its_sheet_only_when_the_finish_is_accepted) {
  Play(EnterRoomFromHome);
  Server().WithPlayer([](local::Player& me) {
    local::AddPossession(me, local::Category::ROOM_OBJECT, BENCH, 1);
    CampDataVO layout = local::DefaultLayout();
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{BENCH, 12, 12, 0, 0}));
    local::FindRoom(me, 1)->room_data = MakeShared<CampDataVO>(layout);
    const local::Possession* owned = local::FindPossession(me, local::Category::ROOM_OBJECT, BENCH);
    local::ObjectWork& work = local::WorkOf(me, owned->id);
    work.levelUpRoom = 1;
    work.levelUpStartedAt = me.world.now - 60;
    work.levelUpSec = BENCH_LEVEL_2_SEC;
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.WaitUntil("the bench builds", [] { return Bench() && Bench()->ObjectGrowth()->IsBuilding(); });
    player.WaitUntil("the figures are in", [] { return !Room()->GetCampChibiCharaManager()->GetUnits().empty(); });
    const Ref<CampObjectGrowthBase> growth = Bench()->ObjectGrowth();
    ASSERT_TRUE(growth->GetComponent<CampObjectGrowth2Animation>()) << "the animated kind";
    const Shared<Sprite> first = BenchPicture();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, SheetCell());
    EXPECT_FALSE(SeatOffered()) << "no figure sits while the popup is up";
    player.ShotAsItIs("the_bench_builds");

    // The device's clock is past the build, the server's not yet: the finish is refused.
    Time::SetSteppedDate(Time::UnixSeconds() + BENCH_LEVEL_2_SEC);
    player.OnServer([](local::LocalServer& server) { server.AdvanceTime(-BENCH_LEVEL_2_SEC); });
    player.WaitUntil("the build is over", [&] { return growth->IsCompleted(); });
    player.Settle();
    player.TapAt(RoomScreenPoint(growth->Popup()->GetObject()->FindDeep("Complete")));
    player.WaitFor("SystemDialog");
    player.Wait(3);  // time for a new look, had the device's clock been enough for one
    EXPECT_EQ(BenchPicture(), first) << "no new look before the server has agreed";
    EXPECT_EQ(ServerLevel(player, BENCH), 1);
    EXPECT_EQ(growth->ObjectLevel(), 1) << "refused, the bench is at its level";
    EXPECT_TRUE(growth->IsCompleted()) << "and its mark waits again";
    EXPECT_FALSE(SeatOffered());
    player.ShotAsItIs("a_refused_finish_keeps_the_look");
    player.OnServer([](local::LocalServer& server) { server.AdvanceTime(BENCH_LEVEL_2_SEC); });
    player.Tap("SystemDialog/Yes");
    player.WaitUntil("the bench has its second sheet", [&] { return BenchPicture() != first; }, 6);
    EXPECT_EQ(BenchPicture(), SheetCell()) << "drawn from the second grade's sheet";
    EXPECT_EQ(ServerLevel(player, BENCH), 2);
    EXPECT_EQ(growth->ObjectLevel(), 2);
    EXPECT_EQ(Bench()->ObjectData()->roomObjectGrade, 2);
    player.WaitUntil("the seat is offered again", SeatOffered);
    player.Shot("the_bench_at_level_2");
  });
}

}  // namespace tunora::journey
