#include "engine/device/recording_device.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/screen.h"
#include "local_server/local_server.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/rivals.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/visit/camp_visit.h"
#include "screens/room/world/field/camp_camera_manager.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "screens/room/world/objects/camp_object_parts_group.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

using ControlState = CampObjectManager::ControlState;

constexpr char TABLE[] = "room_11_100020_00";
constexpr char PALM[] = "room_12_332010_00";
/// The chair that the room's lesson buys and sets.
constexpr char CHAIR[] = "room_13_111130_00";
constexpr char TELEVISION[] = "room_12_221010_00";
/// The cell under the middle of the screen as the room opens.
constexpr Vec2 MIDDLE{11, 11};

CampObjectManager& Objects() { return *Room()->ObjectManager(); }

Vec2 ScreenPointOf(Vec2 cell) {
  const Vec3 at = RoomCamera()->WorldToScreenPoint(CampFieldManager::CellPosition(cell));
  return {at.x, at.y};
}

/// The room as its lesson leaves it: the lesson's chair held and placed at (11, 12).
void SeedLessonChair(local::LocalServer& server) {
  server.WithPlayer([](local::Player& me) {
    local::AddPossession(me, local::Category::ROOM_OBJECT, CHAIR);
    local::RoomsOf(me).rooms.front()->room_data->set_objects.push_back(
        MakeShared<CampSetObjectVO>(CampSetObjectVO{CHAIR, 11, 12, 0, 0}));
  });
}

/// Tables cover the middle of the floor, cells 4 to 19 each way, where a new object comes in.
void FillTheMiddleWithTables(local::LocalServer& server) {
  server.WithPlayer([](local::Player& me) {
    SetGold(me, 5000);
    CampParamVO& room = *local::RoomsOf(me).rooms.front();
    for (int x = 4; x < 20; x += 2) {
      for (int y = 4; y < 20; y += 2) {
        room.room_data->set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{TABLE, x, y, 0, 0}));
        local::AddPossession(me, local::Category::ROOM_OBJECT, TABLE);
      }
    }
  });
}

/// The room looks at that cell, as it does when it follows a figure there.
void LookAt(Player& player, Vec2 cell) {
  CampCameraManager& camera = *RoomPart<CampCameraManager>();
  const Vec3 over = CampFieldManager::CellPosition(cell);
  camera.RegisterCameraMoveCommand({over.x, over.y, RoomCamera()->GetTransform().WorldPosition().z},
                                   camera.CameraOrthographicSize(), 0.2f, {});
  player.WaitUntil("the view over the cell",
                   [&] { return CampFieldManager::CalcCellID(camera.GetCameraCenterPos()) == cell; });
}

/// How far from the room's camera the object's pictures are drawn: the nearer is drawn over the farther.
float DepthOf(const CampObject& object) { return object.GetCurrentGroup()->GetTransform().WorldPosition().z; }

void TryFromShopsPicks(Player& player, const std::string& code) {
  player.Tap("MainMenu/Shop");
  player.WaitFor("ShopMenu/MainTabs/Tab1");
  player.Settle();
  player.Tap(fmt::format("ShopMenu/room_cntent_{}/Buy/Button", code.substr(std::string("room_").size())));
  player.WaitFor("object_info_popup/Try");
  player.Settle();
  player.Tap("object_info_popup/Try");
  WaitForHandling(player, Handling::Carried);
  player.Settle();
}

/// The command bar's buttons, 104 units high, lie wholly on the screen and below the header (screen points count
/// from the foot of the screen).
void ExpectBarOnScreen(Player& player) {
  const float unit = std::min(static_cast<float>(Screen::Width()) / 1280, static_cast<float>(Screen::Height()) / 720);
  for (const char* button : {"Cancel", "Rotate", "Set"}) {
    const Vec2 at = player.PointOf(fmt::format("camp_object_control_menu/Slot/{}", button));
    EXPECT_GE(at.y, 50 * unit) << button << " above the foot of the screen";
    EXPECT_LE(at.y, Screen::Height() - (88 + 50) * unit) << button << " below the header";
    EXPECT_TRUE(at.x > 0 && at.x < Screen::Width()) << button;
  }
}

bool PlaceRefused() { return Shown("camp_object_control_menu/Slot/Set/Disable"); }

/// The owner's card of a visit shows the owner's title whole: within the card, and clear of the name, the friend mark
/// and the chat and profile buttons.
void ExpectOwnersTitleClear(Player& player) {
  const Ref<GameObject> title = player.WaitFor("VisiterMenu/Owner/Title");
  ASSERT_GT(title->ChildCount(), 0) << "the owner's title";
  const Rect shown = ScreenRectOf(title->Child(0).GetTransform());
  const Rect card = ScreenRectOf(player.WaitFor("VisiterMenu/Owner")->GetTransform());
  EXPECT_EQ(shown.Intersection(card), shown) << "the title sticks out of the owner's card";
  for (const char* other : {"Owner/Name", "Owner/Friend", "Owner/CommentToggle", "Owner/Profile"}) {
    const Rect overlap = shown.Intersection(ScreenRectOf(player.WaitFor(other)->GetTransform()));
    EXPECT_EQ(overlap.size.x * overlap.size.y, 0) << other << " covers the owner's title";
  }
}

/// How many pixels of the screen's rectangle differ between two frames.
int PixelsThatDiffer(const Bitmap& one, const Bitmap& other, const Rect& on) {
  int differ = 0;
  const int fromX = std::max(0, static_cast<int>(on.min.x)), toX = std::min(one.Width(), static_cast<int>(on.Max().x));
  const int fromY = std::max(0, static_cast<int>(on.min.y)), toY = std::min(one.Height(), static_cast<int>(on.Max().y));
  for (int x = fromX; x < toX; ++x) {
    // Screen points count from the bottom, a frame's rows from the top.
    for (int y = fromY; y < toY; ++y)
      differ += one.At(x, one.Height() - 1 - y) == other.At(x, other.Height() - 1 - y) ? 0 : 1;
  }
  return differ;
}

/// The rectangle shrunk by that many pixels on each side.
Rect Inset(const Rect& rect, Vec2 by) { return {rect.min + by, rect.size - by * 2.0f}; }

}  // namespace

JOURNEY(room_screen, a_good_tried_from_the_shop_comes_in_on_free_cells_and_place_refuses_an_occupied_one) {
  Play(SettleAtHome);
  const Vec2 middle = MIDDLE;
  FillTheMiddleWithTables(Server());
  Play([middle](Player& player) {
    EnterRoomFromHome(player);
    LookAt(player, middle);
    TryFromShopsPicks(player, PALM);
    const Ref<CampObject> palm = Objects().CurrentObject();
    ASSERT_TRUE(palm);
    EXPECT_FALSE(Room()->FieldManager()->CheckOccupancyCell(static_cast<int>(palm->ReferenceCellID().x),
                                                            static_cast<int>(palm->ReferenceCellID().y), 1, 1))
        << "not on a chair";
    EXPECT_FALSE(PlaceRefused());
    ExpectBarOnScreen(player);
    player.ShotAsItIs("palm_beside_the_tables");

    player.TapAt(ScreenPointOf(middle));
    // Place refuses the chair's cell.
    player.WaitUntil("the palm refused on the chair's cell",
                     [&] { return palm->ReferenceCellID() == middle && PlaceRefused(); });
    player.Shot("palm_on_a_table_refused");
    player.Tap("camp_object_control_menu/Slot/Set");
    player.Wait(0.5);  // time for the set to take, had it taken the palm there
    EXPECT_EQ(HandlingShown(), Handling::Carried) << "the palm stays in hand";

    // Carried to the front corner and to the back one, the palm keeps its bar on the screen.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(23, 23)}) {
      player.TapAt(ScreenPointOf(corner));
      player.Settle();
      ExpectBarOnScreen(player);
      player.ShotAsItIs(fmt::format("palm_at_{}_{}", corner.x, corner.y));
    }
  });
}

// A good tried beside a placed chair comes in where the player sees it, and in hand it is drawn in depth order with the
// pieces that stand about it, as it will stand once placed: behind a chair that stands in front of it, over one that
// stands behind it.
JOURNEY(room_screen, a_good_tried_beside_a_placed_chair_is_drawn_behind_or_over_it_as_it_stands) {
  Play(SettleAtHome);
  SeedLessonChair(Server());
  Play([](Player& player) {
    EnterRoomFromHome(player);
    const auto placed = Objects().GetAllCampObject(true);
    const auto chair = std::ranges::find_if(
        placed, [](const Ref<CampObject>& object) { return object->ObjectData()->Master().Code() == CHAIR; });
    ASSERT_NE(chair, placed.end());
    // The middle of the view is the free cell just behind the chair, whose back would hide the palm there.
    LookAt(player, {12, 12});
    TryFromShopsPicks(player, PALM);
    const Ref<CampObject> palm = Objects().CurrentObject();
    ASSERT_TRUE(palm);
    EXPECT_GE(ShareOfPieceInHandSeen(), 0.75f) << "the palm comes in hidden behind the chair";
    player.ShotAsItIs("palm_tried_with_the_view_behind_a_chair");

    player.TapAt(ScreenPointOf({12, 12}));
    player.WaitUntil("the palm behind the chair", [&] { return palm->ReferenceCellID() == Vec2(12, 12); });
    player.Settle();
    EXPECT_GT(DepthOf(*palm), DepthOf(**chair)) << "the palm behind the chair is drawn over the chair's back";
    player.ShotAsItIs("palm_behind_a_chair");

    player.TapAt(ScreenPointOf({10, 12}));
    player.WaitUntil("the palm in front of the chair", [&] { return palm->ReferenceCellID() == Vec2(10, 12); });
    player.Settle();
    EXPECT_LT(DepthOf(*palm), DepthOf(**chair)) << "the palm in front of the chair is drawn behind it";
    player.ShotAsItIs("palm_before_a_chair");
  });
}

// Try It on a good's information brings that good where the player sees it, whether the information was opened from
// the good's picture or from its Buy button, and whatever was tried before.
JOURNEY(room_screen, try_it_brings_the_good_whose_information_is_shown_however_it_was_opened) {
  Play(SettleAtHome);
  SeedLessonChair(Server());
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.Tap("MainMenu/Shop");
    const auto inHand = [] {
      const Ref<CampObject> held = Objects().CurrentObject();
      return HandlingShown() == Handling::Carried && held ? held->ObjectData()->Master().Code()
                                                          : std::string("nothing");
    };
    // The first in a room just opened, before anything was tried; the last after another good was tried.
    for (const auto& [code, opener, shot] :
         {std::tuple{PALM, "Picture/Info", "palm_tried_from_its_picture"},
          std::tuple{TELEVISION, "Buy/Button", "television_tried_from_buy"},
          std::tuple{PALM, "Picture/Info", "palm_tried_from_its_picture_after_the_television"}}) {
      player.WaitFor("ShopMenu/MainTabs/Tab1");
      player.Settle();
      player.Tap(
          fmt::format("ShopMenu/room_cntent_{}/{}", std::string(code).substr(std::string("room_").size()), opener));
      player.WaitFor("object_info_popup/Try");
      player.Settle();
      player.Tap("object_info_popup/Try");
      player.WaitUntil("the information to close", [] { return !Player::CanTap("object_info_popup/Try"); });
      player.Settle();
      EXPECT_EQ(inHand(), code) << "tried from its " << opener;
      if (inHand() == "nothing") continue;
      EXPECT_GE(ShareOfPieceInHandSeen(), 0.75f) << code << " comes in hidden from the player";
      player.ShotAsItIs(shot);
      player.Tap("camp_object_control_menu/Slot/Cancel");
      WaitForHandling(player, Handling::Nothing);
    }
  });
}

// Visitors find the sample's players in rooms that they furnished, whether a friend's or a random one.
JOURNEY(room_screen, a_rivals_room_visited_as_a_friend_or_at_random_is_furnished) {
  Play(SettleAtHome);
  std::string friendCode;
  int64_t myId = 0;
  Server().WithPlayer([&myId](local::Player& me) { myId = me.id; });
  Server().WithWorld([&friendCode, myId](local::World& world) {
    local::AddRivals(world);
    local::Player& rival = local::RivalPlayer(world, world.masters.All<local::RankingRivalMasterVO>().front());
    world.State<local::FriendLinksState>().links.push_back(
        {.from = myId, .to = rival.id, .sentAt = world.now, .acceptedAt = world.now});
    friendCode = local::DisplayCode(rival);
  });
  Play([friendCode](Player& player) {
    EnterRoomFromHome(player);
    const auto visit = [&player](const std::function<void()>& step) {
      const Ref<CampManager> before = Room();
      step();
      player.WaitUntil("the room to be left", [&before] { return !before; });
      WaitForRoom(player, "OtherCamp");
      player.Settle();
    };
    visit([&friendCode] { RoomPart<CampVisit>()->VisitFriends(friendCode); });
    EXPECT_GE(Objects().GetAllCampObject(true).size(), 5u) << "the friend's room is furnished";
    // A visit shows the characters that the owner placed in the room, as the owner's own room does.
    const int placed = player.OnServer([](local::LocalServer& server) {
      int count = 0;
      server.WithWorld([&count](local::World& world) {
        local::Player& rival = local::RivalPlayer(world, world.masters.All<local::RankingRivalMasterVO>().front());
        const auto& rooms = local::RoomsOf(rival).rooms;
        const auto main = std::ranges::find_if(rooms, [](const auto& room) { return room->is_main; });
        const int index = (main == rooms.end() ? rooms.front() : *main)->room_index;
        count = static_cast<int>(local::CharactersInRoom(rival, index).room_characters.size());
      });
      return count;
    });
    EXPECT_GE(placed, 2) << "the rival has placed several characters";
    EXPECT_EQ(static_cast<int>(Room()->GetCampChibiCharaManager()->GetUnits().size()), placed);
    ExpectOwnersTitleClear(player);
    player.ShotAsItIs("a_friends_room");
    visit([] { RoomPart<CampVisit>()->VisitRandom(); });
    EXPECT_GE(Objects().GetAllCampObject(true).size(), 5u) << "so is a random one";
    player.ShotAsItIs("a_random_room");
  });
}

JOURNEY(room_screen, a_share_kept_by_a_device_without_a_share_sheet_says_where_the_picture_went) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    RecordingDevice::Current().shareFolder = "/home/player/Shared";
    const size_t before = RecordingDevice::Current().posts.size();
    player.Tap("ShareButton");
    player.WaitForText("saved in /home/player/Shared");
    EXPECT_EQ(RecordingDevice::Current().posts.size(), before + 1);
    EXPECT_FALSE(Player::Sees("SystemDialog/Title")) << "the message stands alone, with no empty title band above it";
    player.Shot("share_kept");
    player.Tap("SystemDialog/Ok");
    player.WaitUntilGone("SystemDialog");
  });
}

// A room not made yet shows its name clear above "Not made yet"; the room's own panels hide the figures behind them.
JOURNEY(room_screen, the_room_selector_shows_rooms_not_made_yet_by_name) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& me) { me.State<local::UserState>().rank = 50; });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.Shot("room_panels");
    player.Tap("MySpaceMenu/Toggle");
    player.Settle();
    player.Tap("MySpaceSelector/Frame/Header");
    player.WaitUntil("the second room, not made yet", [] { return Shown("SelectRoom2/Empty"); });
    player.WaitForTextOf("SelectRoom2/Name", "Room 2");
    player.Shot("rooms_not_made_yet");
  });
}

// Zoomed right out, and further in the areas' layout, the room's sky still fills a wide window, with no band of the
// camera's plain colour beside or below it.
JOURNEY(room_screen, zoomed_out_on_a_wide_screen_the_sky_fills_the_window) {
  Play({.width = 2560, .height = 1080}, [](Player& player) {
    EnterRoomFromHome(player);
    const auto sky = [] {
      for (const Ref<GameObject>& holder : Sight::FindAll("Field/BG")) {
        if (holder->ChildCount() > 0) return Ref<SpriteRenderer>(holder->Child(0).GetComponent<SpriteRenderer>());
      }
      return Ref<SpriteRenderer>();
    };
    const auto expectFilled = [&sky](const std::string& what) {
      ASSERT_TRUE(sky()) << "the room has its sky";
      for (const Vec2& corner : {Vec2(0, 0), Vec2(Screen::Width(), 0), Vec2(0, Screen::Height()), Screen::Size()}) {
        const Vec3 at = RoomCamera()->ScreenToWorldPoint({corner.x, corner.y, 0});
        EXPECT_TRUE(sky()->IsOpaqueAt({at.x, at.y})) << what << ": the sky ends before " << corner.x << "," << corner.y;
      }
    };
    RoomPart<CampCameraManager>()->UpdateCameraSize(CampCameraManager::MAX_NORMAL_CAMERA_SIZE);
    player.Settle();
    expectFilled("zoomed out");
    player.ShotAsItIs("sky_zoomed_out");
    Room()->FieldManager()->SetIsAreaLayoutMode(true);
    player.WaitUntil("the layout's zoom", [] {
      return RoomPart<CampCameraManager>()->CameraOrthographicSize() >= CampCameraManager::MAX_AREA_LAYOUT_CAMERA_SIZE;
    });
    player.Settle();
    expectFilled("laying out the areas");
    player.ShotAsItIs("sky_in_layout_mode");
    Room()->FieldManager()->SetIsAreaLayoutMode(false);
  });
}

// A figure that walks under the header or the room's panels at the top of the room is hidden by them: none of it shows
// over or through the back and menu buttons, the room's name or its visitors, while the rest of it is drawn about them.
JOURNEY(room_screen, a_figure_at_the_top_of_the_room_walks_under_the_header_and_the_rooms_panels) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.Settle();
    const auto figures = RoomPart<CampChibiCharaManager>()->GetUnits();
    ASSERT_FALSE(figures.empty());
    CampChibiChara& figure = *figures.front();
    Transform& place = figure.GetTransform();
    const Vec3 start = place.WorldPosition();
    // Its body's middle, from where it stands.
    const Vec2 body = ScreenPointOfFigure(figure) - Vec2(RoomCamera()->WorldToScreenPoint(start));
    const auto standWithBodyAt = [&](Vec2 screenPoint) {
      const Vec3 world = RoomCamera()->ScreenToWorldPoint(Vec3(screenPoint - body, 0));
      place.SetWorldPosition({world.x, world.y, start.z});
    };
    const Vec2 away = Screen::Size() * 0.5f;
    for (const auto& [path, inset] : std::vector<std::pair<std::string, float>>{{"Header/Bar/BackButton", 0.22f},
                                                                                {"Header/Bar/MenuButton", 0.22f},
                                                                                {"MySpaceSelector/Frame/Header", 0.12f},
                                                                                {"VisiterInfo/Panel/Back", 0.2f}}) {
      const Rect panel = ScreenRectOf(player.WaitFor(path)->GetTransform());
      standWithBodyAt(panel.Center());
      const Bitmap under = Rendering::Capture();
      standWithBodyAt(away);
      const Bitmap clear = Rendering::Capture();
      // Round buttons and pills: the middle of each, clear of its rounded edge.
      EXPECT_EQ(PixelsThatDiffer(under, clear, Inset(panel, panel.size * inset)), 0)
          << "the figure shows over " << path;
      const Rect about{panel.min - Vec2(60, 120), panel.size + Vec2(120, 240)};
      EXPECT_GT(PixelsThatDiffer(under, clear, about) - PixelsThatDiffer(under, clear, panel), 0)
          << "the figure is not drawn about " << path;
    }
    standWithBodyAt(Vec2(ScreenRectOf(player.WaitFor("Header/Bar/BackButton")->GetTransform()).Center()));
    player.ShotAsItIs("a_figure_under_the_back_button");
    place.SetWorldPosition(start);
  });
}

}  // namespace tunora::journey
