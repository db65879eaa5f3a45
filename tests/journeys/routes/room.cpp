/*
 * Gives journeys a hold on the room: its manager and objects, where they lie on screen, and what
 * the player is doing with them. Most helpers start from Room(), which finds the CampManager in
 * the scene, and those that use it unchecked need a room that is ready, as after WaitForRoom.
 * World positions go through the room's camera to screen points, which the taps then use.
 * SizePanels and HandlingShown read the state of building from what is shown, while the gift
 * helpers run in order: GiveFromGiftMenu, then ChooseGiftReceiver.
 */
#include "tests/journeys/routes/room.h"

#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/screen.h"
#include "local_server/local_server.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/characters/gifts/camp_gift_menu.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/menus/camp_canvas_manager.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_rank_popup.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "screens/room/world/objects/camp_object_parts.h"
#include "screens/room/world/objects/camp_object_parts_group.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {

Ref<CampManager> Room() {
  // Several objects can answer to "Camp", so the one that carries the manager is taken. Outside a
  // room the result is null, which lets waits poll this safely while a scene loads.
  for (const Ref<GameObject>& object : Sight::FindAll("Camp")) {
    if (const auto room = object->GetComponent<CampManager>()) return room;
  }
  return nullptr;
}

Ref<GameObject> RoomObject() {
  const Ref<CampManager> room = Room();
  return room ? room->GetObject() : nullptr;
}

bool RoomPopupOpen(CampPopup popup) {
  const Ref<PopUpManager> popups = RoomPart<PopUpManager>();
  return popups && popups->IsOpen(popup);
}

void WaitForRoom(Player& player, const std::string& scene) {
  player.WaitForScene(scene);
  player.WaitUntil("the room is ready", [] { return Room() && Room()->IsSetupEnd(); });
  // The tips and the main menu are awaited in the "Camp" scene only; a room shown by another scene
  // just has to come to rest.
  if (scene != "Camp") {
    player.Settle();
    return;
  }
  CloseFirstVisitTips(player, SceneName::Camp);
  player.WaitFor("MainMenu/Shop");
  player.Settle();
}

void EnterRoomFromHome(Player& player) {
  SettleAtHome(player);
  player.Tap("Bottom/Camp");
  WaitForRoom(player);
}

int Calls(Player& player, const std::string& path, const std::string& method) {
  return player.OnServer(
      [](local::LocalServer& server, std::string path, std::string method) {
        int count = 0;
        // An empty method counts every call to the path.
        for (const local::Request& call : server.Calls(path)) count += method.empty() || call.method == method;
        return count;
      },
      path, method);
}

bool Shown(const std::string& path) {
  const auto found = Sight::FindAll(path);
  return !found.empty() && found.front()->IsActiveInHierarchy();
}

std::string ListEntry(const std::string& list, const std::string& code) {
  // Cuts the first five characters, the length of "room_", without checking them: "room_chair" in
  // "List" gives "List/room_cntent_chair". A code shorter than that makes substr throw.
  return fmt::format("{}/room_cntent_{}", list, code.substr(std::string("room_").size()));
}

void ExpectClearOfHeader(Player& player, const std::string& popup) {
  const Ref<GameObject> window = player.WaitFor(popup + "/Window");
  // Past the opening's overshoot.
  player.Settle();
  const Rect bar = ScreenRectOf(player.WaitFor("Header/Bar")->GetTransform());
  // An overlap with no height means that the window at most touches the header's edge.
  EXPECT_EQ(bar.Intersection(ScreenRectOf(window->GetTransform())).size.y, 0) << popup << " slides under the header";
  for (const char* button : {"Header/Bar/BackButton", "Header/Bar/MenuButton"})
    EXPECT_FALSE(Player::CanTap(button)) << button << " is left bright and tappable above " << popup << "'s dimmer";
}

Ref<Camera> RoomCamera() { return Sight::FindAll("CampCamera").front()->GetComponent<Camera>(); }

Vec2 ScreenPointOfFigure(const CampChibiChara& figure) {
  // Aims 100 world units above the figure's position. The depth that comes with the screen point
  // is dropped.
  const Vec3 at = RoomCamera()->WorldToScreenPoint(figure.GetTransform().WorldPosition() + Vec3(0, 100, 0));
  return {at.x, at.y};
}

Rect DrawnRectOfFigure(const CampChibiChara& figure) {
  // The bounds start inside out, so the first corner sets both. If no picture is drawn they stay
  // so, and the result is an empty Rect. Corners from (10, 20) to (40, 60) give a position of (10,
  // 20) and a size of (30, 40).
  Vec2 low{1e9f}, high{-1e9f};
  const Camera& camera = *RoomCamera();
  for (const Ref<SpriteRenderer>& picture :
       figure.ChibiCharaBaseData()->GetObject()->GetComponentsInChildren<SpriteRenderer>()) {
    if (!picture->IsActiveAndEnabled() || !picture->Sprite()) continue;
    const Rect opaque = picture->OpaqueBounds();
    // All four corners are needed, because a turned or mirrored picture can have its lowest screen
    // point at any of them.
    for (const Vec2& corner :
         {opaque.min, opaque.Max(), Vec2(opaque.min.x, opaque.Max().y), Vec2(opaque.Max().x, opaque.min.y)}) {
      const Vec3 at = camera.WorldToScreenPoint(picture->GetTransform().TransformPoint(Vec3(corner, 0)));
      low = glm::min(low, Vec2(at.x, at.y));
      high = glm::max(high, Vec2(at.x, at.y));
    }
  }
  return high.x < low.x ? Rect{} : Rect{low, high - low};
}

Ref<CampChibiChara> FigureNearTheMiddle(Player& player, const std::string& what,
                                        const std::function<bool(const CampChibiChara&)>& usable) {
  const auto onScreen = [](Vec2 point) {
    const Vec2 screen = Screen::Size();
    // Only the middle half of the screen each way counts: on 1000 by 800, x between 250 and 750
    // and y between 200 and 600.
    return point.x > screen.x * 0.25f && point.x < screen.x * 0.75f && point.y > screen.y * 0.25f &&
           point.y < screen.y * 0.75f;
  };
  Ref<CampChibiChara> chosen;
  player.WaitUntil(what, [&] {
    // Distance and choice start afresh on each poll, because figures walk and an earlier choice
    // may have left the middle.
    float best = 1e9f;
    chosen = nullptr;
    for (const Ref<CampChibiChara>& figure : Room()->GetCampChibiCharaManager()->GetUnits()) {
      const Vec2 at = ScreenPointOfFigure(*figure);
      const float distance = glm::length(at - Screen::Size() * 0.5f);
      if (onScreen(at) && usable(*figure) && distance < best) {
        best = distance;
        chosen = figure;
      }
    }
    return static_cast<bool>(chosen);
  });
  return chosen;
}

void SeedBallMachine(local::LocalServer& server, int gold) {
  server.WithPlayer([gold](local::Player& me) {
    // No figures walk in the player's rooms, so that none stands between a tap and the machine.
    me.State<local::RoomCharactersState>().characters.clear();
    // The player must own the machine as well as have it placed, so the possession is added next
    // to the layout.
    local::AddPossession(me, local::Category::ROOM_OBJECT, BALL_MACHINE, 1);
    me.State<local::UserState>().gold = gold;
    CampDataVO layout = local::DefaultLayout();
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{BALL_MACHINE, 12, 12, 0, 0}));
    // Room 1 gets the default layout plus the machine, which replaces whatever the player had
    // built there.
    local::FindRoom(me, 1)->room_data = MakeShared<CampDataVO>(layout);
  });
}

Ref<CampObject> BallMachine() {
  for (const Ref<CampObject>& object : Room()->ObjectManager()->GetAllCampObject(false))
    if (object->ObjectData() && object->ObjectData()->Master().Code() == BALL_MACHINE) return object;
  return nullptr;
}

Vec2 RoomScreenPoint(const Ref<GameObject>& node, Vec3 offset) {
  const Vec3 at = RoomCamera()->WorldToScreenPoint(node->GetTransform().WorldPosition() + offset);
  return {at.x, at.y};
}

void TakeBallMachine(Player& player) {
  // The middle of the machine's picture.
  player.TapAt(RoomScreenPoint(BallMachine()->GetObject(), Vec3(-32, 80, 0)));
  // With its bar, or without one where its finished build waits for a tap on its mark.
  player.WaitUntil("the machine is selected", [] {
    // The selected object must be the machine itself and its size panels must show, so another
    // selected object does not pass.
    return Room() && Room()->ObjectManager()->CurrentObject() == BallMachine() && !SizePanels().empty();
  });
  player.Settle();
}

Ref<CampOjbectTimeLimitReceiveItemPopup> GiftOfTheDayBalloon(const CampObject& object) {
  // Balloons stand under the object's holder of popups.
  const Ref<GameObject> holder = object.GetObject()->Find("PopupIcon");
  // Inactive balloons are found too, so a result says that the balloon exists, not that it can be
  // seen.
  return holder ? holder->GetComponentInChildren<CampOjbectTimeLimitReceiveItemPopup>(Search::IncludeInactive)
                : nullptr;
}

Ref<GameObject> NewFloorShownOn(const CampArea& area) {
  const Ref<GameObject> holder = area.GetObject()->FindDeep("NewFloor");
  // Null both when the area has no such holder and when the holder is empty.
  return holder && holder->ChildCount() > 0 ? holder->Children().front() : nullptr;
}

bool PieceInHandRefused() {
  const Ref<CampObject> piece = Room()->ObjectManager()->CurrentObject();
  const Ref<CampObjectPartsGroup> look = piece ? piece->GetCurrentGroup() : nullptr;
  const Ref<CampObjectParts> part = look ? look->GetObject()->GetComponentInChildren<CampObjectParts>() : nullptr;
  // With nothing in hand, or a piece without parts, the answer is false and not a failure.
  if (!part) return false;
  Ref<SpriteRenderer> picture = part->GetComponent<SpriteRenderer>();
  // The picture can sit on the part itself or below it; the part's own is preferred.
  if (!picture) picture = part->GetObject()->GetComponentInChildren<SpriteRenderer>(Search::IncludeInactive);
  return picture && picture->Color() == CampObject::REFUSED_TINT;
}

// Measures how much of the held piece reaches the player's eye. The frame is captured with and
// without the piece, and every pixel its pictures cover is compared between the two. Of 2000
// covered pixels, with 500 off the screen and 300 hidden behind other things, 1200 differ and the
// share is 0.6. With no piece in hand it is 0.
float ShareOfPieceInHandSeen() {
  const Ref<CampObject> piece = Room()->ObjectManager()->CurrentObject();
  const Ref<CampObjectPartsGroup> look = piece ? piece->GetCurrentGroup() : nullptr;
  if (!look) return 0;
  std::vector<Ref<SpriteRenderer>> pictures;
  // Only pictures that are enabled now are collected, so switching them back on later does not
  // show one that was off before.
  for (const Ref<SpriteRenderer>& picture : look->GetObject()->GetComponentsInChildren<SpriteRenderer>())
    if (picture->IsActiveAndEnabled() && picture->Sprite()) pictures.push_back(picture);
  const Camera& camera = *RoomCamera();
  // Where its pictures could show, on the screen or beyond it.
  Vec2 low{1e9f}, high{-1e9f};
  for (const Ref<SpriteRenderer>& picture : pictures) {
    const Rect opaque = picture->OpaqueBounds();
    for (const Vec2& corner :
         {opaque.min, opaque.Max(), Vec2(opaque.min.x, opaque.Max().y), Vec2(opaque.Max().x, opaque.min.y)}) {
      const Vec3 at = camera.WorldToScreenPoint(picture->GetTransform().TransformPoint(Vec3(corner, 0)));
      low = glm::min(low, Vec2(at.x, at.y));
      high = glm::max(high, Vec2(at.x, at.y));
    }
  }
  // What it adds to the frame is what a player sees of it.
  const Bitmap drawn = Rendering::Capture();
  // No frame is stepped between the captures, so nothing else moves and the piece alone makes the
  // difference. The pictures must be enabled again before returning, or the piece would stay
  // invisible for the rest of the journey.
  for (const Ref<SpriteRenderer>& picture : pictures) picture->SetEnabled(false);
  const Bitmap without = Rendering::Capture();
  for (const Ref<SpriteRenderer>& picture : pictures) picture->SetEnabled(true);
  int whole = 0, seen = 0;
  // Rounding outwards takes in pixels that the box covers only in part. Without pictures the
  // bounds are still inside out, and the loop does not run.
  for (int x = static_cast<int>(std::floor(low.x)); x < static_cast<int>(std::ceil(high.x)); ++x) {
    for (int y = static_cast<int>(std::floor(low.y)); y < static_cast<int>(std::ceil(high.y)); ++y) {
      // The half steps to the pixel's centre, which is the point tested against the pictures.
      const Vec3 world = camera.ScreenToWorldPoint(Vec3(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0));
      // Pixels that are transparent in every picture are left out, and one covered by several
      // pictures counts once.
      if (std::ranges::none_of(pictures, [&](const auto& picture) { return picture->IsOpaqueAt(Vec2(world)); }))
        continue;
      // Counted before the check against the frame's edges, so parts beyond the screen lower the
      // share. In a frame 100 high, y 0 is read from row 99.
      ++whole;
      // Screen points count from the bottom, a frame's rows from the top.
      if (x >= 0 && x < drawn.Width() && y >= 0 && y < drawn.Height() &&
          !(drawn.At(x, drawn.Height() - 1 - y) == without.At(x, without.Height() - 1 - y)))
        ++seen;
    }
  }
  return whole > 0 ? static_cast<float>(seen) / static_cast<float>(whole) : 0;
}

namespace {

bool BarOffers(const std::string& command) { return Player::Sees("camp_object_control_menu/Slot/" + command); }

}  // namespace

// The colours of the panels in view, over all markers. An empty list also serves as the sign that
// nothing is marked.
std::vector<Color> SizePanels() {
  std::vector<Color> colours;
  for (const Ref<GameObject>& marker : Sight::FindAll("SizeObject"))
    for (const Ref<GameObject>& panel : marker->Children())
      if (const auto picture = panel->GetComponent<SpriteRenderer>(); picture && panel->IsActiveInHierarchy())
        colours.push_back(picture->Color());
  return colours;
}

// Names the state of building from the bar, the size panels and the open popups. The order of the
// checks matters: the purchase popup wins over everything, and wallpaper or floor in hand is
// settled before the bar is looked at. With the bar and the panels up, Info on the bar means
// Chosen and Set means Carried. Panels without a bar mean Aside, neither means Nothing, and a bar
// without panels falls through to Other.
Handling HandlingShown() {
  const CampObjectManager& objects = *Room()->ObjectManager();
  const bool bar = Player::Sees("camp_object_control_menu/Slot");
  const bool marked = !SizePanels().empty();
  const bool asked = RoomPopupOpen(CampPopup::ObjectSetAlart);
  if (RoomPopupOpen(CampPopup::PurchaseCheck)) return Handling::Bought;
  // With the ObjectSetAlart popup open over it, wallpaper or floor counts as Other, so a wait for
  // Wallpaper or Floor also waits for that question to go.
  if (objects.CurrentWallData()) return asked ? Handling::Other : Handling::Wallpaper;
  if (objects.CurrentFloorData()) return asked ? Handling::Other : Handling::Floor;
  if (bar && marked && BarOffers("Info") && objects.CurrentObject()) return Handling::Chosen;
  if (bar && marked && BarOffers("Set")) return Handling::Carried;
  if (!bar && marked) return Handling::Aside;
  if (!bar) return Handling::Nothing;
  return Handling::Other;
}

void WaitForHandling(Player& player, Handling handling) {
  // The failure text names the state by its number in the enum.
  player.WaitUntil(fmt::format("the room to show handling {}", static_cast<int>(handling)),
                   [handling] { return Room() && HandlingShown() == handling; });
}

int GiftPage() { return Room()->CanvasManager()->MainMenu()->CurrentGiftPage(); }

void TapInGiftRow(Player& player, const std::string& item, const std::string& button) {
  Ref<GameObject> target;
  player.WaitUntil("the gift's row", [&] {
    // Menu, row and button are looked up again on each poll, since each may still be missing. The
    // tap goes out only once the button can be touched.
    const auto gifts = Room()->PopUpManager()->GiftMenu();
    const auto row = gifts ? gifts->SelectPopUp()->GetGiftContent(item) : nullptr;
    target = row ? row->Owner().FindDeep(button) : nullptr;
    return target && Sight::IsTouchable(*target);
  });
  player.TapAt(Sight::CenterOf(*target));
}

void GiveFromGiftMenu(Player& player, const std::string& item) {
  player.Tap("MainMenu/Gift");
  TapInGiftRow(player, item, "Give");
  // Page 2 of the gift menu is the one where a figure is picked, so ChooseGiftReceiver can follow.
  player.WaitUntil("the receiver is chosen in the room", [] { return GiftPage() == 2; });
  player.Settle();
}

std::string ChooseGiftReceiver(Player& player, const std::string& code) {
  const auto codeOf = [](const CampChibiChara& figure) {
    // The number is padded to four digits: 12 becomes "chara_0012", the form in which a receiver's
    // code is passed in.
    return fmt::format("chara_{:04}", figure.ChibiCharaBaseData()->ChibiCharaCode());
  };
  const Ref<CampChibiChara> figure =
      FigureNearTheMiddle(player, "the receiver, labelled with its rank", [&](const CampChibiChara& f) {
        // An empty code takes any figure. The rank label must be showing, and the figure must be
        // idle or walking; in any other state it is passed over.
        return (code.empty() || codeOf(f) == code) && f.RankPop() && f.RankPop()->IsActiveSelf() &&
               (f.CharaState() == CampChibiChara::ACT_IDLE || f.CharaState() == CampChibiChara::ACT_WALK);
      });
  const std::string chosen = codeOf(*figure);
  // The point is worked out again right before the tap, so it is where the figure stands now.
  player.TapAt(ScreenPointOfFigure(*figure));
  player.WaitUntil("the gift's count", [] { return RoomPopupOpen(CampPopup::GiftCheck); });
  player.Settle();
  return chosen;
}

}  // namespace tunora::journey
