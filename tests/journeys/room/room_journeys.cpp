#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"
#include "local_server/rules/rooms.h"
#include "proxies/room/camp_proxy.h"
#include "screens/room/menus/camp_canvas_manager.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/field/camp_camera_manager.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "server/vo/room_master_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

constexpr char ROOMS[] = "/api/rooms";
/// A trim, above which objects hang on the walls.
constexpr char FURNISHED_WALLPAPER[] = "room_13_450030_00";

/// The stored layout of the player's first room, as JSON text.
std::string StoredLayout(local::LocalServer& server) {
  std::string layout;
  server.WithPlayer([&](local::Player& me) { layout = SerializeJson(ToJson(*local::FindRoom(me, 1)->room_data)); });
  return layout;
}

/// How the room came in, frame by frame, from a tap that leads into it until it stands with its header.
struct WayIn {
  /// Whether its world was laid out in the first frame in which it showed: not the floor alone.
  bool isLaidOutAtFirst = false;
  /// The frames, counted from that first one, drawn black: wholly under the fade, or of another scene.
  std::vector<int> black;
};

WayIn StepIntoTheRoom(Player& player) {
  WayIn way;
  std::optional<int64_t> firstSeen;
  player.WaitUntil("the room with its header", [&] {
    const bool isRoom = CurrentScene() == "Camp";
    const bool isBlack = !isRoom || FadeDarkness() >= 1;
    if (!isBlack && !firstSeen) {
      firstSeen = Time::FrameCount();
      way.isLaidOutAtFirst = Room() && Room()->IsLoaded();
    }
    if (isBlack && firstSeen) way.black.push_back(static_cast<int>(Time::FrameCount() - *firstSeen));
    return isRoom && Room() && Room()->IsSetupEnd() && Player::Sees("Header/Bar/BackButton");
  });
  return way;
}

}  // namespace

JOURNEY(room, a_new_player_opens_the_default_room_from_home_and_back_saves_before_home) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.Tap("Bottom/Camp");
    WaitForRoom(player);
    player.ShotAsItIs("default_room");

    EXPECT_EQ(Calls(player, ROOMS, "GET"), 1);
    EXPECT_FALSE(player.OnServer([](local::LocalServer& server) {
      return server.Calls("/api/rooms").front().payload.contains("room_index");
    })) << "a first look lets the server choose the room";
    EXPECT_EQ(Calls(player, "/api/room_characters", "GET"), 1);
    EXPECT_EQ(Calls(player, "/api/room_shops", "GET"), 1);
    EXPECT_EQ(player.OnServer([](local::LocalServer& server) {
      int count = 0;
      for (const auto& call : server.Calls("/api/items"))
        count += call.payload.contains("category") && call.payload.at("category") == Json("CHARACTER_RANK_UP_ITEM");
      return count;
    }),
              1)
        << "the rank-up items";
    EXPECT_EQ(Calls(player, "/api/rooms/show_captures", "PUT"), 1);
    EXPECT_EQ(Calls(player, "/api/rooms/update_capture", "PUT"), 1) << "a new device saves its room once";
    EXPECT_EQ(Calls(player, ROOMS, "PUT"), 1);
    EXPECT_TRUE(Proxy<CampProxy>().CheckVer190Initialized());

    // The default room: its background, pedestal and floor, walls only along row and column 23.
    const Ref<CampFieldManager> field = Room()->FieldManager();
    EXPECT_EQ(field->GetAreaList().size(), 1u);
    EXPECT_GT(player.WaitFor("Field/BG")->ChildCount(), 0u) << "a background";
    EXPECT_GT(player.WaitFor("Field/Foundation")->ChildCount(), 0u) << "a pedestal";
    EXPECT_TRUE(Shown("camp_main_menu/MenuDock/MainMenu/Shop"));
    EXPECT_TRUE(Shown("VisiterInfo/Panel/Count"));
    EXPECT_TRUE(Room()->IsLoaded()) << "a room without objects is loaded too";

    // Back waits for the save's answer: a cut answer keeps the room until the retry is answered.
    player.OnServer([](local::LocalServer& server) { server.CutNext("/api/rooms"); });
    player.PressBack();
    player.WaitUntil("the retry", [] { return Player::CanTap("SystemDialog/Ok") || Player::CanTap("Yes"); });
    EXPECT_EQ(CurrentScene(), "Camp");
    player.Shot("save_cut");
    player.Tap(Player::CanTap("Yes") ? "Yes" : "SystemDialog/Ok");
    player.WaitForScene("Home");
    EXPECT_EQ(Calls(player, ROOMS, "PUT"), 3) << "the first save, the cut one and its retry";
  });
  Play([](Player& player) {
    SettleAtHome(player);
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.Tap("MenuButton");
    player.Tap("MenuDialog/MySpace");
    WaitForRoom(player);
    EXPECT_EQ(Calls(player, "/api/rooms/update_capture", "PUT"), 0) << "only a new device saves at once";
    EXPECT_EQ(Calls(player, ROOMS, "PUT"), 0);

    // A scene picked from the global menu saves the room first.
    player.Tap("MenuButton");
    player.WaitFor("MenuDialog/Gacha");
    player.Shot("global_menu_over_the_room");
    player.Tap("MenuDialog/Gacha");
    player.WaitUntil("the save", [&] { return Calls(player, ROOMS, "PUT") == 1; });
    player.WaitForScene("Gacha");
  });
}

// Home to the room is no slower a door than the others: the room comes with its header and menus soon after the tap,
// and its figures pop in one after another once it stands.
JOURNEY(room, comes_with_its_header_soon_after_the_tap_and_its_figures_appear_after) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.PressBack();
    player.WaitForScene("Home");
    SettleAtHome(player);
    player.Tap("Bottom/Camp");
    const double tapped = Time::Real();
    player.WaitUntil("the room with its header", [] {
      return CurrentScene() == "Camp" && Room() && Room()->IsSetupEnd() && Player::CanTap("MainMenu/Shop") &&
             Player::CanTap("Header/MenuButton");
    });
    EXPECT_LT(Time::Real() - tapped, 2.0) << "seconds of the game's clock from the tap to the room";
    const auto figures = Room()->GetCampChibiCharaManager()->GetUnits();
    ASSERT_FALSE(figures.empty());
    player.WaitUntil("every figure has appeared", [&] {
      return std::ranges::all_of(figures,
                                 [](const auto& figure) { return figure->GetTransform().LocalScale().x > 0.5f; });
    });
  });
}

// Every way in brings the room once, laid out, and its header with it: it does not come in bare, cover itself again
// for its start-up and fade in a second time.
JOURNEY(room, comes_in_once_by_every_door) {
  Play([](Player& player) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> doors{
        {"the home's button, the first time", {"Bottom/Camp"}},
        {"the global menu", {"MenuButton", "MenuDialog/MySpace"}},
        {"the home's button", {"Bottom/Camp"}},
    };
    for (const auto& [door, taps] : doors) {
      SettleAtHome(player);
      for (const std::string& tap : taps) player.Tap(tap);
      const WayIn way = StepIntoTheRoom(player);
      EXPECT_TRUE(way.isLaidOutAtFirst) << "by " << door;
      EXPECT_THAT(way.black, testing::IsEmpty()) << "frames after the room's first, by " << door;
      if (door == doors.front().first) player.ShotAsItIs("with_its_header");
      WaitForRoom(player);
      player.PressBack();
      player.WaitForScene("Home");
    }
  });
}

JOURNEY(room, zoomed_out_a_drag_stays_the_wheel_and_a_pinch_zoom_in_and_zoomed_in_a_drag_pans_to_its_limit) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    const Ref<Camera> camera = RoomCamera();
    const Vec2 middle = Screen::Size() / 2.f;
    for (int notch = 0; notch < 30; ++notch) player.Wheel(middle, -1);
    player.WaitUntil("fully zoomed out",
                     [&] { return camera->OrthographicSize() == CampCameraManager::MAX_NORMAL_CAMERA_SIZE; });
    const Vec3 still = camera->GetTransform().LocalPosition();
    player.DragAt(middle, {300, 100});
    player.Wait(0.3);  // time for the room to move, had the drag moved it
    EXPECT_EQ(camera->GetTransform().LocalPosition(), still) << "fully zoomed out the room does not move";
    player.ShotAsItIs("zoomed_out");

    player.Wheel(middle + Vec2(200, 0), 3);
    player.WaitUntil("zoomed in toward the pointer", [&] {
      return camera->OrthographicSize() < CampCameraManager::MAX_NORMAL_CAMERA_SIZE &&
             camera->GetTransform().LocalPosition().x > still.x;
    });
    player.Pinch(middle, 600, 200, 0.5);
    const float pinched = camera->OrthographicSize();
    EXPECT_GE(pinched, CampCameraManager::MIN_NORMAL_CAMERA_SIZE);
    for (int pinch = 0; pinch < 6; ++pinch) player.Pinch(middle, 600, 200, 0.5);
    player.WaitUntil("fully zoomed in",
                     [&] { return camera->OrthographicSize() == CampCameraManager::MIN_NORMAL_CAMERA_SIZE; });
    player.Shot("zoomed_in");

    for (int drag = 0; drag < 12; ++drag) player.DragAt(middle, {-500, 0});
    player.Settle();
    const float x = camera->GetTransform().LocalPosition().x;
    EXPECT_LE(x, CampCameraManager::MAX_X_LIMIT);
    for (int drag = 0; drag < 3; ++drag) player.DragAt(middle, {-500, 0});
    player.Wait(0.3);  // time for the room to move, had the drags passed the limit
    EXPECT_EQ(camera->GetTransform().LocalPosition().x, x) << "the pan stops at its limit";
    player.ShotAsItIs("panned_to_the_edge");

    // The menus answer taps over the room.
    player.Tap("MainMenu/Shop");
    player.WaitFor("ShopMenu/MainFrame");
    player.Shot("shop");
  });
}

JOURNEY(room, a_kill_during_the_save_leaves_the_servers_layout_whole) {
  Server().SetCondition(&local::Conditions::furnishedRoomWallpaper, FURNISHED_WALLPAPER);
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.ShotAsItIs("full_room");
    EXPECT_EQ(static_cast<int>(Room()->ObjectManager()->GetAllCampObject(true).size()),
              player.OnServer([](local::LocalServer& server) {
                int objects = 0;
                server.WithWorld([&](local::World& world) {
                  for (const RoomObjectMasterVO& row : world.masters.All<RoomObjectMasterVO>())
                    objects += row.object_type == local::RoomRules::TYPE_OBJECT;
                });
                return objects;
              }))
        << "every sample object stands in the room";
  });
  const std::string before = StoredLayout(Server());
  EXPECT_GE(before.size(), 1000u) << "a layout of many objects";
  for (const int frames : {1, 3, 6, 12}) {
    SCOPED_TRACE(fmt::format("killed {} frames after back", frames));
    Play([frames](Player& player) {
      EnterRoomFromHome(player);
      player.KillAfter(frames, 1500);
      player.PressBack();
      player.Wait(5);  // the kill comes within its first frames
    });
    EXPECT_EQ(StoredLayout(Server()), before);
    Server().WithPlayer(
        [](local::Player& me) { EXPECT_EQ(local::CheckLayout(me, 1, *local::FindRoom(me, 1)->room_data), ""); });
  }
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.PressBack();
    player.WaitForScene("Home");
  });
}

// On the first visit the room's tips come as the room shows: until they open, the room lies under its loading view, and
// no cover that shows nothing takes a tap meant for the room.
JOURNEY(room, on_the_first_visit_no_tap_is_lost_before_the_rooms_tips) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("Bottom/Camp");
    player.WaitForScene("Camp");
    EXPECT_EQ(FramesTheTipsCoverTakesTapsAt(player, "MainMenu/Shop"), 0)
        << "frames in which the lesson's clear cover took a tap at the shop";
    player.Shot("the_first_visits_tips");
  });
}

// On a screen wider than 16:9 the room's world still fills it, beside the menus too, with no bands at its sides.
JOURNEY(room, on_a_wide_screen_the_world_fills_the_width) {
  Play({.width = 1440, .height = 720}, [](Player& player) {
    EnterRoomFromHome(player);
    const engine::Rect shown = RoomCamera()->PixelViewport();
    EXPECT_EQ(shown.min.x, 0);
    EXPECT_EQ(shown.size.x, 1440);
    player.Shot("the_room_on_a_wide_screen");
  });
}

// The room's question: the menus let no edit through until it is answered, and its answer tells which button it was.
JOURNEY(room, a_question_of_the_room_holds_its_menus_until_answered_and_runs_the_answer_given) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    const auto ask = [] { return Room()->OpenYesNoDialog("Rearrange", "Put every piece away?"); };
    const Answer<bool> first = ask();
    player.WaitFor("SystemDialog/No");
    EXPECT_TRUE(RoomPart<CampCanvasManager>()->IsMenuOpen()) << "the question counts as an open menu";
    EXPECT_FALSE(first.IsDone());
    player.Shot("a_question");
    player.Tap("SystemDialog/No");
    player.WaitUntilGone("SystemDialog");
    ASSERT_TRUE(first.IsDone());
    EXPECT_FALSE(*first.await_resume());
    EXPECT_FALSE(RoomPart<CampCanvasManager>()->IsMenuOpen());

    const Answer<bool> second = ask();
    player.Settle();
    EXPECT_TRUE(RoomPart<CampCanvasManager>()->IsMenuOpen());
    player.Tap("SystemDialog/Yes");
    player.WaitUntilGone("SystemDialog");
    ASSERT_TRUE(second.IsDone());
    EXPECT_TRUE(*second.await_resume());
    EXPECT_FALSE(RoomPart<CampCanvasManager>()->IsMenuOpen());
  });
}

// The scene's stopwatch, which no screen of the room starts yet.
JOURNEY(room, the_stopwatch_tells_once_that_its_time_has_passed_and_then_stands_until_started_again) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    CampManager& room = *Room();
    EXPECT_FALSE(room.CheckTimer(0)) << "never started";
    room.StartTimer();
    EXPECT_FALSE(room.CheckTimer(500)) << "just started";
    player.Wait(0.4);
    EXPECT_FALSE(room.CheckTimer(500));
    player.Wait(0.2);
    EXPECT_TRUE(room.CheckTimer(500));
    EXPECT_FALSE(room.CheckTimer(500)) << "once told, it stands";
    player.Wait(1);
    EXPECT_FALSE(room.CheckTimer(500));
    room.StartTimer();
    player.Wait(0.6);
    EXPECT_TRUE(room.CheckTimer(500)) << "started again";
  });
}

}  // namespace tunora::journey
