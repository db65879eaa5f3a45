#pragma once

#include "scenes/view/base_page.h"
#include "screens/room/common/camp_object_room.h"
#include "screens/room/world/objects/camp_object_field.h"

namespace tunora {

class CampArea;
class CampFloorData;
class CampObject;
class CampObjectControlMenu;
class CampObjectSizeMarker;
class CampWallData;

/// What is in hand: a piece, or the preview of a floor or wallpaper; where a placed piece stood and how it faced
/// before it was lifted; whether it comes from the shop; and whether a drag moves it. The objects and their
/// placement share it.
struct CampObjectHand {
  Ref<CampObject> object;
  Ref<CampFloorData> floor;
  Ref<CampWallData> wall;
  /// (-1, -1) for a piece new to the room.
  Vec2 beforeCell{-1, -1};
  int beforeRotateState = -1;
  bool fromShop = false;
  /// A touch began on the piece in hand.
  bool drag = false;
};

/// The placement of what is in hand, step by step: selecting a placed piece, moving and turning it, setting it,
/// putting it away or cancelling, the hand-over to the purchase check, and the floors, wallpapers, backgrounds and
/// foundations on show. Menus ask for a state, and the next frame's step acts on it; the objects do the moves and
/// sets that it asks for.
/// A component for the callbacks that it binds to itself, which end with it; its owner hands it all it works on.
class CampObjectPlacement : public BasePage {
  COMPONENT(CampObjectPlacement, BasePage);

 public:
  enum class ControlState {
    STATE_NONE = -1,
    STATE_SELECT,
    STATE_SELECTED,
    STATE_MOVE,
    STATE_INFO,
    STATE_RECEIPT,
    STATE_CANCEL,
    STATE_ROTATE,
    STATE_LEVELUP,
    STATE_LEVELUP_CANCEL,
    STATE_LEVELUP_COMPLETE,
    STATE_FLOOR_OBJECT_SET,
    STATE_WALL_OBJECT_SET,
    STATE_PURCHASE_CHECK,
    STATE_FLOOR_CHANGE,
    STATE_WALL_CHANGE,
    STATE_FOUNDATION_CHANGE,
    STATE_BG_CHANGE,
    STATE_WALL_CHANGE_ALART,
    STATE_SELECT_CANCEL,
  };

  /// What the objects do for the placement: set the piece in hand on the floor or its wall (false when it cannot
  /// stand there), put away a piece (the one in hand, or a given one forced out), move the piece in hand to a point of
  /// the world, free or take its cells, tell whether the wall cells under it are taken, count it out of the storage
  /// or back in, drop a piece new to the room, show a new floor on an area, and lay a new floor or wallpaper
  /// everywhere.
  struct Objects {
    std::function<bool(bool wall)> set;
    Action<Ref<CampObject>, bool> putAway;
    Action<Vec3> moveTo;
    Action<bool> setCellsInHand;
    std::function<bool()> wallCellsInHandTaken;
    Action<Shared<CampObjectData>, int> countUsed;
    Action<Ref<CampObject>> discard;
    Action<Ref<CampArea>> showNewFloorOn;
    Action<std::string> confirmFloor;
    Action<std::string> confirmWall;
  };
  /// What the field and the camera tell and do for the placement, as for the objects' other parts.
  using Field = CampObjectField;
  using Camera = CampObjectCamera;
  /// Everything but the callbacks is shared with or set by the objects: the hand, the folder of the placed objects
  /// and the size marker.
  struct Parts {
    Shared<CampObjectHand> hand;
    Field field;
    Camera camera;
    Ref<GameObject> folder;
    Ref<CampObjectSizeMarker> marker;
  };
  void Setup(Parts parts, Objects objects);
  void SetRoom(const CampObjectRoom& room) { m_room = room; }
  void SetMenus(const CampObjectMenus& menus) { m_menu = menus; }

  /// One step; runs each frame, and for the tutorial's sequence.
  void ControlObject();
  /// The command bar keeps by the piece in hand, or under a floor or wallpaper on show.
  void FollowCommandBar();
  /// Abandons what is in hand: a new piece goes, a placed one goes back where and as it stood.
  void ExecuteControlCancel(bool isMenuClose, bool update_cell_state);
  /// Reopens the list the thing in hand came from, unless `isMenuClose`.
  void MenuControl(bool isMenuClose);
  /// Finishes a floor, wallpaper, background or foundation that was bought (or, in the tutorial, taken) to stay.
  void LateSetupObject(bool isPurchase);

  void SetCurrentControlState(ControlState state) { m_ControlState = state; }
  /// A request for the next frame's step.
  void SetState(ControlState state) { m_NextState = state; }

  /// This frame's touch was let go, and what lies under it.
  bool IsRelease() const;
  Ref<GameObject> GetTapObject() const;
  /// Nothing in hand and no picture change waiting: taps on objects' popups may count.
  bool IsPopupEnable() const;
  /// Every area shows a new wallpaper.
  bool IsAllNewWall() const;

 private:
  void SwitchMenu(CampMenuType type, int pattern = -1);
  void SelectTappedObject();
  void StepSelected();
  void StepRotate();
  void StepMove();
  void StepLevelupMenu();
  void StepFloorObjectSet();
  void StepPurchaseCheck();
  void StepFloorChange();
  void StepWallChange();
  void StepChangeRequest();
  void OpenWallChangeAlert();
  void PurchaseCheck(int pattern);
  /// Back to editing after a declined purchase: the piece in hand, or the preview of its kind.
  void ReturnToEditing(bool checkOccupancy);
  /// The box of the object in hand counts again, when it counted as it was taken and its period runs.
  void ResumePresentBoxInHand();
  /// The command bar of a selected object; none for an upgrade that waits to be finished.
  int SelectedCommandLayout(const Ref<CampObject>& object) const;
  /// The object's action cells join the grid's cells or leave them.
  void UpdateActionCellOf(const Ref<CampObject>& object, bool state);
  /// After a floor or wallpaper was laid from the warehouse: the menus come back.
  void EndPictureChange(bool destroyFloor);
  void CountUsed(const Ref<CampObject>& object, int used);
  void SaveCampData();
  void SetBaseUI(bool shown);
  bool IsTutorial() const { return m_room.state.isTutorial && m_room.state.isTutorial(); }

  Parts m_parts;
  Objects m_objects;
  CampObjectRoom m_room;
  CampObjectMenus m_menu;
  ControlState m_ControlState = ControlState::STATE_SELECT;
  ControlState m_NextState = ControlState::STATE_NONE;
  Ref<GameObject> m_AlternateObject;
  /// The box of the object in hand was counting when it was taken.
  bool m_BoxWasCounting = false;
  bool m_CameraMove = false;
  Action<> m_WallChangeCallback_YES;
  Action<> m_WallChangeCallback_NO;
};

}  // namespace tunora
