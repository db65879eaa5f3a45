#pragma once

#include "scenes/view/base_page.h"
#include "screens/room/common/camp_object_room.h"
#include "screens/room/world/objects/camp_object_field.h"
#include "screens/room/world/objects/camp_object_placement.h"

namespace tunora {

class CampObject;
class CampObjectActions;
class CampObjectRecords;

/// The piece in hand on the grid: its moves over the floor and along a wall with the check of where it stands, the
/// cells that it takes and frees, the first place of a new piece, and its set, after which a shop piece waits for
/// the purchase check and an own one is the player's where it stands.
/// A component for the callbacks that it binds to itself, which end with it; its owner hands it all it works on.
class CampObjectCells : public BasePage {
  COMPONENT(CampObjectCells, BasePage);

 public:
  using ControlState = CampObjectPlacement::ControlState;

  /// What the size marker does for the cells: its panels laid under the piece in hand, moved to a point, turned to
  /// the wall that it hangs on (true: the right) and taken away; its note of whether the cells under the piece are
  /// taken; and the piece's tint, settable or not, with the alert that says why where asked.
  struct Marker {
    Action<> create;
    Action<Vec3> move;
    Action<Vec3, bool> turnToWall;
    Action<> drop;
    Action<bool> setCellsTaken;
    Action<Ref<CampObject>, bool, bool> tint;
  };
  /// Shared with the objects: the hand, the records whose numbers and counts a set changes, the action cells built
  /// anew on a turn; and what the field, the camera and the size marker do, and the folder of the placed objects.
  struct Parts {
    Shared<CampObjectHand> hand;
    CampObjectField field;
    CampObjectCamera camera;
    Marker marker;
    Ref<GameObject> folder;
    Shared<CampObjectRecords> records;
    Shared<CampObjectActions> actions;
  };
  /// What the objects tell and do for the cells: whether the stored room is being laid out, the placement's state
  /// set now and its next step asked for; of the works, the sparkle where a piece is set and the start of what a
  /// floor piece just set makes.
  struct Objects {
    std::function<bool()> isInitSetup;
    Action<ControlState> setState;
    Action<ControlState> requestState;
    Action<Ref<CampObject>> sparkle;
    Action<> startWorks;
  };
  void Setup(Parts parts, Objects objects);
  void SetRoom(const CampObjectRoom& room) { m_room = room; }
  void SetMenus(const CampObjectMenus& menus) { m_menu = menus; }

  /// Clamps each coordinate to the grid.
  static void AdjustPosition(Vec2& cellID);

  void MoveObject(Vec2 cellID, bool setCheck);
  void MoveWallObject(Vec2 cellID, bool setCheck);
  /// Moves the piece in hand to the cell under a point of the world, on the floor or along its wall.
  void MoveToPoint(Vec3 point);
  /// False when it cannot be set where it is.
  bool SetObject(bool set_effect);
  bool SetWallObject(bool set_effect);
  void CheckWallParam(bool& right, int& index, int& wid, bool& reverse) const;
  /// The wall cells under the piece in hand are another piece's; `wall`, when given, gets the wall piece there.
  bool WallCellsInHandTaken(Ref<GameObject>* wall = nullptr) const;
  /// The cells of the piece in hand, on the floor or on its wall: freed as it is lifted or put away, taken again as
  /// it goes back.
  void SetCellsInHand(bool occupied);

  /// A new floor piece of that size just made stands at the cell, or, but for the stored room's, on the free cells
  /// nearest it where the player sees it; a new wall piece hangs unturned at the far end of the right wall. Out of the
  /// stored room it is then in hand.
  void PlaceNewPiece(const Ref<CampObject>& obj, Vec2 cell, Vec2 size);
  void HangNewPiece(const Ref<CampObject>& obj, Vec2 size);

 private:
  void SetObjectOccupancy(bool state);
  void FinishSet(const Ref<CampObject>& obj);
  void AfterSet(const Ref<CampObject>& obj);
  /// The piece just made is in hand: the menus step aside and the next frame's step moves it.
  void TakeInHand();
  void SetControlState(ControlState state);
  void SetBaseUI(bool shown);
  bool IsInitSetup() const { return m_objects.isInitSetup && m_objects.isInitSetup(); }
  bool IsTutorial() const { return m_room.state.isTutorial && m_room.state.isTutorial(); }

  Parts m_parts;
  Objects m_objects;
  CampObjectRoom m_room;
  CampObjectMenus m_menu;
};

}  // namespace tunora
