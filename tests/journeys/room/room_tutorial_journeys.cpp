#include "engine/graphics/camera.h"
#include "engine/graphics/raycast.h"
#include "engine/platform/screen.h"
#include "local_server/local_server.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_rank_popup.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/tutorial/lessons.h"

/// The room's part of the tutorial, as a player just past the card lessons takes it.
namespace tunora::journey {
namespace {

using enum TutorialStatuses;

constexpr char DESK[] = "room_11_100010_00";
/// Where the desk that is in the way stands: just behind where the chair is first tried, clear of its command bar.
constexpr Vec2 DESK_CELL{13, 13};

/// A player whom the card lessons have just sent to the room with its gift, in a room with a desk.
void SeedPlayerAt(local::LocalServer& server, TutorialStatuses status) {
  server.WithPlayer([status](local::Player& me) {
    me.State<local::UserState>().tutorialStatus = static_cast<int>(status);
    if (status < CharaRankUpItemUse) local::AddItem(me, local::ROOM_LESSON_GIFT, 1);
    local::AddPossession(me, local::Category::ROOM_OBJECT, DESK, 1);
    CampDataVO layout = local::DefaultLayout();
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(
        CampSetObjectVO{DESK, static_cast<int>(DESK_CELL.x), static_cast<int>(DESK_CELL.y), 0, 0}));
    local::FindRoom(me, 1)->room_data = MakeShared<CampDataVO>(layout);
  });
}

Vec2 ScreenPointOf(Vec2 cell) {
  const Vec3 at = RoomCamera()->WorldToScreenPoint(CampFieldManager::CellPosition(cell));
  return {at.x, at.y};
}

/// Carries the object in hand from its cell to that one, by drags through the lesson's overlay: a drag moves it cell
/// by cell behind the finger, and a short one may leave it short of the end.
void CarryTo(Player& player, Vec2 cell) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const Vec2 at = Room()->ObjectManager()->CurrentObject()->ReferenceCellID();
    if (at == cell) return;
    const Vec2 from = ScreenPointOf(at);
    player.DragAt(from, ScreenPointOf(cell) - from, 0.6);
    player.Settle();
  }
}

std::vector<int> Steps(local::LocalServer& server) {
  std::vector<int> steps;
  for (const auto& call : server.Calls("/api/tutorials")) steps.push_back(FromJson<int>(call.payload.at("new_status")));
  return steps;
}

int Puts(local::LocalServer& server, const std::string& path) {
  return static_cast<int>(
      std::ranges::count_if(server.Calls(path), [](const local::Request& call) { return call.method == "PUT"; }));
}

std::vector<int> StepsSoFar(Player& player) {
  return player.OnServer([](local::LocalServer& server) { return Steps(server); });
}

/// Expects the pointer, through a few of its bobs, to leave what lies at those paths in sight: the visitor counter's
/// words, the other buttons' names.
void ExpectPointerClearOf(Player& player, const std::vector<std::string>& paths) {
  for (int step = 0; step < 6; ++step) {
    const Rect arrow = ScreenRectOf(player.WaitFor("TutorialGuide/Cursor/Arrow")->GetTransform());
    for (const std::string& path : paths) {
      const Rect overlap = arrow.Intersection(ScreenRectOf(player.WaitFor(path)->GetTransform()));
      EXPECT_EQ(overlap.size.x * overlap.size.y, 0) << "the pointer covers " << path;
    }
    player.Wait(0.1);
  }
}

JOURNEY(room_tutorial, a_new_player_buys_and_sets_the_chair_gives_a_gift_and_is_led_on_to_the_characters) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, static_cast<int>(CardInstructionEnd));
  Play([](Player& player) { TakeLessonsUntil(player, "the room", [] { return CurrentScene() == "Camp"; }); });
  SeedPlayerAt(Server(), CardInstructionEnd);
  Server().ClearCalls();
  Play([](Player& player) {
    TakeLessonsUntil(player, "the pointer at the shop", [] { return Player::CanTap("TutorialGuide/Shop"); });
    player.ShotAsItIs("the_pointer_at_the_shop");
    ExpectPointerClearOf(player, {"VisiterInfo/Panel", "MainMenu/Warehouse/Label"});
    TakeLessonsUntil(player, "the pointer at set", [] { return Player::CanTap("TutorialGuide/Set"); });
    player.ShotAsItIs("the_chair_tried_in_the_room");
    const Vec2 free = Room()->ObjectManager()->CurrentObject()->ReferenceCellID();

    // On the desk's cells the set is refused, and the pointer comes back for another try.
    CarryTo(player, DESK_CELL);
    ASSERT_EQ(Room()->ObjectManager()->CurrentObject()->ReferenceCellID(), DESK_CELL);
    player.ShotAsItIs("the_chair_over_the_desk");
    TakeNextLesson(player);
    player.WaitUntil("the set refused", [] {
      return !Player::Sees("TutorialGuide/Set") && HandlingShown() == Handling::Carried && PieceInHandRefused();
    });
    player.WaitUntil("the pointer back at set", [] { return Player::CanTap("TutorialGuide/Set"); });
    EXPECT_TRUE(Room()->ObjectManager()->CurrentObject()) << "the chair still in hand";
    EXPECT_TRUE(StepsSoFar(player).empty());

    CarryTo(player, free);
    TakeLessonsUntil(player, "the chair set and bought", [&] { return StepsSoFar(player).size() == 1; });
    player.WaitUntil("the room saved", [&] {
      return player.OnServer([](local::LocalServer& server) { return Puts(server, "/api/rooms"); }) == 1;
    });
    EXPECT_EQ(player.OnServer([](local::LocalServer& server) { return Puts(server, "/api/rooms/update_capture"); }), 1)
        << "with its picture";
    // The saved room is shown once the gift part's tips are through and the pointer waits at the gifts: the save
    // itself ends under the saving view, as those tips begin to come in.
    TakeLessonsUntil(player, "the pointer at the gifts", [] { return Player::CanTap("TutorialGuide/Gift"); });
    player.Shot("the_chair_set");
    ExpectPointerClearOf(player, {"VisiterInfo/Panel", "MainMenu/Character/Label"});

    // The lesson holds the room still while the player picks who gets the gift: whoever may get it is drawn whole on
    // the screen, clear of the panel that asks for the tap, even one that stood at the screen's left edge when the
    // gift list stopped the figures, as on a narrow screen.
    TakeLessonsUntil(player, "the pointer at the gift's row", [] { return Player::CanTap("TutorialGuide/Give"); });
    for (const Ref<CampChibiChara>& figure : Room()->GetCampChibiCharaManager()->GetUnits()) {
      const Vec3 edge = RoomCamera()->ScreenToWorldPoint(Vec3(0, Screen::Height() * 0.75f, 0));
      const Vec2 cell = CampFieldManager::ConvertCellID(Room()->FieldManager()->GetNearestPanel(edge, true)->Name());
      figure->ActPickupEnd(static_cast<int>(cell.x), static_cast<int>(cell.y));
    }
    player.Settle();
    TakeLessonsUntil(player, "the choice of the receiver",
                     [] { return GiftPage() == 2 && RoomPopupOpen(CampPopup::GiftTargetSelect); });
    player.Wait(1);
    const Rect panel = ScreenRectOf(player.WaitFor("camp_gift_popup/Target")->GetTransform());
    int choosable = 0;
    for (const Ref<CampChibiChara>& figure : Room()->GetCampChibiCharaManager()->GetUnits()) {
      if (!figure->RankPop() || !figure->RankPop()->IsActiveSelf()) continue;
      ++choosable;
      const Rect drawn = DrawnRectOfFigure(*figure);
      const Rect overlap = drawn.Intersection(panel);
      EXPECT_TRUE(drawn.min.x >= 0 && drawn.min.y >= 0 && drawn.Max().x <= Screen::Width() &&
                  drawn.Max().y <= Screen::Height())
          << "the receiver is drawn beyond the screen, from " << drawn.min.x << "," << drawn.min.y << " to "
          << drawn.Max().x << "," << drawn.Max().y;
      EXPECT_EQ(overlap.size.x * overlap.size.y, 0) << "the receiver stands under the panel";
    }
    EXPECT_GT(choosable, 0);
    player.ShotAsItIs("the_receiver_to_choose");
    TakeLessonsUntil(player, "the gift's rewards", [] { return Player::CanTap("TutorialGuide/Ok"); });
    player.Shot("the_gift_rewards");
    ExpectClearOfHeader(player, "camp_gift_popup/Result");
    TakeLessonsUntil(player, "the pointer at the characters", [] { return Player::CanTap("TutorialGuide/Character"); });
    const auto onScreen = [&player](const std::string& path) {
      return ScreenRectOf(player.WaitFor(path)->GetTransform());
    };
    player.ShotAsItIs("led_on_to_the_characters");
    // As it bobs, the pointer keeps off the button's name.
    for (int step = 0; step < 10; ++step) {
      const Rect overlap =
          onScreen("TutorialGuide/Cursor/Arrow").Intersection(onScreen("TutorialGuide/Character/Label"));
      EXPECT_EQ(overlap.size.x * overlap.size.y, 0) << "the pointer covers the name";
      player.Wait(0.1);
    }
    EXPECT_EQ(StepsSoFar(player), (std::vector<int>{70, 79, 80}));
  });
  Server().WithPlayer([](local::Player& me) {
    const CampParamVO& room = *local::FindRoom(me, 1);
    EXPECT_TRUE(std::ranges::any_of(room.room_data->set_objects, [](const auto& object) {
      return object->room_object_master_code == local::ROOM_LESSON_OBJECT;
    })) << "the chair stands in the saved room";
    EXPECT_EQ(local::OwnedCount(me, local::ROOM_LESSON_OBJECT), 1);
    EXPECT_EQ(local::ItemCount(me, local::ROOM_LESSON_GIFT), 0);
    EXPECT_EQ(local::CharactersInRoom(me, 1).room_characters.size(), 3u)
        << "the lessons' end lets the other first characters in";
  });
}

/// Entered later in the lesson, the room takes it up there: after the tips of that part, the pointer is at its first
/// button, and never at the shop. At 79 the server has had the gift, so the lesson goes on from the gift's end.
JOURNEY(room_tutorial, entered_in_the_gift_part_or_at_its_end_the_room_takes_the_lesson_up_there) {
  struct Case {
    int status;
    const char* firstPointed;
  };
  for (const Case& at : {Case{75, "Gift"}, Case{79, "MenuButton"}, Case{80, "MenuButton"}}) {
    SCOPED_TRACE(at.status);
    const PlayOptions inTheRoom{.firstScene = "Camp", .device = fmt::format("at{}", at.status)};
    Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, static_cast<int>(CardInstructionEnd));
    Play(inTheRoom, [](Player& player) { player.WaitForScene("Camp"); });
    SeedPlayerAt(Server(), static_cast<TutorialStatuses>(at.status));
    const std::string pointed = Play(inTheRoom, [&](Player& player) {
      for (const std::string name : {"Shop", "Gift", "MenuButton"}) {
        if (Player::CanTap("TutorialGuide/" + name)) return name;
      }
      std::string first;
      TakeLessonsUntil(player, "the first pointer", [&] {
        for (const std::string name : {"Shop", "Gift", "MenuButton"}) {
          if (Player::CanTap("TutorialGuide/" + name)) first = name;
        }
        return !first.empty();
      });
      player.ShotAsItIs(fmt::format("entered_at_{}", at.status));
      return first;
    });
    EXPECT_EQ(pointed, at.firstPointed);
    int status = 0;
    Server().WithPlayer([&](local::Player& me) { status = me.State<local::UserState>().tutorialStatus; });
    EXPECT_EQ(status, at.status == 79 ? 80 : at.status) << "the gift's end reported, when it was past";
  }
}

}  // namespace
}  // namespace tunora::journey
