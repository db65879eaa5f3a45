#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/format/format.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/collider.h"
#include "engine/input/raw_input.h"
#include "engine/platform/screen.h"
#include "local_server/local_server.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rooms.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/characters/camp_characters.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/popups/shop/camp_shop_purchase_check.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/field/camp_camera_manager.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/figures/camp_master_hand.h"
#include "screens/room/world/figures/camp_motion_data_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_action_cell.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "screens/room/world/objects/camp_object_parts_group.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

using Figure = CampChibiChara;
constexpr int FINGER = 7;
constexpr char DESK[] = "room_11_100010_00";
/// A sofa offers a seat from the cell in front of it.
constexpr char SOFA[] = "room_12_222010_00";
constexpr Vec2 SOFA_CELL{14, 12};
constexpr Vec2 SEAT_CELL{14, 11};

Ref<CampChibiCharaManager> Figures() { return Room()->GetCampChibiCharaManager(); }

/// The figure nearest the middle of the screen that may be tapped for a line now.
Ref<Figure> FigureToTouch(Player& player) {
  return FigureNearTheMiddle(player, "a figure in the middle of the screen, free to speak",
                             [](const Figure& figure) { return figure.IsAppealEnable(); });
}

Vec2 ScreenPointOfCell(Vec2 cell) {
  const Vec3 at =
      RoomCamera()->WorldToScreenPoint(Room()->FieldManager()->GetCell(cell)->GetTransform().WorldPosition());
  return {at.x, at.y};
}

/// The middle of the sofa's picture on the screen.
Vec2 ScreenPointOfSofa() {
  const Vec3 at = RoomCamera()->WorldToScreenPoint(
      Room()->FieldManager()->GetCell(SOFA_CELL)->GetTransform().WorldPosition() + Vec3(0, 52, 0));
  return {at.x, at.y};
}

/// The object stands on that cell of room 1, alone.
void SeedObject(local::LocalServer& server, const std::string& code, Vec2 cell) {
  server.WithPlayer([&](local::Player& me) {
    local::AddPossession(me, local::Category::ROOM_OBJECT, code, 1);
    CampDataVO layout = local::DefaultLayout();
    layout.set_objects.push_back(
        MakeShared<CampSetObjectVO>(CampSetObjectVO{code, static_cast<int>(cell.x), static_cast<int>(cell.y), 0, 0}));
    local::FindRoom(me, 1)->room_data = MakeShared<CampDataVO>(layout);
  });
}

void SeedSofa(local::LocalServer& server) { SeedObject(server, SOFA, SOFA_CELL); }

/// Where the hand stands from the head of a figure that it holds by the head, as the hand's table says.
constexpr Vec3 HEAD_HOLD{10, 120, -30};

std::string CodeOf(const Figure& figure) {
  return fmt::format("chara_{:04}", figure.ChibiCharaBaseData()->ChibiCharaCode());
}

/// The seat of the placed sofa on the side that it faces, its only action cell there; none without one.
Ref<CampObjectActionCell> SofaSeat() {
  for (const Ref<CampObject>& object : Room()->ObjectManager()->GetAllCampObject(false)) {
    if (!object->ObjectData() || object->ObjectData()->Master().Code() != SOFA) continue;
    const Ref<GameObject> side = object->GetActionCellParent();
    const auto seats = side ? side->GetComponentsInChildren<CampObjectActionCell>(Search::IncludeInactive)
                            : std::vector<Ref<CampObjectActionCell>>{};
    return seats.size() == 1 ? seats.front() : nullptr;
  }
  return nullptr;
}

/// Sets the figure down on that cell by the hand.
void CarryFigureTo(Player& player, const Ref<Figure>& figure, Vec2 cell) {
  const Vec2 from = ScreenPointOfFigure(*figure);
  RawInput::FingerDown(FINGER, from);
  player.WaitUntil("the hold to pick the figure up", [&] { return figure->CharaState() == Figure::ACT_PICKUP; });
  const Vec2 to = ScreenPointOfCell(cell);
  for (int frame = 1; frame <= 10; ++frame) {
    RawInput::FingerMove(FINGER, from + (to - from) * (static_cast<float>(frame) / 10));
    player.Step();
  }
  RawInput::FingerUp(FINGER);
  player.Step();
  ASSERT_EQ(figure->GetNowCell(), cell);
}

/// What the room takes a finger held at that point of the screen to touch; a shot of it when `shot` is given.
Ref<GameObject> TouchedAt(Player& player, Vec2 screen, const std::string& shot = "") {
  RawInput::FingerDown(FINGER, screen);
  player.Step();
  if (!shot.empty()) player.ShotAsItIs(shot);
  const Ref<GameObject> touched = RoomPart<CampCameraManager>()->GetTapObject(true);
  RawInput::FingerUp(FINGER);
  player.Step();
  return touched;
}

}  // namespace

JOURNEY(room_figures, the_characters_appear_apart_walk_speak_when_tapped_and_are_carried_by_the_hand) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("Bottom/Camp");
    player.WaitUntil("the figures are built", [] {
      return Room() && Room()->GetCampChibiCharaManager() && !Room()->GetCampChibiCharaManager()->GetUnits().empty();
    });
    // Each figure grows to its size as its appear effect plays, 0.4 s after the one before.
    std::map<const Figure*, double> appeared;
    player.WaitUntil("every figure has appeared", [&] {
      for (const Ref<Figure>& figure : Figures()->GetUnits()) {
        if (figure->GetTransform().LocalScale().x > 0.5f) appeared.try_emplace(figure.Get(), Time::Real());
      }
      return appeared.size() == Figures()->GetUnits().size();
    });
    std::vector<double> times;
    for (const auto& [figure, at] : appeared) times.push_back(at);
    std::ranges::sort(times);
    ASSERT_GE(times.size(), 2u);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.4, 0.05);
    WaitForRoom(player);
    player.ShotAsItIs("figures_appeared");
    const auto figures = Figures()->GetUnits();
    for (const auto& figure : figures) {
      const Vec2 cell = figure->GetNowCell();
      EXPECT_TRUE(Room()->FieldManager()->IsCharaExistCell(cell.x, cell.y)) << "each figure holds its cell";
    }

    // Within 8 s every figure has walked from its cell.
    std::vector<Vec2> start;
    for (const auto& figure : figures) start.push_back(figure->GetNowCell());
    std::vector<bool> walked(figures.size());
    player.WaitUntil(
        "every figure has walked",
        [&] {
          for (size_t i = 0; i < figures.size(); ++i) walked[i] = walked[i] || figures[i]->GetNowCell() != start[i];
          return std::ranges::all_of(walked, std::identity{});
        },
        8);
    player.ShotAsItIs("figures_walked");

    // A tap: the figure turns to the player and says a line, which the subtitles show.
    Ref<Figure> figure = FigureToTouch(player);
    player.TapAt(ScreenPointOfFigure(*figure));
    player.Step(2);
    EXPECT_EQ(figure->CharaState(), Figure::ACT_APPEAL);
    EXPECT_TRUE(figure->IsTalking());
    ASSERT_FALSE(figure->CurrentVoiceWords().empty());
    player.WaitForText(figure->CurrentVoiceWords());
    player.ShotAsItIs("a_tapped_figure_speaks");
    player.WaitUntil("the line ends", [&figure] { return !figure->IsTalking(); });

    // A hold of half a second lifts it with the hand; carried to the screen's edge the room scrolls.
    figure = FigureToTouch(player);
    // In the character's own pose, which the hand's table holds by the head.
    Figure::Weights weights = figure->Patterns().BaseMotionPatternWeight;
    weights[2] = {1, 0, 0};
    figure->SetBaseMotionPatternWeight(weights);
    const Vec2 from = ScreenPointOfFigure(*figure);
    RawInput::FingerDown(FINGER, from);
    player.WaitUntil("the hold to pick the figure up", [&] { return figure->CharaState() == Figure::ACT_PICKUP; });
    EXPECT_TRUE(RoomPart<CampMasterHand>()->IsShown());
    EXPECT_EQ(figure->Patterns().CurrentPickupPattern, 0);
    // The hand stands by the figure's head, as the table says of the pose's clip: at the head's offset from it.
    const ChibiCharaBase::Part head = figure->ChibiCharaBaseData()->HeadObject();
    const Ref<GameObject> headPoint = head ? head->Owner().Find("head") : nullptr;
    ASSERT_TRUE(headPoint);
    const Vec3 handAt = RoomPart<CampMasterHand>()->GetTransform().WorldPosition();
    EXPECT_LT(glm::distance(handAt, headPoint->GetTransform().WorldPosition() + HEAD_HOLD), 0.01f)
        << "the hand holds the figure elsewhere than by its head";
    for (const Vec2& cell : {figure->GetNowCell(), figure->GetTargetCell()})
      EXPECT_FALSE(Room()->FieldManager()->IsCharaExistCell(cell.x, cell.y)) << "a carried figure holds no cell";
    const Vec2 edge(Screen::Size().x * 0.05f, from.y);
    for (int frame = 1; frame <= 15; ++frame) {
      RawInput::FingerMove(FINGER, from + (edge - from) * (static_cast<float>(frame) / 15));
      player.Step();
    }
    player.ShotAsItIs("a_figure_carried_by_the_hand");
    const Vec3 cameraBefore = RoomPart<CampCameraManager>()->GetCameraCenterPos();
    // Held at the edge for a while.
    player.Wait(0.5);
    EXPECT_LT(RoomPart<CampCameraManager>()->GetCameraCenterPos().x, cameraBefore.x)
        << "the room scrolls towards the edge";
    const Vec2 drop = edge + Vec2(Screen::Size().x * 0.3f, 0);
    for (int frame = 1; frame <= 10; ++frame) {
      RawInput::FingerMove(FINGER, edge + (drop - edge) * (static_cast<float>(frame) / 10));
      player.Step();
    }
    const Vec3 releasedAt = RoomCamera()->ScreenToWorldPoint(Vec3(drop, 0));
    RawInput::FingerUp(FINGER);
    player.Step();
    const Vec2 landed = figure->GetNowCell();
    EXPECT_EQ(figure->CharaState(), Figure::ACT_PICKUP_END);
    EXPECT_EQ(landed,
              CampFieldManager::ConvertCellID(Room()->FieldManager()->GetNearestPanel(releasedAt, false)->Name()))
        << "it lands on the free cell nearest the release";
    EXPECT_TRUE(Room()->FieldManager()->IsCharaExistCell(landed.x, landed.y));
    player.Shot("a_figure_set_down");
    player.WaitUntil("the hand has let go", [] { return !RoomPart<CampMasterHand>()->IsShown(); });

    // A double tap: the camera follows the figure.
    figure = FigureToTouch(player);
    player.TapAt(ScreenPointOfFigure(*figure));
    player.TapAt(ScreenPointOfFigure(*figure));
    EXPECT_EQ(RoomPart<CampCameraManager>()->FollowCharacter(), figure->GetObject());
    const Vec3 cameraAtTap = RoomPart<CampCameraManager>()->GetCameraCenterPos();
    // A while of walking, all of which the view keeps the figure in sight.
    player.Wait(3);
    EXPECT_NE(RoomPart<CampCameraManager>()->GetCameraCenterPos(), cameraAtTap) << "the view moves with the figure";
    const Vec2 seen = ScreenPointOfFigure(*figure);
    EXPECT_TRUE(seen.x > 0 && seen.x < Screen::Size().x && seen.y > 0 && seen.y < Screen::Size().y)
        << "and keeps it in sight";
    player.ShotAsItIs("the_camera_follows_a_figure");
    player.TapAt(Screen::Size() * Vec2(0.3f, 0.7f));
    EXPECT_FALSE(RoomPart<CampCameraManager>()->FollowCharacter()) << "another tap lets it go";
  });
}

JOURNEY(room_figures, an_object_set_over_a_figure_moves_it_to_the_nearest_free_cell) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    Ref<Figure> figure = FigureToTouch(player);
    player.WaitUntil("the figure stands on a cell",
                     [&figure] { return figure->GetNowCell() == figure->GetTargetCell(); });
    const Vec2 under = figure->GetNowCell();

    CampObjectManager& objects = *Room()->ObjectManager();
    const Shared<CampObjectData> desk = objects.Records().GetCampShopObjectData(DESK);
    ASSERT_TRUE(desk);
    objects.SetIsShopObjectControl(true);
    bool added = false;
    objects.AddObject(desk, [&added](Ref<GameObject>) { added = true; });
    player.WaitUntil("the desk in hand", [&added] { return added; });
    Scene::FindComponent<CampShopPurchaseCheck>(Search::IncludeInactive)->Initialize(desk, nullptr);
    objects.MoveObject(under, true);
    ASSERT_TRUE(objects.SetObject(true));
    const Vec2 after = figure->GetNowCell();
    EXPECT_NE(after, under);
    EXPECT_FALSE(Room()->FieldManager()->IsKeepOutCell(after.x, after.y)) << "off the desk";
    EXPECT_LE(glm::length(after - under), 2.5f) << "to a cell nearby";
    EXPECT_EQ(figure->CharaState(), Figure::ACT_IDLE);
    player.Shot("a_figure_stepped_off_the_desk");
  });
}

// A figure set down in front of the sofa steps towards it, sits a while with the object's motion, and steps back.
JOURNEY(room_figures, a_figure_at_a_sofa_steps_aside_sits_on_it_and_steps_back) {
  Play(EnterRoomFromHome);
  SeedSofa(Server());
  Play([](Player& player) {
    EnterRoomFromHome(player);
    const Ref<CampCell> seat = Room()->FieldManager()->GetCampCell(SEAT_CELL);
    ASSERT_EQ(seat->GetActionCellNum(), 1) << "the placed sofa offers its seat";
    player.WaitUntil("the figures know the sofa's motion", [] {
      for (const Ref<Figure>& figure : Figures()->GetUnits()) {
        const auto data =
            Figures()->GetCampCharacterData(fmt::format("chara_{:04}", figure->ChibiCharaBaseData()->ChibiCharaCode()));
        if (!data) return false;
        const auto known = data->MotionStateActiveDictionary.find("OBJ_ACT_0001_START");
        if (known == data->MotionStateActiveDictionary.end() || !known->second) return false;
      }
      return true;
    });
    // Each set object refreshes the object motions; that leaves no trace in the scratch list of animation data.
    CampMotionDataManager& motions = *RoomPart<CampCharacters>()->MotionDataManager();
    const size_t scratch = motions.AnimationDataList.size();
    for (int refresh = 0; refresh < 3; ++refresh) RoomPart<CampCharacters>()->UpdateMotionDatas({});
    // Time for the refreshes, which load the motions, to run their course.
    player.Wait(1);
    EXPECT_EQ(motions.AnimationDataList.size(), scratch);

    // Carried by the hand to the seat's cell and set down there.
    Ref<Figure> figure = FigureToTouch(player);
    CarryFigureTo(player, figure, SEAT_CELL);
    if (testing::Test::HasFatalFailure()) return;
    const Vec3 standing = Room()->FieldManager()->GetCell(SEAT_CELL)->GetTransform().WorldPosition();

    player.WaitUntil("the figure uses the sofa", [&figure] { return figure->CharaState() == Figure::ACT_ACTION; }, 6);
    const Ref<CampObjectActionCell> cell = SofaSeat();
    ASSERT_TRUE(cell);
    ASSERT_TRUE(figure->GetUseOject()) << "the figure uses no object";
    EXPECT_EQ(figure->GetUseOject()->ObjectData()->Master().Code(), SOFA);
    player.WaitUntil("it sits", [&figure] {
      return figure->ChibiCharaBaseData()->BodyAnimator()->StateName().starts_with("OBJ_ACT_0001_LOOP");
    });
    const Vec3 seated = figure->GetTransform().WorldPosition();
    EXPECT_NEAR(seated.x - standing.x, 24, 1) << "stepped towards the sofa";
    EXPECT_NEAR(seated.y - standing.y, 12, 1);
    EXPECT_EQ(figure->GetNowCell(), SEAT_CELL) << "and still holds the seat's cell";
    player.ShotAsItIs("a_figure_sits_on_the_sofa");

    player.WaitUntil(
        "it has stood up and stepped back", [&figure] { return figure->CharaState() != Figure::ACT_ACTION; }, 12);
    EXPECT_FALSE(figure->GetUseOject());
    EXPECT_FALSE(cell->IsEnableActionCell(CodeOf(*figure))) << "the seat rests before it is offered again";
    EXPECT_FALSE(cell->Controller()->IsActive());
    const Vec3 back = figure->GetTransform().WorldPosition();
    EXPECT_NEAR(back.x, standing.x, 1) << "back on the seat's cell";
    EXPECT_NEAR(back.y, standing.y, 1);
    player.Shot("a_figure_stepped_back_from_the_sofa");
  });
}

// A level-up cancelled from its menu leaves the object where it stood: its seat is offered again.
JOURNEY(room_figures, the_seat_of_an_object_left_from_a_level_up_menu_is_offered_again) {
  Play(EnterRoomFromHome);
  SeedSofa(Server());
  Play([](Player& player) {
    EnterRoomFromHome(player);
    using State = CampObjectManager::ControlState;
    CampObjectManager& objects = *Room()->ObjectManager();
    const Ref<CampCell> seat = Room()->FieldManager()->GetCampCell(SEAT_CELL);
    player.TapAt(ScreenPointOfSofa());
    WaitForHandling(player, Handling::Chosen);
    EXPECT_EQ(seat->GetActionCellNum(), 0) << "a selected object offers no seat";
    objects.SetState(State::STATE_LEVELUP_CANCEL);
    WaitForHandling(player, Handling::Aside);
    objects.SetState(State::STATE_SELECT);
    WaitForHandling(player, Handling::Nothing);
    EXPECT_EQ(seat->GetActionCellNum(), 1) << "the seat is back on the grid";
  });
}

// A figure behind a chair takes the taps where it shows over the chair's clear parts; where the chair is drawn, and
// while a piece is being edited, the chair does.
JOURNEY(room_figures, a_figure_behind_a_chair_is_touched_where_it_shows) {
  constexpr char CHAIR[] = "room_13_111130_00";
  constexpr Vec2 CHAIR_CELL{12, 12};
  constexpr Vec2 BEHIND{13, 13};
  Play(EnterRoomFromHome);
  SeedObject(Server(), CHAIR, CHAIR_CELL);
  Play([&](Player& player) {
    EnterRoomFromHome(player);
    Ref<CampObject> chair;
    for (const Ref<CampObject>& object : Room()->ObjectManager()->GetAllCampObject(false))
      if (object->ObjectData() && object->ObjectData()->Master().Code() == CHAIR) chair = object;
    ASSERT_TRUE(chair);
    const Ref<GameObject> body = chair->GetCurrentGroup()->GetObject();
    const Ref<Figure> figure = FigureToTouch(player);
    CarryFigureTo(player, figure, BEHIND);
    if (testing::Test::HasFatalFailure()) return;

    // Over the figure's tap area: a point where the chair's outline is in front and its picture clear, and one where
    // its picture is drawn.
    const Ref<Collider> area = figure->GetComponent<Collider>();
    const Ref<Collider> outline = body->GetComponent<Collider>();
    const auto pictures = body->GetComponentsInChildren<SpriteRenderer>();
    std::optional<Vec2> clear, drawn;
    const Vec2 middle = ScreenPointOfFigure(*figure);
    for (float dy = -160; dy <= 160; dy += 4) {
      for (float dx = -100; dx <= 100; dx += 4) {
        const Vec2 screen = middle + Vec2(dx, dy);
        const Vec2 world(RoomCamera()->ScreenToWorldPoint(Vec3(screen, 0)));
        const std::vector<Ref<Collider>> hits = Collider::AllAt(world);
        if (!area->Contains(world) || hits.empty() || hits.front() != outline) continue;
        const bool isDrawn = std::ranges::any_of(
            pictures, [&](const Ref<SpriteRenderer>& picture) { return picture->IsOpaqueAt(world); });
        std::optional<Vec2>& found = isDrawn ? drawn : clear;
        if (!found) found = screen;
      }
    }
    ASSERT_TRUE(clear && drawn) << "the chair's outline covers the figure's tap area, drawn and clear";
    EXPECT_EQ(TouchedAt(player, *clear, "a_figure_behind_a_chair_touched"), figure->GetObject());
    player.Wait(0.3);  // time for the chair to be taken, had the tap gone to it
    EXPECT_FALSE(Room()->ObjectManager()->CurrentObject()) << "the tap on the figure took the chair";

    // A tap where the chair is drawn takes it in hand; then the chair keeps its whole outline.
    EXPECT_EQ(TouchedAt(player, *drawn), body);
    player.WaitUntil("the chair in hand", [&] { return Room()->ObjectManager()->CurrentObject() == chair; });
    EXPECT_EQ(TouchedAt(player, *clear), body);
  });
}

// While the receiver of a gift is chosen, a tap that misses the figures reaches no object: the sofa stays put.
JOURNEY(room_figures, while_a_gift_looks_for_its_receiver_a_tap_on_the_sofa_does_not_take_it_up) {
  Play(EnterRoomFromHome);
  SeedSofa(Server());
  Server().WithPlayer([](local::Player& me) { local::AddItem(me, "RANK_UP_S", 1); });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    GiveFromGiftMenu(player, "RANK_UP_S");
    player.TapAt(ScreenPointOfSofa());
    player.Step(3);
    EXPECT_FALSE(Room()->ObjectManager()->CurrentObject()) << "the sofa stays where it stands";
    EXPECT_EQ(GiftPage(), 2) << "the gift still looks for its receiver";
    ChooseGiftReceiver(player);
    EXPECT_EQ(GiftPage(), 3);
  });
}

// A sofa from the shop set for its purchase check, then declined and cancelled, takes its seat's motion with it.
JOURNEY(room_figures, a_shop_sofa_cancelled_after_its_purchase_check_leaves_no_motion_behind) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    using State = CampObjectManager::ControlState;
    CampObjectManager& objects = *Room()->ObjectManager();
    const CampMotionDataManager& motions = *RoomPart<CampCharacters>()->MotionDataManager();
    const auto registered = [&motions] {
      return std::ranges::count_if(motions.BaseObjectActionDataList,
                                   [](const auto& action) { return action != nullptr; });
    };
    const auto before = registered();
    const Shared<CampObjectData> sofa = objects.Records().GetCampShopObjectData(SOFA);
    ASSERT_TRUE(sofa);
    objects.SetIsShopObjectControl(true);
    bool added = false;
    objects.AddObject(sofa, [&added](Ref<GameObject>) { added = true; });
    player.WaitUntil("the sofa in hand", [&added] { return added; });
    Scene::FindComponent<CampShopPurchaseCheck>(Search::IncludeInactive)->Initialize(sofa, nullptr);
    objects.MoveObject(SOFA_CELL, true);
    ASSERT_TRUE(objects.SetObject(true));
    EXPECT_EQ(registered(), before + 1) << "set, its seat's motion is known to the figures";
    // The panels of its size go with the set at the end of this frame; back to moving it, new ones show, under the
    // purchase check, which only its own buttons close.
    const std::vector<Ref<GameObject>> going = Sight::FindAll("SizeObject");
    objects.SetState(State::STATE_CANCEL);
    player.WaitUntil("back to moving it, its size shown again", [&going] {
      return std::ranges::any_of(Sight::FindAll("SizeObject"), [&](const Ref<GameObject>& shown) {
        return std::ranges::find(going, shown) == going.end();
      });
    });
    objects.SetState(State::STATE_CANCEL);
    player.WaitUntil("the sofa gone", [&] { return SizePanels().empty() && !objects.CurrentObject(); });
    EXPECT_FALSE(objects.CurrentObject());
    EXPECT_EQ(registered(), before) << "and forgotten with it";
  });
}

// The server may list in a room a character that the game's tables do not know (one newer than they are): the room
// leaves it out, and the characters listed after it still say their lines when tapped.
JOURNEY(room_figures, characters_listed_after_an_unknown_one_still_speak_when_tapped) {
  Play(EnterRoomFromHome);
  Server().WithPlayer([](local::Player& me) {
    auto& placed = me.State<local::RoomCharactersState>().characters;
    placed.insert(placed.begin(), {.room_index = 1,
                                   .character_master_code = "chara_9999",
                                   .costume_master_code = "costume_9999",
                                   .voice_master_codes = Array<std::string>::Empty()});
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    ASSERT_FALSE(Figures()->GetUnits().empty());
    const Ref<Figure> figure = FigureToTouch(player);
    player.TapAt(ScreenPointOfFigure(*figure));
    player.Step(2);
    EXPECT_TRUE(figure->IsTalking());
    ASSERT_FALSE(figure->CurrentVoiceWords().empty());
    player.WaitForText(figure->CurrentVoiceWords());
  });
}

}  // namespace tunora::journey
