/*
 * Runs the editing of a room as a state machine. Each call of ControlObject takes one step for
 * m_ControlState, and a request waiting in m_NextState tells that step where to go. The piece
 * being edited lies in the shared hand as an object, a floor or a wall; a new background or
 * foundation is known by the field's pictures instead. Selecting a piece takes it out of use, and
 * setting or cancelling ends the edit. Setup has to come first, since the hand and the marker are
 * used without a check.
 */
#include "screens/room/world/objects/camp_object_placement.h"

#include <limits>

#include "engine/graphics/sprite_renderer.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/input/common_input.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/field/camp_camera_manager.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/field/camp_floor_data.h"
#include "screens/room/world/field/camp_wall_data.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_cells.h"
#include "screens/room/world/objects/camp_object_control_menu.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_parts_group.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "screens/room/world/objects/camp_object_size_marker.h"

namespace tunora {
namespace {

using State = CampObjectPlacement::ControlState;
using Menu = CampMenuType;

constexpr int GRID = 24;
constexpr float WALL_OBJECT_Z = -20;  // world units
constexpr int SELECT_SE = 100002;
const Color WHITE{1, 1, 1, 1};

/// The placed object that a tapped node belongs to: its parent carries it.
Ref<CampObject> ObjectOfNode(const Ref<GameObject>& node) {
  if (!node) return nullptr;
  const Ref<GameObject> parent = node->Parent();
  return parent ? parent->GetComponent<CampObject>() : nullptr;
}

/// From the object's reference cell to the middle of the cells it takes.
Vec3 GetCenterPos(const CampObject& object) {
  const Vec2 h = object.ObjectOccupancySize() / 2.0f;
  // Half the size is projected onto the slanted grid, where a cell step in x goes 64 left and 32
  // up and one in y goes 64 right and 32 up. A 2 × 1 piece has h = (1, 0.5), which gives (-32,
  // 48).
  return {-64 * h.x + 64 * h.y, 32 * h.x + 32 * h.y, 0};
}

/// The heights in the world of the lowest and the highest points that the object draws, `at` for one that draws none.
Vec2 HeightsOf(const CampObject& object, float at) {
  // The two limits start crossed over, lowest at the greatest float and highest at the least. They
  // stay crossed if no picture is drawn, and the last line tells that case by it.
  Vec2 heights(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
  if (const Ref<CampObjectPartsGroup> group = object.GetCurrentGroup()) {
    for (const Ref<SpriteRenderer>& picture : group->Owner().GetComponentsInChildren<SpriteRenderer>()) {
      const Rect drawn = picture->OpaqueBounds();
      if (drawn.size.x <= 0 || drawn.size.y <= 0) continue;
      const Transform& transform = picture->GetTransform();
      // All four corners are tested, because a turned or mirrored picture can have its lowest or
      // highest point at a different one.
      for (const Vec2& corner :
           {drawn.min, drawn.Max(), Vec2(drawn.min.x, drawn.Max().y), Vec2(drawn.Max().x, drawn.min.y)}) {
        const float height = transform.TransformPoint(Vec3(corner, 0)).y;
        heights = {std::min(heights.x, height), std::max(heights.y, height)};
      }
    }
  }
  return heights.x <= heights.y ? heights : Vec2(at);
}

// A negative start cell means that the piece has no place in the room to go back to, so a cancel
// discards it.
bool IsNewToRoom(Vec2 cell) { return cell.x < 0 || cell.y < 0; }

Vec2 ClampedToGrid(Vec2 cell) {
  // The cell is adjusted in this function's own copy; the caller's stays as it was.
  CampObjectCells::AdjustPosition(cell);
  return cell;
}

/// A preview in hand goes with its node.
template <class Preview>
void DropPreview(Ref<Preview>& preview) {
  if (preview) {
    // Taken from its parent first, so that the parent no longer holds the node even if its
    // destruction takes effect later.
    preview->Owner().SetParent(nullptr);
    preview->Owner().Destroy();
  }
  preview = nullptr;
}

}  // namespace

DESCRIBE(CampObjectPlacement) {}

void CampObjectPlacement::Setup(Parts parts, Objects objects) {
  m_parts = std::move(parts);
  m_objects = std::move(objects);
}

void CampObjectPlacement::FollowCommandBar() {
  // Without this hook the bar isn't placed at all, not even at the fixed place for floors and
  // walls.
  if (!m_menu.followPiece) return;
  const CampObjectHand& hand = *m_parts.hand;
  const Camera& camera = m_parts.camera;
  const Field& field = m_parts.field;
  if (hand.object && camera && m_room.state.isLoaded && m_room.state.isLoaded()) {
    // The gap below the piece grows with the camera's size: the scale is 1 at the least normal
    // size, 2 at 230 above it and 6 at 1150 above it. The bar's point thus lies 128, 256 or 768
    // world units under the centre.
    const float scale = (camera.size() - CampCameraManager::MIN_NORMAL_CAMERA_SIZE) / 1150.0f * 5.0f + 1.0f;
    const Vec3 centre = hand.object->GetTransform().WorldPosition() + GetCenterPos(*hand.object);
    const Vec3 screen = camera.screenPos(centre + Vec3(0, -128, 0) * scale);
    // The drawn top and bottom are measured as well, since a picture may reach far beyond the
    // cells that it takes. A piece that draws nothing gives the centre's height for both.
    const Vec2 heights = HeightsOf(*hand.object, centre.y);
    const Vec3 bottom = camera.screenPos({centre.x, heights.x, centre.z});
    const Vec3 top = camera.screenPos({centre.x, heights.y, centre.z});
    m_menu.followPiece(screen.x, screen.y, camera.main(), bottom.y, top.y);
  } else if (hand.floor || hand.wall ||
             (field && (field.pictures.showsNewBackground() || field.pictures.showsNewFoundation()))) {
    if (m_menu.placeCommandBar) m_menu.placeCommandBar(Vec3(0, -270, 0));
  }
}

bool CampObjectPlacement::IsRelease() const {
  const Camera& camera = m_parts.camera;
  const Ref<CommonInput> input = camera ? camera.input() : nullptr;
  return input && input->IsRelease(0);
}

Ref<GameObject> CampObjectPlacement::GetTapObject() const { return m_parts.camera ? m_parts.camera.tapped() : nullptr; }

bool CampObjectPlacement::IsPopupEnable() const {
  const CampObjectHand& hand = *m_parts.hand;
  // Changing the background or foundation puts nothing in the hand, so those two are ruled out by
  // state.
  return !hand.object && !hand.floor && !hand.wall && m_ControlState != State::STATE_FOUNDATION_CHANGE &&
         m_ControlState != State::STATE_BG_CHANGE;
}

bool CampObjectPlacement::IsAllNewWall() const {
  if (!m_parts.field) return false;
  // True as soon as one area shows a new wall, not only when all of them do; false without a
  // field.
  return std::ranges::any_of(m_parts.field.grid.areas(),
                             [](const Ref<CampArea>& area) { return area && area->IsNewWall(); });
}

void CampObjectPlacement::SwitchMenu(CampMenuType type, int pattern) {
  if (m_menu.switchState) m_menu.switchState(type, pattern);
}

void CampObjectPlacement::MenuControl(bool isMenuClose) {
  if (isMenuClose || !m_menu.switchState) return;
  // Goes back to the menu that the piece came from. A caller that is closing the menus itself
  // passes true and gets none.
  SwitchMenu(m_parts.hand->fromShop ? Menu::CAMP_MENU_SHOP : Menu::CAMP_MENU_WAREHOUSE, 0);
}

void CampObjectPlacement::UpdateActionCellOf(const Ref<CampObject>& object, bool state) {
  if (m_parts.field) m_parts.field.grid.updateActionCells(object, state);
}

void CampObjectPlacement::CountUsed(const Ref<CampObject>& object, int used) {
  // Selecting counts a piece with -1, and putting it back counts it with 1. Each way out of an
  // edit must keep the two in balance.
  if (object && object->ObjectData() && m_objects.countUsed) m_objects.countUsed(object->ObjectData(), used);
}

void CampObjectPlacement::SaveCampData() {
  if (m_room.saves.save) m_room.saves.save({});
}

void CampObjectPlacement::SetBaseUI(bool shown) {
  if (m_room.ui.showBaseUI) m_room.ui.showBaseUI(shown);
}

void CampObjectPlacement::ControlObject() {
  // A state that a step sets is acted on at the next call, not in this one.
  switch (m_ControlState) {
    case State::STATE_SELECT: SelectTappedObject(); break;
    case State::STATE_SELECTED: StepSelected(); break;
    case State::STATE_MOVE: StepMove(); break;
    case State::STATE_INFO:
      // The info menu holds everything still until a request for SELECTED comes; other requests
      // are left waiting.
      if (m_NextState == State::STATE_SELECTED) {
        m_ControlState = State::STATE_SELECTED;
        m_NextState = State::STATE_NONE;
      }
      break;
    case State::STATE_RECEIPT:
      // Set before the branches below, because PurchaseCheck replaces it with PURCHASE_CHECK. Set
      // afterwards, it would end the check at once.
      m_ControlState = State::STATE_SELECT;
      if (m_menu.switchState) SwitchMenu(Menu::CAMP_MENU_RECEIPT);
      if (m_parts.hand->object) {
        m_objects.putAway(nullptr, false);
      } else {
        PurchaseCheck(1);
      }
      break;
    // The two cancels differ in the cells. A move has released the cells of the piece in hand, so
    // they must be taken again; a piece that was only selected never released them.
    case State::STATE_CANCEL: ExecuteControlCancel(false, true); break;
    case State::STATE_SELECT_CANCEL: ExecuteControlCancel(false, false); break;
    case State::STATE_ROTATE: StepRotate(); break;
    case State::STATE_LEVELUP:
    case State::STATE_LEVELUP_CANCEL:
    case State::STATE_LEVELUP_COMPLETE: StepLevelupMenu(); break;
    case State::STATE_FLOOR_OBJECT_SET: StepFloorObjectSet(); break;
    case State::STATE_WALL_OBJECT_SET:
      if (m_parts.hand->object) m_objects.set(true);
      break;
    case State::STATE_PURCHASE_CHECK: StepPurchaseCheck(); break;
    case State::STATE_FLOOR_CHANGE: StepFloorChange(); break;
    case State::STATE_WALL_CHANGE: StepWallChange(); break;
    case State::STATE_FOUNDATION_CHANGE:
    case State::STATE_BG_CHANGE: StepChangeRequest(); break;
    case State::STATE_WALL_CHANGE_ALART: OpenWallChangeAlert(); break;
    // Nothing happens here until something else sets a state, as the answers to the wallpaper
    // question do.
    case State::STATE_NONE: break;
  }
}

// ---- Selecting

void CampObjectPlacement::SelectTappedObject() {
  // A piece tapped while another was selected was kept by StepSelected. Its tap has already been
  // tested, so the checks on release, menus and camera are skipped for it.
  Ref<GameObject> tapped = m_AlternateObject;
  if (!tapped) {
    if (!IsRelease() || IsTutorial()) return;
    if (m_room.ui.isMenuOpen && m_room.ui.isMenuOpen()) return;
    const Camera& camera = m_parts.camera;
    if (camera && (camera.isPanning() || camera.isFollowing())) return;
    // The release that sets a carried figure down is the hand's, not a tap on what lies under it.
    if (m_room.figures.isFigureCarried && m_room.figures.isFigureCarried()) return;
    tapped = GetTapObject();
  }
  const Ref<CampObject> object = ObjectOfNode(tapped);
  // The kept piece is forgotten here too, or a node that no longer belongs to an object would be
  // tried again at each call.
  if (!object) {
    m_AlternateObject = nullptr;
    return;
  }
  const bool alternate = static_cast<bool>(m_AlternateObject);
  CampObjectHand& hand = *m_parts.hand;
  hand.object = object;
  object->ResetState();
  SetBaseUI(false);
  CountUsed(object, -1);
  m_parts.marker->CreateSizeObject();
  m_parts.marker->MoveSizeObject(object->GetTransform().WorldPosition());
  m_parts.marker->ChangeObjectColor(object, true, true);
  // The cell and the turn are noted before any edit, as a cancel puts the piece back from these
  // two values.
  hand.beforeCell = object->ReferenceCellID();
  hand.beforeRotateState = object->RotateStateID();
  // Its action cells leave the grid, so that figures don't head for a piece that is in hand.
  // Cancelling or closing a level-up menu gives them back.
  if (m_parts.field) UpdateActionCellOf(object, false);
  // What it makes is not counted while it is in hand.
  if (const Ref<CampObjectPresentBox>& box = object->ObjectPresentBox()) {
    // Noted before the box is stopped, so that ResumePresentBoxInHand restarts only one that was
    // running.
    m_BoxWasCounting = box->IsActivation();
    box->SetActivation(false);
  }

  const int layout = SelectedCommandLayout(object);
  if (m_menu.switchState) {
    // With a kept piece, the bar of the one selected before is switched off before the new layout
    // comes up.
    if (alternate) m_menu.switchControlMenu(0);
    if (layout != CampObjectControlMenu::COMMAND_NONE) m_menu.switchControlMenu(layout);
  }
  PlaySe(SELECT_SE);
  m_AlternateObject = nullptr;
  m_ControlState = State::STATE_SELECTED;
  m_NextState = State::STATE_NONE;
}

void CampObjectPlacement::StepSelected() {
  const auto closeBar = [this] {
    if (m_menu.switchState && m_menu.isControlMenuShown()) m_menu.switchControlMenu(0);
  };
  const Ref<CampObject>& inHand = m_parts.hand->object;
  // Copied because the level-up branch needs it for both the menu and the next state. A handled
  // request is cleared at the end; the default branch returns earlier.
  const State request = m_NextState;
  switch (request) {
    case State::STATE_MOVE:
      if (inHand) {
        // The second step's buttons depend on the kind of piece: wall pieces have a layout of
        // their own, partitions get the one with the spin button, and the rest get the plain floor
        // layout.
        int layout = CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_2;
        if (inHand->IsWallObject()) {
          layout = CampObjectControlMenu::COMMAND_WALL_OBJECT_STEP_2;
        } else if (inHand->IsPartitionObject()) {
          layout = CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_2_SPIN;
        }
        if (m_menu.setCommand) m_menu.setCommand(layout);
        // From here the piece is loose: it leaves its area and gives up its cells.
        // ExecuteControlCancel has the matching steps, SetAreaChild and setCellsInHand(true).
        inHand->RemoveAreaChild();
        m_objects.setCellsInHand(false);
      }
      m_ControlState = State::STATE_MOVE;
      break;
    case State::STATE_INFO:
      closeBar();
      if (m_menu.switchState) SwitchMenu(Menu::CAMP_MENU_OBJECT_INFO_2_CONTROL_MENU, -1);
      m_ControlState = State::STATE_INFO;
      break;
    case State::STATE_RECEIPT:
      closeBar();
      m_ControlState = State::STATE_RECEIPT;
      break;
    case State::STATE_LEVELUP:
    case State::STATE_LEVELUP_CANCEL:
    case State::STATE_LEVELUP_COMPLETE: {
      closeBar();
      const Menu menu = request == State::STATE_LEVELUP          ? Menu::CAMP_OBJECT_LEVEL_UP_MENU
                        : request == State::STATE_LEVELUP_CANCEL ? Menu::CAMP_OBJECT_LEVEL_UP_CANCEL_MENU
                                                                 : Menu::CAMP_OBJECT_LEVEL_UP_COMPLETE_MENU;
      if (m_menu.switchState) SwitchMenu(menu, -1);
      m_ControlState = request;
      break;
    }
    default: {
      // Without a request, a tap ends the selection. If it hits another object, that node is kept,
      // the cancel runs at the next call, and the call after it selects the kept piece without a
      // second tap. A release that ends a camera pan changes nothing.
      if (!IsRelease()) return;
      const bool panning = m_parts.camera && m_parts.camera.isPanning();
      const Ref<GameObject> tapped = GetTapObject();
      const Ref<CampObject> other = ObjectOfNode(tapped);
      if (other && other != inHand && !panning) m_AlternateObject = tapped;
      if (!panning) {
        m_ControlState = State::STATE_SELECT_CANCEL;
        m_NextState = State::STATE_NONE;
      }
      return;
    }
  }
  m_NextState = State::STATE_NONE;
}

void CampObjectPlacement::StepRotate() {
  const Ref<CampObject>& inHand = m_parts.hand->object;
  const Field& field = m_parts.field;
  if (!inHand || !field) {
    m_ControlState = State::STATE_MOVE;
    return;
  }
  inHand->Rotate(false);
  // Cell and size are read after the turn, since a turned piece may take other cells: what fitted
  // as 3 × 1 may not fit as 1 × 3.
  const Vec2 at = inHand->ReferenceCellID();
  const Vec2 size = inHand->ObjectOccupancySize();
  const bool taken = field.grid.taken(at, size);
  m_parts.marker->SetCellsTaken(taken);
  const Ref<CampArea>& area = inHand->ParentArea;
  // The piece may be set only if its cells are free and its area can hold the turned size. Without
  // a parent area it is shown as not settable.
  const bool settable = !taken && area && area->IsAreaHoldSize(size);
  m_parts.marker->RotateSizePanel(inHand->GetTransform().WorldPosition());
  m_parts.marker->ChangeObjectColor(inHand, settable, true);
  m_ControlState = State::STATE_MOVE;
}

void CampObjectPlacement::StepLevelupMenu() {
  // Back to the selected piece with nothing undone: it stays in hand, out of the count and with
  // its box stopped.
  if (m_NextState == State::STATE_SELECTED) {
    m_ControlState = State::STATE_SELECTED;
    m_NextState = State::STATE_NONE;
    return;
  }
  if (m_NextState != State::STATE_SELECT) return;
  // Kept because the state is overwritten on the next line, while the end of the function still
  // asks which menu was open.
  const State was = m_ControlState;
  m_ControlState = State::STATE_SELECT;
  m_NextState = State::STATE_NONE;
  CampObjectHand& hand = *m_parts.hand;
  if (hand.object) {
    hand.object->ChangeImageColor(WHITE);
    // The object stays where it stood: its action cells go back to the grid with it, so that figures use it again,
    // and what it makes is counted again.
    if (m_parts.field) UpdateActionCellOf(hand.object, true);
    // Has to run before the hand is emptied below, as it finds the box through the hand.
    ResumePresentBoxInHand();
  }
  m_parts.marker->DestroySizeObject();
  // Back in use, the piece is counted among those placed, although a level-up's request keeps it in hand.
  const Ref<CampObject> object = hand.object;
  hand.object = nullptr;
  CountUsed(object, 1);
  // Only the level-up request gets the piece back in hand; after the cancel and complete menus the
  // hand stays empty.
  if (was == State::STATE_LEVELUP) hand.object = object;
}

// ---- Moving

void CampObjectPlacement::StepMove() {
  if (IsLoadingViewShowing()) return;
  CampObjectHand& hand = *m_parts.hand;
  // Requests from the bar come before touches, so the tap on a button doesn't also move the piece.
  switch (m_NextState) {
    case State::STATE_RECEIPT: PurchaseCheck(1); return;
    case State::STATE_CANCEL:
    case State::STATE_ROTATE:
      m_ControlState = m_NextState;
      m_NextState = State::STATE_NONE;
      return;
    case State::STATE_FLOOR_OBJECT_SET:
      // One request serves both kinds of object; the piece in hand decides between the wall and
      // the floor step.
      m_ControlState =
          hand.object && hand.object->IsWallObject() ? State::STATE_WALL_OBJECT_SET : State::STATE_FLOOR_OBJECT_SET;
      m_NextState = State::STATE_NONE;
      return;
    default: break;
  }
  const Camera& camera = m_parts.camera;
  const Ref<CommonInput> touches = camera ? camera.input() : nullptr;
  if (!touches || camera.isCanvasHit(1)) return;
  CommonInput& input = *touches;
  const auto moveToTouch = [this, &hand] {
    if (hand.object) m_objects.moveTo(CommonInput::GetTapPosition_World(0));
  };
  if (input.IsTap(0)) {
    // Dragging moves the piece only if the touch fell on the piece itself. Any other drag counts
    // as a camera move.
    if (const Ref<CampObject> touched = ObjectOfNode(GetTapObject()); touched && touched == hand.object)
      hand.drag = true;
  }
  if (input.IsRelease(0)) {
    if (hand.drag) {
      hand.drag = m_CameraMove = false;
      return;
    }
    // Read before the flags are reset. A release after a camera move must leave the piece alone,
    // while a plain tap brings it to the touched point.
    const bool panned = m_CameraMove;
    hand.drag = m_CameraMove = false;
    if (!panned) moveToTouch();
    return;
  }
  if (input.IsDrag()) {
    if (hand.drag) {
      moveToTouch();
    } else {
      m_CameraMove = true;
    }
  }
}

// ---- Setting

void CampObjectPlacement::StepFloorObjectSet() {
  CampObjectHand& hand = *m_parts.hand;
  // The order matters: object, floor, wallpaper, and with an empty hand a background or
  // foundation. Pieces from the shop go through the purchase check before they are confirmed here.
  if (hand.object) {
    m_objects.set(false);
    return;
  }
  if (hand.floor) {
    if (hand.fromShop) return PurchaseCheck(0);
    // Confirmed before EndPictureChange, which destroys the preview that the data is read from.
    if (const Shared<CampObjectData> data = hand.floor->ObjectData()) m_objects.confirmFloor(data->Master().Code());
    EndPictureChange(true);
    return;
  }
  if (hand.wall) {
    m_WallChangeCallback_YES = Bind(this, [this] {
      // The hand is looked up anew, and the wallpaper tested again, because the answer may come
      // some time after the question.
      CampObjectHand& hand = *m_parts.hand;
      if (hand.fromShop) {
        if (m_menu.switchState) {
          SwitchMenu(Menu::CAMP_MENU_OBJECT_CONTROL, -1);
          SwitchMenu(Menu::CAMP_MENU_PURCHASE, 0);
        }
        m_NextState = State::STATE_NONE;
        m_ControlState = State::STATE_PURCHASE_CHECK;
        return;
      }
      if (hand.wall && hand.wall->ObjectData()) m_objects.confirmWall(hand.wall->ObjectData()->Master().Code());
      EndPictureChange(false);
    });
    const Field& field = m_parts.field;
    const bool removes = field && std::ranges::any_of(field.grid.areas(),
                                                      [](const auto& area) { return area && area->HasRemoveObject(); });
    // The question is asked only if some area has an object that the new wallpaper would remove.
    // Otherwise the yes action runs straight away.
    if (removes) {
      m_WallChangeCallback_NO = Bind(this, [this] {
        m_ControlState = State::STATE_WALL_CHANGE;
        m_NextState = State::STATE_NONE;
      });
      m_ControlState = State::STATE_WALL_CHANGE_ALART;
    } else {
      // The member is emptied before its action runs, so nothing is left to be called a second
      // time.
      std::exchange(m_WallChangeCallback_YES, {})();
    }
    return;
  }
  if (hand.fromShop) return PurchaseCheck(0);
  const Field& field = m_parts.field;
  // Foundations are confirmed only if no background was, since the second call is skipped once the
  // first gives true. The room is saved only after one of them succeeded.
  if (field && (field.pictures.confirmNewBackgrounds(false) || field.pictures.confirmNewFoundations(false))) {
    SetBaseUI(true);
    SaveCampData();
  }
  if (m_menu.switchState) {
    SwitchMenu(Menu::CAMP_MENU_OBJECT_CONTROL, -1);
    SwitchMenu(Menu::CAMP_MENU_WAREHOUSE, 0);
  }
  m_ControlState = State::STATE_SELECT;
}

void CampObjectPlacement::EndPictureChange(bool destroyFloor) {
  CampObjectHand& hand = *m_parts.hand;
  SetBaseUI(true);
  SaveCampData();
  if (m_menu.switchState) {
    SwitchMenu(Menu::CAMP_MENU_OBJECT_CONTROL, -1);
    // A picture with no earlier cell goes back to the warehouse list, so that the next one can be
    // picked.
    if (IsNewToRoom(hand.beforeCell)) SwitchMenu(Menu::CAMP_MENU_WAREHOUSE, 0);
  }
  if (destroyFloor) {
    // Only the preview of the kind that was confirmed is dropped; the other one in hand, if there
    // is one, stays.
    DropPreview(hand.floor);
  } else {
    DropPreview(hand.wall);
  }
  m_ControlState = State::STATE_SELECT;
}

void CampObjectPlacement::OpenWallChangeAlert() {
  const auto answer = [this](bool yes) {
    return Bind(this, [this, yes] {
      if (m_menu.switchState) SwitchMenu(Menu::CAMP_OBJECT_SET_ALART, -1);
      // The chosen action is copied and both members are cleared before it runs, so it may store
      // new ones without having them wiped.
      Action<> next = yes ? m_WallChangeCallback_YES : m_WallChangeCallback_NO;
      m_WallChangeCallback_YES = {};
      m_WallChangeCallback_NO = {};
      if (next) next();
    });
  };
  const Ref<CampWallData>& wall = m_parts.hand->wall;
  const std::string name = wall && wall->ObjectData() ? wall->ObjectData()->Master().Name() : "";
  if (m_menu.askWallChange) m_menu.askWallChange(name, answer(true), answer(false));
  if (m_menu.switchState) SwitchMenu(Menu::CAMP_OBJECT_SET_ALART, -1);
  // ControlObject stands still in this state, so the edit can't go on under the open question.
  m_ControlState = State::STATE_NONE;
}

// ---- The purchase check

void CampObjectPlacement::PurchaseCheck(int pattern) {
  // Pattern 0 comes from setting a piece and 1 from the receipt request. The state changes even
  // where no menu is connected.
  if (m_menu.switchState) {
    SwitchMenu(Menu::CAMP_MENU_OBJECT_CONTROL, -1);
    SwitchMenu(Menu::CAMP_MENU_PURCHASE, pattern);
  }
  m_ControlState = State::STATE_PURCHASE_CHECK;
  m_NextState = State::STATE_NONE;
}

void CampObjectPlacement::StepPurchaseCheck() {
  const CampObjectHand& hand = *m_parts.hand;
  const Field& field = m_parts.field;
  switch (m_NextState) {
    case State::STATE_SELECT:
      m_ControlState = State::STATE_SELECT;
      m_NextState = State::STATE_NONE;
      return;
    case State::STATE_CANCEL:
      m_NextState = State::STATE_NONE;
      // A cancelled purchase tests the cells again, while the move request below goes back without
      // a test.
      ReturnToEditing(true);
      return;
    case State::STATE_MOVE:
      m_NextState = State::STATE_NONE;
      // Pictures shown by the field are looked for first, then the hand. With neither there is
      // nothing to edit, and selecting starts over.
      if (field && field.pictures.showsNewBackground()) {
        m_ControlState = State::STATE_BG_CHANGE;
      } else if (field && field.pictures.showsNewFoundation()) {
        m_ControlState = State::STATE_FOUNDATION_CHANGE;
      } else if (hand.object || hand.floor || hand.wall) {
        ReturnToEditing(false);
      } else {
        m_ControlState = State::STATE_SELECT;
      }
      return;
    default: return;
  }
}

void CampObjectPlacement::ReturnToEditing(bool checkOccupancy) {
  const CampObjectHand& hand = *m_parts.hand;
  const Field& field = m_parts.field;
  if (const Ref<CampObject> inHand = hand.object) {
    // The same steps as when the piece was taken up: action cells out of the grid, the size marker
    // made anew and, when buying and setting in one, its cells released. The cells are released
    // before the test below, which would otherwise find the piece's own.
    if (field) UpdateActionCellOf(inHand, false);
    if (m_menu.isBuyAndSet && m_menu.isBuyAndSet()) m_objects.setCellsInHand(false);
    m_parts.marker->CreateSizeObject();
    bool occupied = false;
    if (checkOccupancy && field) {
      // Wall pieces have their own test; a floor piece is tested by its reference cell and the
      // size it takes.
      if (inHand->IsWallObject()) {
        occupied = m_objects.wallCellsInHandTaken();
      } else {
        const Vec2 at = inHand->ReferenceCellID();
        const Vec2 size = inHand->ObjectOccupancySize();
        occupied = field.grid.taken(at, size);
      }
      m_parts.marker->SetCellsTaken(occupied);
    }
    // Without a test, occupied is still false, so the piece is shown as settable.
    m_parts.marker->ChangeObjectColor(inHand, !occupied, true);
    m_ControlState = State::STATE_MOVE;
    return;
  }
  if (hand.floor) {
    m_ControlState = State::STATE_FLOOR_CHANGE;
  } else if (hand.wall) {
    m_ControlState = State::STATE_WALL_CHANGE;
  } else if (field && field.pictures.showsNewFoundation()) {
    m_ControlState = State::STATE_FOUNDATION_CHANGE;
  } else if (field && field.pictures.showsNewBackground()) {
    m_ControlState = State::STATE_BG_CHANGE;
  }
}

// ---- Floors, wallpapers, backgrounds and foundations in hand

void CampObjectPlacement::StepFloorChange() {
  CampObjectHand& hand = *m_parts.hand;
  // The flag marks one drop and is cleared at once, so a floor that lies still isn't handled again
  // at each call.
  if (hand.floor && hand.floor->IsSet()) {
    hand.floor->SetIsSet(false);
    hand.drag = false;
    const Vec2 cell = CampFieldManager::CalcCellID(hand.floor->GetTransform().WorldPosition());
    // A floor dropped outside cells 0 to 23 is ignored, whereas a wallpaper is drawn back to the
    // nearest cell of the grid.
    if (cell.x >= 0 && cell.x < GRID && cell.y >= 0 && cell.y < GRID && m_parts.field) {
      if (const Ref<CampArea> area = m_parts.field.grid.area(cell)) m_objects.showNewFloorOn(area);
    }
  }
  // These three requests leave the step; any other stays in m_NextState.
  if (m_NextState == State::STATE_RECEIPT || m_NextState == State::STATE_FLOOR_OBJECT_SET ||
      m_NextState == State::STATE_CANCEL) {
    if (m_menu.switchState) m_menu.message(false, false);
    m_ControlState = m_NextState;
    m_NextState = State::STATE_NONE;
  }
}

void CampObjectPlacement::StepWallChange() {
  CampObjectHand& hand = *m_parts.hand;
  if (hand.wall && hand.wall->IsSet()) {
    hand.wall->SetIsSet(false);
    hand.drag = false;
    const Vec2 cell = ClampedToGrid(CampFieldManager::CalcCellID(hand.wall->GetTransform().WorldPosition()));
    const Ref<CampArea> area = m_parts.field ? m_parts.field.grid.area(cell) : nullptr;
    // A request that is waiting isn't lost by this return: the flag is already cleared, so the
    // next call gets past this block to it.
    if (!area || !area->IsWallActive()) return;
    if (area->SetNewWall(hand.wall, true)) {
      if (m_menu.switchState) {
        m_menu.wallSetAlert(false, false);
        m_menu.message(true, true);
      }
      if (m_menu.disableSetButton) m_menu.disableSetButton(false);
    } else {
      if (m_menu.switchState) {
        m_menu.wallSetAlert(true, true);
        m_menu.message(false, true);
      }
      // A refused drop doesn't undo earlier ones. The set button is turned off only if no area
      // shows a new wall, for then there is nothing to set.
      if (!IsAllNewWall() && m_menu.disableSetButton) m_menu.disableSetButton(true);
    }
  }
  if (m_NextState == State::STATE_RECEIPT || m_NextState == State::STATE_FLOOR_OBJECT_SET ||
      m_NextState == State::STATE_CANCEL) {
    m_ControlState = m_NextState;
    m_NextState = State::STATE_NONE;
    if (m_menu.switchState) {
      m_menu.wallSetAlert(false, true);
      m_menu.message(false, false);
    }
  }
}

void CampObjectPlacement::StepChangeRequest() {
  // The pictures are changed elsewhere, so this step only hands on the three requests that end the
  // edit.
  if (m_NextState == State::STATE_RECEIPT || m_NextState == State::STATE_FLOOR_OBJECT_SET ||
      m_NextState == State::STATE_CANCEL) {
    m_ControlState = m_NextState;
    m_NextState = State::STATE_NONE;
  }
}

void CampObjectPlacement::LateSetupObject(bool isPurchase) {
  SetBaseUI(true);
  const Field& field = m_parts.field;
  const CampObjectHand& hand = *m_parts.hand;
  // The first kind found is confirmed and the rest are left: background, foundation, floor, then
  // wallpaper. For the first two, the room is saved only if something was really confirmed.
  if (field && field.pictures.showsNewBackground()) {
    if (field.pictures.confirmNewBackgrounds(isPurchase)) SaveCampData();
    return;
  }
  if (field && field.pictures.showsNewFoundation()) {
    if (field.pictures.confirmNewFoundations(isPurchase)) SaveCampData();
    return;
  }
  if (hand.floor) {
    if (const Shared<CampObjectData> data = hand.floor->ObjectData()) m_objects.confirmFloor(data->Master().Code());
    return;
  }
  if (!hand.wall) return;
  const Shared<CampObjectData> wall = hand.wall->ObjectData();
  // The data is held by the action itself, so it still names the right wallpaper if the preview is
  // gone when the answer comes.
  m_WallChangeCallback_YES = Bind(this, [this, wall] {
    if (wall) m_objects.confirmWall(wall->Master().Code());
  });
  // A purchase confirms at once and asks nothing.
  if (isPurchase) {
    std::exchange(m_WallChangeCallback_YES, {})();
    return;
  }
  const bool removes = field && std::ranges::any_of(field.grid.areas(),
                                                    [](const auto& area) { return area && area->HasRemoveObject(); });
  if (!removes) return;
  m_WallChangeCallback_NO = Bind(this, [this] {
    m_ControlState = State::STATE_WALL_CHANGE;
    m_NextState = State::STATE_NONE;
  });
  m_ControlState = State::STATE_WALL_CHANGE_ALART;
}

// ---- Cancelling

void CampObjectPlacement::ExecuteControlCancel(bool isMenuClose, bool update_cell_state) {
  // On a visit there is no edit to undo, so nothing here may touch the room or the menus.
  if (m_room.state.isVisit) return;
  CampObjectHand& hand = *m_parts.hand;
  const Field& field = m_parts.field;
  // Another piece is waiting to be selected. The base UI then stays hidden, since selecting that
  // piece would hide it again at the next call.
  const bool alternate = static_cast<bool>(m_AlternateObject);
  if (!isMenuClose && m_menu.switchState) {
    SwitchMenu(Menu::CAMP_MENU_OBJECT_CONTROL, -1);
    if (alternate) SwitchMenu(Menu::CAMP_MENU_OBJECT_CONTROL, -1);
  }
  if (m_menu.switchState) m_menu.objectSetAlert(false, 1, false);
  if (m_menu.disableSetButton) m_menu.disableSetButton(false);
  // Comes before the branches, because they empty the hand through which the box is found.
  ResumePresentBoxInHand();

  if (!hand.object) {
    if (hand.floor) {
      DropPreview(hand.floor);
      // The preview in hand is only one part of the change: each area may show the new floor too
      // and has to drop it.
      if (field)
        for (const Ref<CampArea>& area : field.grid.areas()) area->CancelNewFloor();
    } else if (hand.wall) {
      DropPreview(hand.wall);
      if (field)
        for (const Ref<CampArea>& area : field.grid.areas()) area->CancelNewWall();
    } else if (field) {
      field.pictures.cancelImageChange();
    }
    if (!alternate) SetBaseUI(true);
    MenuControl(isMenuClose);
  } else if (IsNewToRoom(hand.beforeCell)) {
    // A piece that was set for a purchase check holds object motions of the figures: they go with it.
    m_objects.discard(hand.object);
    hand.object = nullptr;
    if (!alternate) SetBaseUI(true);
    m_parts.marker->DestroySizeObject();
    MenuControl(isMenuClose);
  } else {
    const Ref<CampObject> object = hand.object;
    // Turned back before it is moved, so that it is placed with the size it had at that cell. A
    // negative value means that no turn was noted.
    if (hand.beforeRotateState >= 0) object->Rotate(static_cast<CampObject::RotatePattern>(hand.beforeRotateState));
    if (object->IsWallObject()) {
      // The wall is told by the far coordinate, as a move does, before the cell is drawn back onto the grid: a piece
      // from the far end of the left wall must not land on the right wall.
      const bool right = static_cast<int>(hand.beforeCell.y) >= GRID;
      // A start cell of (5, 24) gives right = true and then becomes (5, 23), the last cell of the
      // grid.
      hand.beforeCell = {std::min(hand.beforeCell.x, static_cast<float>(GRID - 1)),
                         std::min(hand.beforeCell.y, static_cast<float>(GRID - 1))};
      object->MoveWallPosition(right, hand.beforeCell);
      Vec3 position = object->GetTransform().WorldPosition();
      position.z = WALL_OBJECT_Z;
      object->GetTransform().SetWorldPosition(position);
      if (field) UpdateActionCellOf(object, true);
    } else {
      object->MovePosition(hand.beforeCell, true);
      if (field) {
        UpdateActionCellOf(object, true);
        field.grid.placeMoved(m_parts.folder);
      }
    }
    if (field) object->ParentArea = field.grid.area(ClampedToGrid(hand.beforeCell));
    // Works on the piece in hand, so it has to run before the hand is emptied below.
    if (update_cell_state) m_objects.setCellsInHand(true);
    if (const Ref<CampObjectPresentBox>& box = object->ObjectPresentBox()) box->UndoItemPopupTransform();
    object->ChangeImageColor(WHITE);
    object->SetAreaChild();
    hand.object = nullptr;
    CountUsed(object, 1);
    if (!alternate) SetBaseUI(true);
    // The size marker lifts the pictures of the object in hand; with the hand empty they must come down here.
    m_parts.marker->DestroySizeObject();
    for (const Ref<CampObjectPartsGroup>& group : object->PartsGroups()) {
      if (!group) continue;
      Vec3 local = group->GetTransform().LocalPosition();
      // Only x and y go back to zero. The group's z holds its depth and must stay.
      local.x = local.y = 0;
      group->GetTransform().SetLocalPosition(local);
    }
  }
  m_ControlState = State::STATE_SELECT;
}

void CampObjectPlacement::ResumePresentBoxInHand() {
  const Ref<CampObject>& inHand = m_parts.hand->object;
  const Ref<CampObjectPresentBox> box = inHand ? inHand->ObjectPresentBox() : nullptr;
  // The flag is taken and cleared in one go, so a second call in the same edit doesn't start the
  // box again.
  if (!box || !std::exchange(m_BoxWasCounting, false)) return;
  const Shared<CampObjectData>& data = inHand->ObjectData();
  // A box that the server never started counting stays as it was: its count would have no start.
  if (data && data->RoomObjectMasterDto() && data->RoomObjectMasterDto()->IsActivePeriod()) box->SetActivation(true);
}

int CampObjectPlacement::SelectedCommandLayout(const Ref<CampObject>& object) const {
  const Ref<CampObjectGrowthBase> growth = object ? object->ObjectGrowth() : nullptr;
  // The plain bar serves a piece that can't grow, one that has no level-up open to it, and one
  // whose level-up belongs to another room.
  if (!growth) return CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_1;
  // Only one object levels up at a time, and it is finished in its own room.
  bool here = true;
  if (const Shared<CampDTO>& camp = m_room.state.camp) {
    const auto entry = camp->LevelupSetupObjectDictionary.find(object->ObjectData()->Master().Code());
    // No entry, or an empty one, means that no other room has a claim, and the level-up is offered
    // here.
    here = entry == camp->LevelupSetupObjectDictionary.end() || !entry->second ||
           entry->second->RoomIndex == m_room.state.roomIndex;
  }
  if (!growth->IsPossibleLevelUp() || !here) return CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_1;
  // Building is tested before completed. A completed piece gives COMMAND_NONE, for which
  // SelectTappedObject opens no bar.
  if (growth->IsBuilding()) return CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_2_ADD_LEVELUP;
  if (growth->IsCompleted()) return CampObjectControlMenu::COMMAND_NONE;
  return CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_1_ADD_LEVELUP;
}

}  // namespace tunora
