#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/items.h"
#include "local_server/rules/room_work.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "records/series/series_dto.h"
#include "records/user/login_dto.h"
#include "scenes/control/scene_control_manager.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_levelup_popup.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "server/vo/room_vo.h"
#include "tests/journeys/monkey/monkey.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/tutorial/lessons.h"

/// Where the monkey starts in the room, its menus, its characters and gifts, its settings, a visit and its producing
/// objects, which random taps from home seldom reach; see tests/journeys/monkey/monkey.h.
///
/// Each round's seeded taps begin a set time after what opens their first screen: they land on that screen at rest.
/// Begun as soon as it is there, they would land on a pop-up still opening, and its first taps would be lost.
namespace tunora::journey {
namespace {

/// A trim, above which objects hang on the walls.
constexpr char FURNISHED_WALLPAPER[] = "room_13_450030_00";

bool IsInRoom() { return CurrentScene() == "Camp" && Player::CanTap("MainMenu/Shop"); }

/// Whether that pop-up of the room is open. Its objects stand in the tree while it is closed too.
bool IsOpen(CampPopup popUp) { return Room() && Room()->PopUpManager()->IsOpen(popUp); }

/// Steps until what a tap asked for is there, or until that many seconds have passed: the failing server may keep it
/// from coming at all.
void WaitAtMost(Player& player, double seconds, const std::function<bool()>& isThere) {
  for (const double end = Time::Real() + seconds; !isThere() && Time::Real() < end;) player.Step();
}

/// Home, then the room button, through whatever the failing server puts in the way.
bool EnterRoomByTaps(Player& player, Monkey& monkey) {
  for (int attempt = 0; attempt < 10 && !IsInRoom(); ++attempt) {
    monkey.ReturnHome();
    for (int step = 0; step < 600 && !IsInRoom(); ++step) {
      if (CurrentScene() != "Home" && CurrentScene() != "Camp") break;
      TapThroughHome(player, "Bottom/Camp");
      player.Step(5);
    }
  }
  return IsInRoom();
}

/// Random taps, drags and backs in a full room, its menus and lists, on a failing server, and then the way home.
JOURNEY(monkey, finds_home_from_a_full_room) {
  Server().SetCondition(&local::Conditions::furnishedRoomWallpaper, FURNISHED_WALLPAPER);
  Play(SettleAtHome);
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    const auto enterRoom = [&] { return EnterRoomByTaps(player, monkey); };
    // Rounds that each begin in the shop or the storage, with an object's info over it, and go on at random.
    std::set<std::string> reached;
    bool figures = false;
    for (const char* list : {"MainMenu/Shop", "MainMenu/Warehouse", "MainMenu/Shop", "MainMenu/Warehouse"}) {
      ASSERT_TRUE(enterRoom());
      figures = figures || !Room()->GetCampChibiCharaManager()->GetUnits().empty();
      player.Tap(list);
      WaitAtMost(player, 0.5, [] { return Player::CanTap("Picture/Info"); });
      if (Player::CanTap("Picture/Info")) {
        reached.insert(list);
        player.Tap("Picture/Info");
        player.Wait(0.8);  // the seeded taps' start (see above)
        if (IsOpen(CampPopup::ObjectInfo)) reached.insert("info");
      }
      for (int action = 0; action < 40 && CurrentScene() == "Camp"; ++action) monkey.Act();
    }
    EXPECT_EQ(reached.size(), 3u) << "the shop, the storage and an object's info";
    EXPECT_TRUE(figures) << "the characters live in the room the monkey plays in";
    // Rounds that begin with a good on trial at its purchase check, and with a placed object in hand.
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(enterRoom());
      player.Tap("MainMenu/Shop");
      WaitAtMost(player, 0.5, [] { return Player::CanTap("Buy/Button"); });
      if (Player::CanTap("Buy/Button")) {
        player.Tap("Buy/Button");
        WaitAtMost(player, 0.8, [] { return Player::CanTap("object_info_popup/Try"); });
        if (Player::CanTap("object_info_popup/Try")) {
          player.Tap("object_info_popup/Try");
          if (round == 0)
            WaitAtMost(player, 0.8, [] { return Player::CanTap("camp_object_control_menu/Slot/Set"); });
          else
            player.Wait(0.8);  // the seeded taps' start (see above)
          if (round == 0 && Player::CanTap("camp_object_control_menu/Slot/Set")) {
            player.Tap("camp_object_control_menu/Slot/Set");
            player.Wait(0.8);  // the seeded taps' start (see above)
            if (IsOpen(CampPopup::PurchaseCheck)) reached.insert("purchase check");
          } else if (Player::Sees("camp_object_control_menu/Slot/Cancel")) {
            reached.insert("trial");
          }
        }
      }
      for (int action = 0; action < 40 && CurrentScene() == "Camp"; ++action) monkey.Act();
    }
    EXPECT_EQ(reached.size(), 5u) << "and a good on trial and at its purchase check";
    monkey.ReturnHome();
  });
}

/// Random taps from the room's character setting, its select list and costume picker, and from the gifts' list and
/// count, on a failing server, and then the way home.
JOURNEY(monkey, finds_home_from_the_room_characters_and_gifts) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& me) { local::AddItem(me, "RANK_UP_S", 5); });
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    std::set<std::string> reached;
    const auto waitFor = [&](const char* path) {
      for (int step = 0; step < 300 && CurrentScene() == "Camp" && !Player::CanTap(path); ++step) {
        if (Player::CanTap("SystemDialog/Yes")) player.Tap("SystemDialog/Yes");
        player.Step(5);
      }
      return Player::CanTap(path);
    };
    for (const char* start : {"Slot_01/Choose", "Slot_01/Costume", "MainMenu/Gift", "Give"}) {
      ASSERT_TRUE(EnterRoomByTaps(player, monkey));
      const bool gifts = std::string_view(start) == "MainMenu/Gift" || std::string_view(start) == "Give";
      player.Tap(gifts ? "MainMenu/Gift" : "MainMenu/Character");
      if (waitFor(gifts ? "camp_gift_popup/Give" : "Slot_01/Choose")) {
        reached.insert(gifts ? "gift list" : "character setting");
        if (std::string_view(start) != "MainMenu/Gift") {
          player.Tap(start);
          player.Wait(1);  // the seeded taps' start (see above)
          if (IsOpen(CampPopup::CharacterSelect)) reached.insert("select list");
          if (Player::Sees("CostumeDialog/Ok")) reached.insert("costume picker");
          if (IsOpen(CampPopup::GiftTargetSelect)) reached.insert("receiver");
        }
      }
      for (int action = 0; action < 40 && CurrentScene() == "Camp"; ++action) monkey.Act();
    }
    EXPECT_THAT(reached, testing::IsSupersetOf({"character setting", "select list", "gift list"}));
    monkey.ReturnHome();
  });
}

/// Random taps from the room setting page, the friend list and a friend's room, on a failing server, and then the way
/// home.
JOURNEY(monkey, finds_home_from_the_room_settings_and_a_visit) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& me) {
    local::Player& other = me.world.AddPlayer();
    other.State<local::UserState>().name = "Noa";
    local::MainDeck(other)->card_id1 = local::AddCard(other, "card_1103").card->id;
    me.world.State<local::FriendLinksState>().links.push_back(
        {.from = other.id, .to = me.id, .sentAt = me.world.now - 100, .acceptedAt = me.world.now - 50});
  });
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    std::set<std::string> reached;
    for (const char* start : {"MySpaceMenu/Panel/Setting", "MySpaceMenu/Panel/Friends", "MySpaceMenu/Panel/Likes"}) {
      ASSERT_TRUE(EnterRoomByTaps(player, monkey));
      if (!Player::CanTap(start)) {
        player.Tap("MySpaceMenu/Toggle");
        WaitAtMost(player, 0.4, [start] { return Player::CanTap(start); });
      }
      player.Tap(start);
      for (int step = 0; step < 300 && CurrentScene() == "Camp" && !Player::CanTap("Setting/MySpace1/Edit") &&
                         !Player::CanTap("Friend1/Visit") && !Player::CanTap("List/Tabs/Given");
           ++step) {
        // The failing server's refusals are tried again.
        if (Player::CanTap("SystemDialog/Yes")) player.Tap("SystemDialog/Yes");
        player.Step(5);
      }
      player.Wait(0.5);  // the seeded taps' start (see above)
      if (Player::CanTap("Setting/MySpace1/Edit")) reached.insert("settings");
      if (Player::CanTap("Friend1/Visit")) {
        reached.insert("friends");
        player.Tap("Friend1/Visit");
        for (int step = 0; step < 600 && CurrentScene() != "OtherCamp"; ++step) player.Step(5);
        if (CurrentScene() == "OtherCamp") reached.insert("visit");
      }
      for (int action = 0; action < 40 && (CurrentScene() == "Camp" || CurrentScene() == "OtherCamp"); ++action)
        monkey.Act();
    }
    EXPECT_THAT(reached, testing::IsSupersetOf({"settings", "friends"}));
    monkey.ReturnHome();
  });
}

/// The room's producing objects, each with something waiting: a machine with its balloon, the lucky cat's gift of the
/// day, a bench whose level-up is over, and a lantern in the second room that the receive-all button counts.
void SeedProduction(local::Player& me) {
  me.State<local::RoomCharactersState>().characters.clear();
  struct Placed {
    const char* code;
    int x, y;
  };
  CampDataVO layout = local::DefaultLayout();
  for (const Placed& placed :
       {Placed{"room_12_220030_00", 12, 12}, Placed{"room_12_332020_00", 12, 9}, Placed{"room_12_222050_00", 9, 13}}) {
    local::AddPossession(me, local::Category::ROOM_OBJECT, placed.code, 1);
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{placed.code, placed.x, placed.y, 0, 0}));
  }
  local::FindRoom(me, 1)->room_data = MakeShared<CampDataVO>(layout);
  local::AddPossession(me, local::Category::ROOM_OBJECT, "room_12_222040_00", 1);
  CampDataVO second = local::DefaultLayout();
  second.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{"room_12_222040_00", 12, 12, 0, 0}));
  auto room = MakeShared<CampParamVO>(*local::FindRoom(me, 1));
  room->room_index = 2, room->room_order = 2, room->is_main = false;
  room->room_data = MakeShared<CampDataVO>(second);
  local::RoomsOf(me).rooms.push_back(room);
  const auto work = [&me](const char* code) -> local::ObjectWork& {
    return local::WorkOf(me, local::FindPossession(me, local::Category::ROOM_OBJECT, code)->id);
  };
  work("room_12_220030_00").collectRoom = 1;
  work("room_12_220030_00").countFrom = me.world.now - 1500;
  work("room_12_332020_00").collectRoom = 1;
  work("room_12_332020_00").nextRewardAt = me.world.now - 60;
  work("room_12_222050_00").levelUpRoom = 1;
  work("room_12_222050_00").levelUpStartedAt = me.world.now - 2000;
  work("room_12_222050_00").levelUpSec = 1800;
  work("room_12_222040_00").collectRoom = 2;
  work("room_12_222040_00").countFrom = me.world.now - 1900;
}

/// The pop-ups that the room's producing objects show.
enum class Production { BALLOON, LEVEL_UP_MARK, GIFT };

/// Where the first placed object shows that pop-up on the screen, when one does.
std::optional<Vec2> ShownPopUp(Production kind) {
  if (!Room() || !Room()->ObjectManager()) return std::nullopt;
  for (const Ref<CampObject>& object : Room()->ObjectManager()->GetAllCampObject(false)) {
    Ref<GameObject> node;
    if (kind == Production::BALLOON && object->ObjectPresentBox() && object->ObjectPresentBox()->Popup()) {
      node = object->ObjectPresentBox()->Popup()->GetObject()->FindDeep("pre_camp_gift_icon");
    } else if (kind == Production::LEVEL_UP_MARK && object->ObjectGrowth() && object->ObjectGrowth()->Popup()) {
      node = object->ObjectGrowth()->Popup()->GetObject()->FindDeep("Complete");
    } else if (const auto balloon = kind == Production::GIFT ? GiftOfTheDayBalloon(*object) : nullptr) {
      node = balloon->GetObject()->FindDeep("pre_camp_gift_icon");
    }
    if (!node || !node->IsActiveInHierarchy()) continue;
    const Vec3 at = RoomCamera()->WorldToScreenPoint(node->GetTransform().WorldPosition() + Vec3(0, 24, 0));
    return Vec2(at.x, at.y);
  }
  return std::nullopt;
}

/// Random taps from the pop-ups of the room's producing objects (the balloon and its list, the level-up mark, the
/// time-limited gift, the receive-all totals), on a failing server, and then the way home.
JOURNEY(monkey, finds_home_from_the_rooms_production_pop_ups) {
  Play(SettleAtHome);
  Server().WithPlayer(SeedProduction);
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    std::set<std::string> reached;
    // Each round starts at one pop-up, unless the taps before have collected or finished it already; the last at the
    // receive-all button.
    for (const std::optional<Production> start :
         {std::optional(Production::BALLOON), std::optional(Production::LEVEL_UP_MARK), std::optional(Production::GIFT),
          std::optional<Production>()}) {
      ASSERT_TRUE(EnterRoomByTaps(player, monkey));
      WaitAtMost(player, 1, [start] {
        return start ? ShownPopUp(*start).has_value() : Player::CanTap("ItemReceiveButton/Contents");
      });
      const bool mark = start == Production::LEVEL_UP_MARK && ShownPopUp(Production::LEVEL_UP_MARK);
      if (!start) {
        if (Player::CanTap("ItemReceiveButton/Contents")) player.Tap("ItemReceiveButton/Contents");
      } else if (const std::optional<Vec2> at = ShownPopUp(*start)) {
        player.TapAt(*at);
      }
      // The pop-up's whole time before the taps: where these seeded taps fall leaves the later rounds' pop-ups in
      // place.
      player.Wait(1.5);
      if (IsOpen(CampPopup::ReceiveAll)) reached.insert("receive-all");
      if (IsOpen(CampPopup::CollectItem)) reached.insert("collect list");
      if (IsOpen(CampPopup::TimeLimitReceive)) reached.insert("time-limited gift");
      if (mark && Room() && !ShownPopUp(Production::LEVEL_UP_MARK)) reached.insert("level-up mark");
      for (int action = 0; action < 40 && CurrentScene() == "Camp"; ++action) monkey.Act();
    }
    EXPECT_THAT(reached, testing::IsSupersetOf({"collect list", "level-up mark", "time-limited gift", "receive-all"}));
    monkey.ReturnHome();
  });
}

}  // namespace
}  // namespace tunora::journey
