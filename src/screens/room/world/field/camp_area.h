#pragma once

#include <array>

#include "engine/core/component.h"

namespace engine {
class PolygonCollider;
class SpriteRenderer;
}  // namespace engine

namespace tunora {

class CampFieldManager;
class CampObject;
class CampWallData;

/// One floor area of a room: a rectangle of cells of one size kind with its floor picture and, along the sides that
/// reach the grid's far edges, its wall pieces. It also shows the previews of a new floor or wallpaper until they are
/// confirmed or cancelled. In the field's area layout mode it follows the finger until it is dropped. The holders, size
/// and snap cells come with its template.
class CampArea : public Component {
  COMPONENT(CampArea, Component);

 public:
  enum WallIndex { WALL_LEFT, WALL_RIGHT, WALL_CENTER, WALL_MAX };

  /// What the field tells its areas: how far the finger has moved since the last frame, in cells, and the field's wall
  /// piece at a place of the left or right wall.
  struct Field {
    std::function<Vec2()> dragDiff;
    std::function<Ref<GameObject>(bool right, int index)> wall;
  };
  /// What the room's objects tell and do for an area: the objects placed (each tells the area that it stands in), the
  /// room saved, and a piece put into the storage, the task ending once it is away.
  struct Objects {
    std::function<std::vector<Ref<CampObject>>()> placed;
    Action<> save;
    std::function<Task(Ref<CampObject>)> putAway;
  };
  void Setup(Field field, Objects objects);

  /// Mirrors the area to that state, as ReverseArea does: the flag never says more than the area shows.
  void SetReverseState(bool value) { ReverseArea(value); }
  /// Whether the previews are the player's: their cancel and confirm then give the holders back the visibility that
  /// they had before the preview.
  void SetIsCustomMode(bool value) { m_IsCustomMode = value; }
  /// A wallpaper is previewed on the area.
  bool IsNewWall() const { return m_IsNewWall; }
  void SetIsNewWall(bool value) { m_IsNewWall = value; }
  /// The area follows the finger each frame.
  bool DragMode() const { return bDragMode; }
  void SetDragMode(bool value) { bDragMode = value; }
  /// The finger is over the grid.
  void SetInField(bool value) { bInField = value; }
  /// The area has taken part in a swap during the drag under way.
  bool Swaped() const { return bSwaped; }
  void SetSwaped(bool value) { bSwaped = value; }
  int SizeType() const { return sizeType; }
  void SetSizeType(int value) { sizeType = value; }
  Vec2 ReferenceCellID() const { return referenceCellID; }
  void SetReferenceCellID(Vec2 cell) { referenceCellID = cell; }
  /// Where the area was last put down: where a dragged area came from.
  Vec2 SubReferenceCellID() const { return subReferenceCellID; }
  void SetSubReferenceCellID(Vec2 cell) { subReferenceCellID = cell; }
  /// The area has been put down once, and is no longer new.
  void SetAdded() { bAddArea = false; }
  Vec2 GetAreaSize() const { return {static_cast<float>(AreaSizeX), static_cast<float>(AreaSizeY)}; }
  /// Whether the area takes touches.
  void SetCollisionState(bool active);
  bool HasRemoveObject() const { return m_HasRemoveObject; }
  const std::string& FloorObjectMasterCode() const { return m_FloorObjectMasterCode; }
  void SetFloorObjectMasterCode(std::string code) { m_FloorObjectMasterCode = std::move(code); }
  const std::string& WallObjectMasterCode() const { return m_WallObjectMasterCode; }

  // Placement.
  /// Follows the finger: off the grid, and while it is new, at an offset from the finger; once put down, by the cells
  /// that the finger has moved. The cell is not used.
  void MovePosition(Vec2 cell);
  /// Snaps each coordinate on its own to the nearest of the snap cells.
  Vec2 AdjustCell(Vec2 cell) const;
  void ConfirmPosition();
  /// Shows a wall along each side that reaches row or column 23, and the corner where both do.
  void WallCheck();
  /// Shows or hides the two side walls, and the corner with both.
  void SetWallState(bool left, bool right);
  bool IsInArea(Vec2 cell) const;
  /// An object of that footprint fits.
  bool IsAreaHoldSize(Vec2 size) const;

  // The floor.
  void SetNewFloor(const Ref<GameObject>& floor, bool custom_mode);
  void CancelNewFloor();
  /// The code of the floor that was replaced; empty when there was none or nothing was previewed.
  std::string ConfirmNewFloor(const std::string& master_code, bool is_save);
  Ref<GameObject> GetFloor() const;
  /// A new floor is on show in place of the area's own.
  bool HasNewFloor() const;
  /// A piece that stands in the area is levelling up, or waits for its finished level-up to be taken.
  bool CheckExistLevelupObject() const;

  // The walls.
  bool SetNewWall(const Ref<CampWallData>& wallData, bool custom_mode);
  void CancelNewWall();
  std::string ConfirmNewWall(const std::string& master_code, bool saveFlg);
  /// The piece in that holder when it shows one.
  Ref<GameObject> GetWall(int index) const;
  bool IsWallActive() const;

  /// Puts the objects away one after the other.
  Task ObjectForceRemove(std::vector<Ref<CampObject>> targets);

  void ReverseArea(bool reverse);
  /// The placed objects that stand in this area and hang on its walls.
  std::vector<Ref<CampObject>> WallObjects() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// What hangs on a wall that a full wallpaper covers goes to the storage, and the room is saved after.
  Task PutAwayThenSave(std::vector<Ref<CampObject>> targets);
  Ref<GameObject> WallHolder(int index) const;
  Ref<GameObject> NewWallHolder(int index) const;

  // Set by the area's template.
  int AreaSizeX = 0;
  int AreaSizeY = 0;
  int sizeType = 0;
  std::vector<Vec2> referenceCellList;
  /// Left, right and centre; a template may leave any out.
  std::vector<Ref<GameObject>> m_WallObjects;
  std::vector<Ref<GameObject>> m_NewWallObjects;
  Ref<GameObject> m_FloorObject;
  Ref<GameObject> m_NewFloorObject;

  std::string m_FloorObjectMasterCode;
  std::string m_WallObjectMasterCode;
  Field m_field;
  Objects m_objects;
  Vec2 referenceCellID{-1, -1};
  Vec2 subReferenceCellID{-1, -1};
  std::array<bool, WALL_MAX> m_BeforeWallStatus{};
  Ref<CampWallData> m_CurrentWallData;
  bool m_BeforeFloorStatus = false;
  bool m_HasRemoveObject = false;
  bool m_ReverseState = false;
  Ref<engine::PolygonCollider> m_AreaCollider;
  bool bAddArea = true;
  bool bDragMode = false;
  bool bInField = false;
  bool bSwaped = false;
  bool m_IsCustomMode = false;
  bool m_IsNewWall = false;
};

}  // namespace tunora
