// The placement state machine of CampObjectManager: selecting, moving, turning, setting, cancelling and the hand-over
// to the purchase check, and the work the controller does each frame.

#include "engine/graphics/camera.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "scenes/input/common_input.h"
#include "screens/room/camp_area.h"
#include "screens/room/camp_camera_manager.h"
#include "screens/room/camp_chibi_chara_manager.h"
#include "screens/room/camp_field_manager.h"
#include "screens/room/camp_floor_data.h"
#include "screens/room/camp_manager.h"
#include "screens/room/camp_object.h"
#include "screens/room/camp_object_control_menu.h"
#include "screens/room/camp_object_growth.h"
#include "screens/room/camp_object_manager.h"
#include "screens/room/camp_object_parts_group.h"
#include "screens/room/camp_object_present_box.h"
#include "screens/room/camp_wall_data.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

using State = CampObjectManager::ControlState;
using Menu = CampMenuType;

// Cells along one side of the room: valid indices run from 0 to 23, and a coordinate of 24 or more
// lies beyond the floor, where wall pieces are told apart.
constexpr int GRID = 24;
// Depth given back to a wall piece after a cancelled move.
constexpr float WALL_OBJECT_Z = -20;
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
  // Half the footprint, projected onto the slanted grid. A 2 x 2 object gives (0, 64); a 2 x 1
  // object gives h = (1, 0.5) and so (-32, 48).
  const Vec2 h = object.ObjectOccupancySize() / 2.0f;
  return {-64 * h.x + 64 * h.y, 32 * h.x + 32 * h.y, 0};
}

// A negative start cell marks a piece that had no place in the room before it was taken in hand.
// AdoptPurchasedObject puts m_BeforeCell back to (-1, -1) for this reason.
bool IsNewToRoom(Vec2 cell) { return cell.x < 0 || cell.y < 0; }

// Takes the cell by value because AdjustPosition changes its argument; the caller's cell stays as
// it was.
Vec2 ClampedToGrid(Vec2 cell) {
  CampObjectManager::AdjustPosition(cell);
  return cell;
}

}  // namespace

void CampObjectManager::OnUpdate() {
  BasePage::OnUpdate();
  if (!InRoom() || m_room.isVisit) return;
  // While a gift is being given, the room's taps choose its receiver: none reaches an object.
  const Ref<CampChibiCharaManager>& figures = m_room.figures;
  // A negative state means that no gift is being given. Without a figure manager neither placement
  // nor collecting runs.
  if (figures && figures->IsGiftPresentState() < 0) {
    // A viewer cannot edit the room, but the collecting below still runs.
    if (!m_IsViewer) ControlObject();
    if (m_Work) m_Work->CheckCollectItem();
  }
  // Outside the gift test, so effects already started play on while a receiver is being chosen.
  if (m_Work) m_Work->StepWorkEffects();
  FollowCommandBar();
  if (m_Work) m_Work->LimitedEffectCheck();
}

// Keeps the command bar under the object in hand, or at a fixed place when a floor, wallpaper,
// background or foundation is being changed, since those have no single object to follow.
void CampObjectManager::FollowCommandBar() {
  if (!m_ObjectControlMenu) return;
  if (m_CurrentObject && m_CameraManager && m_room.isLoaded && m_room.isLoaded()) {
    // Grows the gap below the object as the camera zooms out. At the minimum size the scale is 1
    // and the gap 128; with the size 230 above it, 230 / 1150 * 5 + 1 gives 2 and a gap of 256.
    const float scale =
        (m_CameraManager->CameraOrthographicSize() - CampCameraManager::MIN_NORMAL_CAMERA_SIZE) / 1150.0f * 5.0f + 1.0f;
    const Vec3 at =
        m_CurrentObject->GetTransform().WorldPosition() + GetCenterPos(*m_CurrentObject) + Vec3(0, -128, 0) * scale;
    const Vec3 screen = m_CameraManager->GetScreenPos(at);
    m_ObjectControlMenu->FollowObject(screen.x, screen.y, m_CameraManager->MainCamera());
  } else if (m_CurrentFloorData || m_CurrentWallData ||
             (m_FieldManager && (m_FieldManager->GetNewBG() || m_FieldManager->GetNewFoundation()))) {
    m_ObjectControlMenu->GetTransform().SetLocalPosition(Vec3(0, -270, 0));
  }
}

bool CampObjectManager::IsRelease() const {
  return m_CameraManager && m_CameraManager->Input() && m_CameraManager->Input()->IsRelease(0);
}

Ref<GameObject> CampObjectManager::GetTapObject() const {
  return m_CameraManager ? m_CameraManager->GetTapObject(true) : nullptr;
}

bool CampObjectManager::IsPopupEnable() const {
  return !m_CurrentObject && !m_CurrentFloorData && !m_CurrentWallData &&
         m_ControlState != State::STATE_FOUNDATION_CHANGE && m_ControlState != State::STATE_BG_CHANGE;
}

// True as soon as one area shows a new wall; the others need not have one.
bool CampObjectManager::IsAllNewWall() const {
  if (!m_FieldManager) return false;
  return std::ranges::any_of(m_FieldManager->GetAreaList(),
                             [](const Ref<CampArea>& area) { return area && area->IsNewWall(); });
}

// Goes back to the menu that the piece came from, the shop or the warehouse, unless the caller is
// closing the menus altogether.
void CampObjectManager::MenuControl(bool isMenuClose) {
  if (isMenuClose || !m_menu.switchState) return;
  SwitchMenu(m_IsShopObjectControl ? Menu::CAMP_MENU_SHOP : Menu::CAMP_MENU_WAREHOUSE, 0);
}

// Runs one step of the state machine per frame. m_ControlState is the current state, and
// m_NextState holds a request that the current state picks up when it can. A request that a state
// does not know stays waiting there.
void CampObjectManager::ControlObject() {
  switch (m_ControlState) {
    case State::STATE_SELECT: SelectTappedObject(); break;
    case State::STATE_SELECTED: StepSelected(); break;
    case State::STATE_MOVE: StepMove(); break;
    case State::STATE_INFO:
      if (m_NextState == State::STATE_SELECTED) {
        m_ControlState = State::STATE_SELECTED;
        m_NextState = State::STATE_NONE;
      }
      break;
    case State::STATE_RECEIPT:
      // Set before the calls below, because PurchaseCheck moves on to its own state and a later
      // assignment would overwrite that.
      m_ControlState = State::STATE_SELECT;
      if (m_menu.switchState) SwitchMenu(Menu::CAMP_MENU_RECEIPT);
      if (m_CurrentObject) {
        ReceiptObject(false, false, false, false, nullptr, {});
      } else {
        PurchaseCheck(1);
      }
      break;
    // The two cancels differ in the cells. A move has freed the object's cells, so they must be
    // taken again; an object that was merely selected never gave them up.
    case State::STATE_CANCEL: ExecuteControlCancel(false, true); break;
    case State::STATE_SELECT_CANCEL: ExecuteControlCancel(false, false); break;
    case State::STATE_ROTATE: {
      if (!m_CurrentObject || !m_FieldManager) {
        m_ControlState = State::STATE_MOVE;
        break;
      }
      // The footprint is read after the turn, so that the occupancy and area tests use the new
      // facing.
      m_CurrentObject->Rotate(false);
      const Vec2 at = m_CurrentObject->ReferenceCellID();
      const Vec2 size = m_CurrentObject->ObjectOccupancySize();
      m_OccupancyObject = m_FieldManager->CheckOccupancyCell(at.x, at.y, size.x, size.y);
      const Ref<CampArea>& area = m_CurrentObject->ParentArea;
      // Settable needs both free cells and an area that can hold the turned footprint. If not, the
      // turn still stands and the object only changes colour.
      const bool settable = !m_OccupancyObject && area && area->IsAreaHoldSize(size);
      RotateSizePanel(m_CurrentObject->GetTransform().WorldPosition());
      ChangeObjectColor(m_CurrentObject, settable, true);
      m_ControlState = State::STATE_MOVE;
      break;
    }
    case State::STATE_LEVELUP:
    case State::STATE_LEVELUP_CANCEL:
    case State::STATE_LEVELUP_COMPLETE: StepLevelupMenu(); break;
    case State::STATE_FLOOR_OBJECT_SET: StepFloorObjectSet(); break;
    case State::STATE_WALL_OBJECT_SET:
      if (m_CurrentObject) SetWallObject(true);
      break;
    case State::STATE_PURCHASE_CHECK: StepPurchaseCheck(); break;
    case State::STATE_FLOOR_CHANGE: StepFloorChange(); break;
    case State::STATE_WALL_CHANGE: StepWallChange(); break;
    case State::STATE_FOUNDATION_CHANGE:
    case State::STATE_BG_CHANGE: StepChangeRequest(); break;
    case State::STATE_WALL_CHANGE_ALART: OpenWallChangeAlert(); break;
    case State::STATE_NONE: break;
  }
}

// ---- Selecting

void CampObjectManager::SelectTappedObject() {
  // A node kept by StepSelected, when another object was tapped during a selection, is selected
  // now without a new tap, and the tests on release, tutorial, menu and camera are skipped.
  Ref<GameObject> tapped = m_AlternateObject;
  if (!tapped) {
    if (!IsRelease() || IsTutorial()) return;
    if (m_room.isMenuOpen && m_room.isMenuOpen()) return;
    if (m_CameraManager && (m_CameraManager->IsCameraMove() || m_CameraManager->FollowCharacter())) return;
    // The release that sets a carried figure down is the hand's, not a tap on what lies under it.
    if (m_room.figures && m_room.figures->IsUnitPickup()) return;
    tapped = GetTapObject();
  }
  const Ref<CampObject> object = ObjectOfNode(tapped);
  if (!object) {
    // Forgotten here, or the same node would be tried again in every frame and block real taps.
    m_AlternateObject = nullptr;
    return;
  }
  const bool alternate = static_cast<bool>(m_AlternateObject);
  m_CurrentObject = object;
  object->ResetState();
  SetBaseUI(false);
  // Takes one off the count while the object is in hand. ExecuteControlCancel and StepLevelupMenu
  // add it back.
  if (object->ObjectData()) ObjectQuantityUpdate(object->ObjectData(), 0, -1, nullptr);
  CreateSizeObject();
  MoveSizeObject(object->GetTransform().WorldPosition());
  ChangeObjectColor(object, true, true);
  // Cell and facing are noted for ExecuteControlCancel, which puts the object back there.
  m_BeforeCell = object->ReferenceCellID();
  m_BeforeRotateState = object->RotateStateID();
  // Withdraws the action cells while the object is in hand; the calls with true give them back.
  if (m_FieldManager) UpdateActionCellOf(object, false);
  // What it makes is not counted while it is in hand.
  if (const Ref<CampObjectPresentBox>& box = object->ObjectPresentBox()) {
    // Remembered so that ResumePresentBoxInHand restarts only a box that was counting before.
    m_BoxWasCounting = box->IsActivation();
    box->SetActivation(false);
  }

  const int layout = SelectedCommandLayout(object);
  if (m_menu.switchState) {
    // The bar of the object selected before is closed first. COMMAND_NONE below means that no new
    // bar opens.
    if (alternate) m_menu.switchControlMenu(0);
    if (layout != CampObjectControlMenu::COMMAND_NONE) m_menu.switchControlMenu(layout);
  }
  PlaySe(SELECT_SE);
  m_AlternateObject = nullptr;
  m_ControlState = State::STATE_SELECTED;
  m_NextState = State::STATE_NONE;
}

// Acts on the request in m_NextState. Without one that it knows, a release of the finger either
// ends the selection or hands it over to another object.
void CampObjectManager::StepSelected() {
  const auto closeBar = [this] {
    if (m_menu.switchState && m_menu.isControlMenuShown()) m_menu.switchControlMenu(0);
  };
  const State request = m_NextState;
  switch (request) {
    case State::STATE_MOVE:
      if (m_CurrentObject) {
        int layout = CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_2;
        if (m_CurrentObject->IsWallObject()) {
          layout = CampObjectControlMenu::COMMAND_WALL_OBJECT_STEP_2;
        } else if (m_CurrentObject->IsPartitionObject()) {
          layout = CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_2_SPIN;
        }
        if (m_ObjectControlMenu) m_ObjectControlMenu->SetCommandState(layout);
        // The object gives up its area and cells before it moves; otherwise its own old place
        // would count as occupied.
        m_CurrentObject->RemoveAreaChild();
        SetCellsInHand(false);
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
      // The request itself becomes the state, so StepLevelupMenu can tell later which of the three
      // menus was open.
      m_ControlState = request;
      break;
    }
    default: {
      if (!IsRelease()) return;
      const bool panning = m_CameraManager && m_CameraManager->IsCameraMove();
      const Ref<GameObject> tapped = GetTapObject();
      const Ref<CampObject> other = ObjectOfNode(tapped);
      // Kept for SelectTappedObject. The cancel below runs first, in the next frame, and the new
      // object is selected in the frame after it.
      if (other && other != m_CurrentObject && !panning) m_AlternateObject = tapped;
      // A release that ends a camera pan is no tap, so the selection stays.
      if (!panning) {
        m_ControlState = State::STATE_SELECT_CANCEL;
        m_NextState = State::STATE_NONE;
      }
      return;
    }
  }
  m_NextState = State::STATE_NONE;
}

// Waits for the level-up menu to answer: STATE_SELECTED returns to the selected object,
// STATE_SELECT puts it down where it stands. Other requests are left waiting.
void CampObjectManager::StepLevelupMenu() {
  if (m_NextState == State::STATE_SELECTED) {
    m_ControlState = State::STATE_SELECTED;
    m_NextState = State::STATE_NONE;
    return;
  }
  if (m_NextState != State::STATE_SELECT) return;
  const State was = m_ControlState;
  m_ControlState = State::STATE_SELECT;
  m_NextState = State::STATE_NONE;
  if (m_CurrentObject) {
    m_CurrentObject->ChangeImageColor(WHITE);
    // The object stays where it stood: its action cells go back to the grid with it, so that figures use it again,
    // and what it makes is counted again.
    if (m_FieldManager) UpdateActionCellOf(m_CurrentObject, true);
    // Works on m_CurrentObject, so it must run before the reference is cleared at the end.
    ResumePresentBoxInHand();
  }
  DestroySizeObject();
  if (m_CurrentObject && m_CurrentObject->ObjectData())
    ObjectQuantityUpdate(m_CurrentObject->ObjectData(), 0, 1, nullptr);
  // The menu that starts a level-up keeps the object in m_CurrentObject; the cancel and complete
  // menus let it go.
  if (was != State::STATE_LEVELUP) m_CurrentObject = nullptr;
}

// ---- Moving

void CampObjectManager::StepMove() {
  // Requests from the command bar come first; only without one is the touch read. While the
  // loading view shows, both wait.
  if (IsLoadingViewShowing()) return;
  switch (m_NextState) {
    case State::STATE_RECEIPT: PurchaseCheck(1); return;
    case State::STATE_CANCEL:
    case State::STATE_ROTATE:
      m_ControlState = m_NextState;
      m_NextState = State::STATE_NONE;
      return;
    case State::STATE_FLOOR_OBJECT_SET:
      // One request serves both kinds: a wall piece goes to the wall state, and everything else,
      // floors and wallpapers included, to the floor state.
      m_ControlState = m_CurrentObject && m_CurrentObject->IsWallObject() ? State::STATE_WALL_OBJECT_SET
                                                                          : State::STATE_FLOOR_OBJECT_SET;
      m_NextState = State::STATE_NONE;
      return;
    default: break;
  }
  if (!m_CameraManager || !m_CameraManager->Input() || m_CameraManager->IsCanvasHit(1)) return;
  CommonInput& input = *m_CameraManager->Input();
  if (input.IsTap(0)) {
    // Only a touch that begins on the object in hand may drag it. A drag begun anywhere else
    // belongs to the camera.
    if (const Ref<CampObject> touched = ObjectOfNode(GetTapObject()); touched && touched == m_CurrentObject)
      m_CanObjectDrag = true;
  }
  // Three kinds of release end here: after an object drag the object stays where it is, after a
  // pan nothing moves, and after a plain tap the object jumps to the tapped cell. Both flags are
  // cleared for the next touch.
  if (input.IsRelease(0)) {
    if (m_CanObjectDrag) {
      m_CanObjectDrag = m_CameraMove = false;
      return;
    }
    const bool panned = m_CameraMove;
    m_CanObjectDrag = m_CameraMove = false;
    if (!panned) MoveToTouch();
    return;
  }
  if (input.IsDrag()) {
    if (m_CanObjectDrag) {
      MoveToTouch();
    } else {
      m_CameraMove = true;
    }
  }
}

void CampObjectManager::MoveToTouch() {
  if (!m_CurrentObject) return;
  const Vec3 point = CommonInput::GetTapPosition_World(0);
  // Wall pieces take their cell from CalcWallID and floor pieces from CalcCellID. The size marker
  // follows the position that the object really took.
  if (m_CurrentObject->IsWallObject()) {
    MoveWallObject(CampFieldManager::CalcWallID(point), true);
  } else {
    MoveObject(CampFieldManager::CalcCellID(point), true);
  }
  MoveSizeObject(m_CurrentObject->GetTransform().WorldPosition());
}

// ---- Setting

void CampObjectManager::StepFloorObjectSet() {
  // Sets whatever is in hand, tried in this order: object, floor, wallpaper, and last a background
  // or foundation. Floors, wallpapers and backgrounds or foundations from the shop pass through
  // the purchase check before anything is confirmed.
  if (m_CurrentObject) {
    SetObject(true);
    return;
  }
  if (m_CurrentFloorData) {
    if (m_IsShopObjectControl) return PurchaseCheck(0);
    if (const Shared<CampObjectData> data = m_CurrentFloorData->ObjectData())
      ConfirmNewFloorEverywhere(data->master_code);
    EndPictureChange(true);
    return;
  }
  if (m_CurrentWallData) {
    // Kept as a callback because the wallpaper may have to wait for the player's answer. From the
    // shop it leads on to the purchase check; otherwise it confirms the wallpaper and saves.
    m_WallChangeCallback_YES = Bind(this, [this] {
      if (m_IsShopObjectControl) {
        if (m_menu.switchState) {
          SwitchMenu(Menu::CAMP_MENU_OBJECT_CONTROL, -1);
          SwitchMenu(Menu::CAMP_MENU_PURCHASE, 0);
        }
        m_NextState = State::STATE_NONE;
        m_ControlState = State::STATE_PURCHASE_CHECK;
        return;
      }
      if (m_CurrentWallData && m_CurrentWallData->ObjectData())
        ConfirmNewWallEverywhere(m_CurrentWallData->ObjectData()->master_code);
      EndPictureChange(false);
    });
    // The alert is needed only if some area would lose the pieces that hang on its wall.
    const bool removes = m_FieldManager && std::ranges::any_of(m_FieldManager->GetAreaList(), [](const auto& area) {
                           return area && area->HasRemoveObject();
                         });
    if (removes) {
      // On a refusal the wallpaper stays in hand and can be dropped elsewhere.
      m_WallChangeCallback_NO = Bind(this, [this] {
        m_ControlState = State::STATE_WALL_CHANGE;
        m_NextState = State::STATE_NONE;
      });
      m_ControlState = State::STATE_WALL_CHANGE_ALART;
    } else {
      // The member is emptied before the call, so the answer cannot be run a second time.
      std::exchange(m_WallChangeCallback_YES, {})();
    }
    return;
  }
  if (m_IsShopObjectControl) return PurchaseCheck(0);
  // Foundations are tried only when no background was confirmed, and the room is saved only if one
  // of the two reports a change.
  if (m_FieldManager && (m_FieldManager->ConfirmNewBGs(false) || m_FieldManager->ConfirmNewFoundations(false))) {
    SetBaseUI(true);
    SaveCampData({});
  }
  if (m_menu.switchState) {
    SwitchMenu(Menu::CAMP_MENU_OBJECT_CONTROL, -1);
    SwitchMenu(Menu::CAMP_MENU_WAREHOUSE, 0);
  }
  m_ControlState = State::STATE_SELECT;
}

void CampObjectManager::ConfirmNewFloorEverywhere(const std::string& code) {
  if (!m_FieldManager) return;
  std::vector<std::string> before;
  std::vector<std::string> after;
  for (const Ref<CampArea>& area : m_FieldManager->GetAreaList()) {
    // Both lists grow by one entry per area, so before[i] and after[i] belong to the same area.
    // The new code is read only after the confirm.
    before.push_back(area->ConfirmNewFloor(code, true));
    after.push_back(area->FloorObjectMasterCode());
  }
  UpdateUsedWallData(before, after);
}

void CampObjectManager::ConfirmNewWallEverywhere(const std::string& code) {
  if (!m_FieldManager) return;
  std::vector<std::string> before;
  std::vector<std::string> after;
  for (const Ref<CampArea>& area : m_FieldManager->GetAreaList()) {
    // A wallpaper with nowhere to hang anything takes down what hung on the old one.
    if (area->HasRemoveObject()) {
      for (const Ref<CampObject>& object : area->WallObjects()) ReceiptObject(false, false, true, false, object, {});
    }
    before.push_back(area->ConfirmNewWall(code, true));
    after.push_back(area->WallObjectMasterCode());
  }
  UpdateUsedWallData(before, after);
}

// Common end of setting a floor (true) or a wallpaper (false): the room is saved, the menus are
// put back, and the preview in hand is destroyed.
void CampObjectManager::EndPictureChange(bool destroyFloor) {
  SetBaseUI(true);
  SaveCampData({});
  if (m_menu.switchState) {
    SwitchMenu(Menu::CAMP_MENU_OBJECT_CONTROL, -1);
    // The warehouse opens again only when the start cell is negative, as for a piece that came
    // from outside the room.
    if (IsNewToRoom(m_BeforeCell)) SwitchMenu(Menu::CAMP_MENU_WAREHOUSE, 0);
  }
  if (destroyFloor) {
    if (m_CurrentFloorData) {
      m_CurrentFloorData->Owner().SetParent(nullptr);
      m_CurrentFloorData->Owner().Destroy();
    }
    m_CurrentFloorData = nullptr;
  } else {
    if (m_CurrentWallData) {
      m_CurrentWallData->Owner().SetParent(nullptr);
      m_CurrentWallData->Owner().Destroy();
    }
    m_CurrentWallData = nullptr;
  }
  m_ControlState = State::STATE_SELECT;
}

void CampObjectManager::OpenWallChangeAlert() {
  // Both buttons share one handler. It copies the chosen callback and clears both members before
  // calling it, so a callback may store new answers without having them wiped.
  const auto answer = [this](bool yes) {
    return Bind(this, [this, yes] {
      if (m_menu.switchState) SwitchMenu(Menu::CAMP_OBJECT_SET_ALART, -1);
      Action<> next = yes ? m_WallChangeCallback_YES : m_WallChangeCallback_NO;
      m_WallChangeCallback_YES = {};
      m_WallChangeCallback_NO = {};
      if (next) next();
    });
  };
  const std::string name =
      m_CurrentWallData && m_CurrentWallData->ObjectData() ? m_CurrentWallData->ObjectData()->name : "";
  if (m_menu.askWallChange) m_menu.askWallChange(name, answer(true), answer(false));
  if (m_menu.switchState) SwitchMenu(Menu::CAMP_OBJECT_SET_ALART, -1);
  // Nothing runs in this state, so the room ignores taps until an answer sets the next one.
  m_ControlState = State::STATE_NONE;
}

// ---- The purchase check

void CampObjectManager::PurchaseCheck(int pattern) {
  // Opens the purchase menu with the given pattern: 0 when a shop piece is being set, 1 when a
  // receipt was asked for. The pending request is cleared so that the menu's own answer is the
  // next one read.
  if (m_menu.switchState) {
    SwitchMenu(Menu::CAMP_MENU_OBJECT_CONTROL, -1);
    SwitchMenu(Menu::CAMP_MENU_PURCHASE, pattern);
  }
  m_ControlState = State::STATE_PURCHASE_CHECK;
  m_NextState = State::STATE_NONE;
}

// Waits for the menu's answer. STATE_SELECT ends the placement; STATE_CANCEL and STATE_MOVE go
// back to editing, but only the cancel tests the place again.
void CampObjectManager::StepPurchaseCheck() {
  switch (m_NextState) {
    case State::STATE_SELECT:
      m_ControlState = State::STATE_SELECT;
      m_NextState = State::STATE_NONE;
      return;
    case State::STATE_CANCEL:
      m_NextState = State::STATE_NONE;
      ReturnToEditing(true);
      return;
    case State::STATE_MOVE:
      m_NextState = State::STATE_NONE;
      // Background and foundation are looked at before the pieces in hand. With nothing at all
      // left to edit, the room returns to selecting.
      if (m_FieldManager && m_FieldManager->GetNewBG()) {
        m_ControlState = State::STATE_BG_CHANGE;
      } else if (m_FieldManager && m_FieldManager->GetNewFoundation()) {
        m_ControlState = State::STATE_FOUNDATION_CHANGE;
      } else if (m_CurrentObject || m_CurrentFloorData || m_CurrentWallData) {
        ReturnToEditing(false);
      } else {
        m_ControlState = State::STATE_SELECT;
      }
      return;
    default: return;
  }
}

// Puts the piece back in hand after a purchase check. An object goes to the move state, and a
// picture goes to the state of its kind. If nothing is in hand, the state does not change.
void CampObjectManager::ReturnToEditing(bool checkOccupancy) {
  if (m_CurrentObject) {
    if (m_FieldManager) UpdateActionCellOf(m_CurrentObject, false);
    // Has to come before the occupancy test, which would otherwise find the object's own cells
    // taken.
    if (m_menu.isBuyAndSet && m_menu.isBuyAndSet()) SetCellsInHand(false);
    CreateSizeObject();
    bool occupied = false;
    if (checkOccupancy && m_FieldManager) {
      if (m_CurrentObject->IsWallObject()) {
        bool right = false;
        bool reverse = false;
        int index = 0;
        int wid = 0;
        // Fills in the side of the wall, the index and the width, which are the key for wall
        // occupancy.
        CheckWallParam(right, index, wid, reverse);
        occupied = m_FieldManager->CheckOccupancyWall(right, index, wid);
      } else {
        const Vec2 at = m_CurrentObject->ReferenceCellID();
        const Vec2 size = m_CurrentObject->ObjectOccupancySize();
        occupied = m_FieldManager->CheckOccupancyCell(at.x, at.y, size.x, size.y);
      }
      m_OccupancyObject = occupied;
    }
    // Without the test the object is shown as settable, since occupied keeps its false.
    ChangeObjectColor(m_CurrentObject, !occupied, true);
    m_ControlState = State::STATE_MOVE;
    return;
  }
  if (m_CurrentFloorData) {
    m_ControlState = State::STATE_FLOOR_CHANGE;
  } else if (m_CurrentWallData) {
    m_ControlState = State::STATE_WALL_CHANGE;
  } else if (m_FieldManager && m_FieldManager->GetNewFoundation()) {
    m_ControlState = State::STATE_FOUNDATION_CHANGE;
  } else if (m_FieldManager && m_FieldManager->GetNewBG()) {
    m_ControlState = State::STATE_BG_CHANGE;
  }
}

// ---- Floors, wallpapers, backgrounds and foundations in hand

void CampObjectManager::StepFloorChange() {
  if (m_CurrentFloorData && m_CurrentFloorData->IsSet()) {
    // The drop is used up here, so one drop lays one floor however many frames follow.
    m_CurrentFloorData->SetIsSet(false);
    m_CanObjectDrag = false;
    const Vec2 cell = CampFieldManager::CalcCellID(m_CurrentFloorData->GetTransform().WorldPosition());
    // A floor dropped outside cells 0 to 23 is ignored. StepWallChange instead draws such a cell
    // back onto the grid.
    if (cell.x >= 0 && cell.x < GRID && cell.y >= 0 && cell.y < GRID && m_FieldManager) {
      if (const Ref<CampArea> area = m_FieldManager->GetArea(cell)) CreateNewFloorOn(area);
    }
  }
  if (m_NextState == State::STATE_RECEIPT || m_NextState == State::STATE_FLOOR_OBJECT_SET ||
      m_NextState == State::STATE_CANCEL) {
    if (m_menu.switchState) m_menu.message(false, false);
    m_ControlState = m_NextState;
    m_NextState = State::STATE_NONE;
  }
}

void CampObjectManager::StepWallChange() {
  if (m_CurrentWallData && m_CurrentWallData->IsSet()) {
    m_CurrentWallData->SetIsSet(false);
    m_CanObjectDrag = false;
    // A wallpaper is often dropped beyond the floor's edge, so the cell is drawn back onto the
    // grid before its area is looked up.
    const Vec2 cell = ClampedToGrid(CampFieldManager::CalcCellID(m_CurrentWallData->GetTransform().WorldPosition()));
    const Ref<CampArea> area = m_FieldManager ? m_FieldManager->GetArea(cell) : nullptr;
    // Leaves before the requests below are read; since the drop flag is already cleared, a waiting
    // request is taken in the next frame.
    if (!area || !area->IsWallActive()) return;
    if (area->SetNewWall(m_CurrentWallData, true)) {
      if (m_menu.switchState) {
        m_menu.wallSetAlert(false, false);
        m_menu.message(true, true);
      }
      if (m_ObjectControlMenu) m_ObjectControlMenu->SetButtonDisableIsActive(false);
    } else {
      if (m_menu.switchState) {
        m_menu.wallSetAlert(true, true);
        m_menu.message(false, true);
      }
      // The set button is disabled only if no area shows a new wall. A failed drop must not block
      // one that worked earlier.
      if (!IsAllNewWall() && m_ObjectControlMenu) m_ObjectControlMenu->SetButtonDisableIsActive(true);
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

// Backgrounds and foundations are not dropped on an area, so this state only passes on the three
// requests that end it.
void CampObjectManager::StepChangeRequest() {
  if (m_NextState == State::STATE_RECEIPT || m_NextState == State::STATE_FLOOR_OBJECT_SET ||
      m_NextState == State::STATE_CANCEL) {
    m_ControlState = m_NextState;
    m_NextState = State::STATE_NONE;
  }
}

// ---- Cancelling

void CampObjectManager::ExecuteControlCancel(bool isMenuClose, bool update_cell_state) {
  // Undoes the placement in one of three ways: pictures are taken off the areas, a piece new to
  // the room is destroyed, and a piece that already stood there returns to its old cell and
  // facing.
  if (m_room.isVisit) return;
  // Another object is waiting to be selected next. The base interface then stays hidden, because
  // SelectTappedObject would hide it again at once.
  const bool alternate = static_cast<bool>(m_AlternateObject);
  if (!isMenuClose && m_menu.switchState) {
    SwitchMenu(Menu::CAMP_MENU_OBJECT_CONTROL, -1);
    if (alternate) SwitchMenu(Menu::CAMP_MENU_OBJECT_CONTROL, -1);
  }
  if (m_menu.switchState) m_menu.objectSetAlert(false, 1, false);
  if (m_ObjectControlMenu) m_ObjectControlMenu->SetButtonDisableIsActive(false);
  // Needs m_CurrentObject, so it runs before any of the branches lets the object go.
  ResumePresentBoxInHand();

  if (!m_CurrentObject) {
    if (m_CurrentFloorData) {
      m_CurrentFloorData->Owner().SetParent(nullptr);
      m_CurrentFloorData->Owner().Destroy();
      m_CurrentFloorData = nullptr;
      if (m_FieldManager)
        for (const Ref<CampArea>& area : m_FieldManager->GetAreaList()) area->CancelNewFloor();
    } else if (m_CurrentWallData) {
      m_CurrentWallData->Owner().SetParent(nullptr);
      m_CurrentWallData->Owner().Destroy();
      m_CurrentWallData = nullptr;
      if (m_FieldManager)
        for (const Ref<CampArea>& area : m_FieldManager->GetAreaList()) area->CancelNewWall();
    } else if (m_FieldManager) {
      // With no piece in hand at all, the change can only be to the background or the foundation.
      m_FieldManager->CancelImageChange();
    }
    if (!alternate) SetBaseUI(true);
    MenuControl(isMenuClose);
  } else if (IsNewToRoom(m_BeforeCell)) {
    const Ref<CampObject> object = m_CurrentObject;
    // A piece that was set for a purchase check holds object motions of the figures: they go with it.
    m_actions.CleanupActionCell(m_CurrentObject);
    // The number is given back before the object goes, since it is read from the object.
    m_records.RemoveObjectID(object->ObjectID());
    object->Owner().SetParent(nullptr);
    object->Owner().Destroy();
    m_CurrentObject = nullptr;
    if (!alternate) SetBaseUI(true);
    DestroySizeObject();
    MenuControl(isMenuClose);
  } else {
    const Ref<CampObject> object = m_CurrentObject;
    // A negative facing means that none was noted. The turn comes before SetCellsInHand below,
    // which must mark the footprint of the old facing.
    if (m_BeforeRotateState >= 0) object->Rotate(static_cast<CampObject::RotatePattern>(m_BeforeRotateState));
    if (object->IsWallObject()) {
      // The wall is told by the far coordinate, as a move does, before the cell is drawn back onto the grid: a piece
      // from the far end of the left wall must not land on the right wall.
      const bool right = static_cast<int>(m_BeforeCell.y) >= GRID;
      // With 24 cells a side, (5, 24) gives the right wall and becomes (5, 23), while (24, 5)
      // gives the left wall and becomes (23, 5). After the clamp, (24, 23) and (23, 24) would both
      // read (23, 23), so the side has to be taken first.
      m_BeforeCell = {std::min(m_BeforeCell.x, static_cast<float>(GRID - 1)),
                      std::min(m_BeforeCell.y, static_cast<float>(GRID - 1))};
      object->MoveWallPosition(right, m_BeforeCell);
      Vec3 position = object->GetTransform().WorldPosition();
      position.z = WALL_OBJECT_Z;
      object->GetTransform().SetWorldPosition(position);
      if (m_FieldManager) UpdateActionCellOf(object, true);
    } else {
      object->MovePosition(m_BeforeCell, true);
      if (m_FieldManager) {
        UpdateActionCellOf(object, true);
        m_FieldManager->MovedPosSetting(m_ObjectFolder);
      }
    }
    if (m_FieldManager) object->ParentArea = m_FieldManager->GetArea(ClampedToGrid(m_BeforeCell));
    // Marks the cells through m_CurrentObject, so it must stay ahead of the line that clears it.
    if (update_cell_state) SetCellsInHand(true);
    if (const Ref<CampObjectPresentBox>& box = object->ObjectPresentBox()) box->UndoItemPopupTransform();
    object->ChangeImageColor(WHITE);
    object->SetAreaChild();
    m_CurrentObject = nullptr;
    // Balances the one that SelectTappedObject took off.
    if (object->ObjectData()) ObjectQuantityUpdate(object->ObjectData(), 0, 1, nullptr);
    if (!alternate) SetBaseUI(true);
    // The size marker lifts the pictures of the object in hand; with the hand empty they must come down here.
    DestroySizeObject();
    for (const Ref<CampObjectPartsGroup>& group : object->PartsGroups()) {
      if (!group) continue;
      Vec3 local = group->GetTransform().LocalPosition();
      // Only x and y return to zero; the depth of each group is kept.
      local.x = local.y = 0;
      group->GetTransform().SetLocalPosition(local);
    }
  }
  m_ControlState = State::STATE_SELECT;
}

}  // namespace tunora

namespace tunora {

// Takes or frees the cells of the object in hand. Floor pieces mark cells of the grid, wall pieces
// a stretch of one wall, worked out from where the piece hangs now. It must therefore run before
// the object is moved or released.
void CampObjectManager::SetCellsInHand(bool occupied) {
  if (!m_CurrentObject || !m_FieldManager) return;
  if (!m_CurrentObject->IsWallObject()) return SetObjectOccupancy(occupied);
  bool right = false;
  bool reverse = false;
  int index = 0;
  int wid = 0;
  CheckWallParam(right, index, wid, reverse);
  m_FieldManager->SetOccupancyWallState(right, index, wid, occupied);
}

void CampObjectManager::CreateNewFloorOn(const Ref<CampArea>& area) {
  if (!m_CurrentFloorData || !m_CurrentFloorData->ObjectData() || !area) return;
  // Code and file name are copied, because the load may finish after the floor in hand has been
  // destroyed.
  const std::string code = m_CurrentFloorData->ObjectData()->master_code;
  const std::string file = m_CurrentFloorData->ObjectData()->fileName;
  const auto create = [area, code, file](const Shared<IAssetsBinder>& binder) {
    // Tested again when the load ends: the bundle may have failed, or the area may be gone by
    // then.
    if (!binder || !area) return;
    // The piece is picked by the size type of the area, so one floor code covers areas of
    // different sizes.
    if (const Ref<GameObject> floor = LoadObjectData(*binder, file, FloorPieceName(code, area->SizeType())))
      area->SetNewFloor(floor, true);
  };
  // With a new floor on show there is something to set.
  if (m_ObjectControlMenu) m_ObjectControlMenu->SetButtonDisableIsActive(false);
  // A bundle that is already loaded lays the floor at once; otherwise the same step runs when the
  // load is done.
  if (const Shared<IAssetsBinder> binder = GetAssetsBinder(file)) return create(binder);
  LoadAssetBundle(file, Bind(this, create));
}

void CampObjectManager::ResumePresentBoxInHand() {
  const Ref<CampObjectPresentBox> box = m_CurrentObject ? m_CurrentObject->ObjectPresentBox() : nullptr;
  // Reading the flag also clears it, so a second call for the same object does nothing.
  if (!box || !std::exchange(m_BoxWasCounting, false)) return;
  const Shared<CampObjectData>& data = m_CurrentObject->ObjectData();
  // A box that the server never started counting stays as it was: its count would have no start.
  if (data && data->RoomObjectMasterDto() && data->RoomObjectMasterDto()->IsActivePeriod()) box->SetActivation(true);
}

// Picks the command bar for a selected object. The plain bar serves objects that cannot level up
// or whose level-up belongs to another room, a running level-up gets its own bar, and a completed
// one gets none.
int CampObjectManager::SelectedCommandLayout(const Ref<CampObject>& object) const {
  const Ref<CampObjectGrowthBase> growth = object ? object->ObjectGrowth() : nullptr;
  if (!growth) return CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_1;
  // Only one object levels up at a time, and it is finished in its own room.
  bool here = true;
  if (const Shared<CampDTO>& camp = CampManager::StaticCampDTO) {
    const auto entry = camp->LevelupSetupObjectDictionary.find(object->ObjectData()->master_code);
    // An object without a level-up entry counts as being here; one with an entry must match the
    // current room.
    here = entry == camp->LevelupSetupObjectDictionary.end() || !entry->second ||
           entry->second->RoomIndex == CampManager::CurrentRoomIndex;
  }
  if (!growth->IsPossibleLevelUp() || !here) return CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_1;
  if (growth->IsBuilding()) return CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_2_ADD_LEVELUP;
  if (growth->IsCompleted()) return CampObjectControlMenu::COMMAND_NONE;
  return CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_1_ADD_LEVELUP;
}

}  // namespace tunora

namespace tunora {

// Confirms the first change found, in the order background, foundation, floor, wallpaper. Previews
// in hand are not destroyed here; AdoptPurchasedObject does that.
void CampObjectManager::LateSetupObject(bool /*IsFloorChkFlg*/, bool isPurchase) {
  SetBaseUI(true);
  if (m_FieldManager && m_FieldManager->GetNewBG()) {
    if (m_FieldManager->ConfirmNewBGs(isPurchase)) SaveCampData({});
    return;
  }
  if (m_FieldManager && m_FieldManager->GetNewFoundation()) {
    if (m_FieldManager->ConfirmNewFoundations(isPurchase)) SaveCampData({});
    return;
  }
  if (m_CurrentFloorData) {
    if (const Shared<CampObjectData> data = m_CurrentFloorData->ObjectData())
      ConfirmNewFloorEverywhere(data->master_code);
    return;
  }
  if (!m_CurrentWallData) return;
  const Shared<CampObjectData> wall = m_CurrentWallData->ObjectData();
  // Holds the wallpaper's data itself, so it still works once m_CurrentWallData has been cleared.
  m_WallChangeCallback_YES = Bind(this, [this, wall] {
    if (wall) ConfirmNewWallEverywhere(wall->master_code);
  });
  // A purchase is confirmed without the alert, even if pieces on the wall have to come down.
  if (isPurchase) {
    std::exchange(m_WallChangeCallback_YES, {})();
    return;
  }
  const bool removes = m_FieldManager && std::ranges::any_of(m_FieldManager->GetAreaList(), [](const auto& area) {
                         return area && area->HasRemoveObject();
                       });
  if (!removes) return;
  m_WallChangeCallback_NO = Bind(this, [this] {
    m_ControlState = State::STATE_WALL_CHANGE;
    m_NextState = State::STATE_NONE;
  });
  // ControlObject opens the alert in a later frame and uses the two callbacks stored above.
  m_ControlState = State::STATE_WALL_CHANGE_ALART;
}

// Takes the shown floor, wallpaper or background off the areas again but leaves the piece in hand,
// unlike ExecuteControlCancel, which destroys it too.
void CampObjectManager::ResetNewFloorAndWall() {
  if (m_CurrentFloorData) {
    if (m_FieldManager)
      for (const Ref<CampArea>& area : m_FieldManager->GetAreaList()) area->CancelNewFloor();
  } else if (m_CurrentWallData) {
    if (m_FieldManager)
      for (const Ref<CampArea>& area : m_FieldManager->GetAreaList()) area->CancelNewWall();
  } else if (m_FieldManager) {
    m_FieldManager->CancelImageChange();
  }
}

// Ends a purchase with an empty hand: the object becomes the player's own, the marker and the
// previews go, and the start cell and facing return to their unset values.
void CampObjectManager::AdoptPurchasedObject() {
  if (const Ref<CampObject> object = m_CurrentObject) {
    object->IsMine = true;
    // A piece bought into the warehouse is gone already; one bought where it stands keeps its cells and its number.
    if (object->InField() && object->Owner().Parent() == m_ObjectFolder)
      m_records.RegistrationObjectID(object->ObjectID());
    object->SetAreaChild();
  }
  m_CurrentObject = nullptr;
  // Back to negative, so that IsNewToRoom holds for the next piece until a selection notes a real
  // cell.
  m_BeforeCell = {-1, -1};
  m_BeforeRotateState = -1;
  m_CanObjectDrag = false;
  DestroySizeObject();
  // The list takes its own references to the preview nodes, so both can be destroyed in one loop;
  // an entry is null when no such piece is in hand.
  for (Ref<GameObject> preview : {m_CurrentFloorData ? m_CurrentFloorData->GetObject() : nullptr,
                                  m_CurrentWallData ? m_CurrentWallData->GetObject() : nullptr}) {
    if (!preview) continue;
    preview->SetParent(nullptr);
    preview->Destroy();
  }
  m_CurrentFloorData = nullptr;
  m_CurrentWallData = nullptr;
}

}  // namespace tunora

namespace tunora {

// Any object that exists may be received; there is no further condition.
bool CampObjectManager::IsReceiptAllowed(const Ref<CampObject>& object) const { return static_cast<bool>(object); }

}  // namespace tunora
