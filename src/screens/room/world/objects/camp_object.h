#pragma once

#include <map>
#include <optional>

#include "screens/room/common/camp_object_rotate.h"
#include "screens/room/world/objects/camp_object_lending.h"

namespace tunora::ChibiChara::Sound {
class ChibiCharaSoundDirector;
}

namespace tunora {

class CampArea;
class CampChibiChara;
class CampDTO;
class CampObjectAttach;
class CampObjectActionCell;
class CampObjectAttachManager;
class CampObjectGrowthBase;
class CampObjectLevelupPopup;
class CampObjectManager;
class CampObjectPresentBox;
class CampObjectTimeLimitReceive;
class CampObjectPartsGroup;
struct CampObjectData;
struct CampObjectPopupMakers;

/// The root of one piece of furniture or wall ornament in a room: where it stands on the 24 × 24 grid, which way it
/// faces, its area and depth, and its looks. It also works without a grid, standing where it is put.
class CampObject : public Component {
  COMPONENT(CampObject, Component);

 public:
  using RotatePattern = CampObjectRotate;
  NESTED_NAMED_ENUM(AnimationType, DEFAULT_OR_NONE, RANDOM_IDLING_TIMING, RANDOM_ANIMATION);

  int ObjectID() const { return m_ObjectID; }
  void SetObjectID(int id) { m_ObjectID = id; }
  const Shared<CampObjectData>& ObjectData() const { return m_ObjectData; }
  void SetObjectData(Shared<CampObjectData> data) { m_ObjectData = std::move(data); }
  Vec2 ReferenceCellID() const { return referenceCellID; }
  bool IsPartitionObject() const { return m_IsPartitionObject; }
  bool IsWallObject() const { return m_IsWallObject; }
  bool IsPositionAdjust() const { return m_PositionAdjust; }
  RotatePattern RotateState() const { return m_RotateState; }
  void SetRotateState(RotatePattern rotate);
  int RotateStateID() const { return static_cast<int>(m_RotateState); }
  RotatePattern BeforeSettedRotateState() const { return m_BeforeSettedRotateState; }
  void SetBeforeSettedRotateState(RotatePattern rotate) { m_BeforeSettedRotateState = rotate; }
  Vec2 ObjectOccupancySize() const { return m_OccupancyAreaSize; }
  void SetObjectOccupancySize(Vec2 size) { m_OccupancyAreaSize = size; }
  void SetObjectDefaultOccupancySize(Vec2 size) { m_DefaultOccupancyAreaSize = size; }
  int PosWeight() const { return posWeight; }
  void SetDragMode(bool drag) { bDragMode = drag; }
  bool InField() const { return bInField; }
  void SetInField(bool inField) { bInField = inField; }
  const Ref<ChibiChara::Sound::ChibiCharaSoundDirector>& SoundDirector() const { return m_SoundDirector; }

  /// Where the reference corner goes when a turn takes it from `before` to `after` with that occupied size.
  static Vec2 RotatedReferenceCell(Vec2 cell, Vec2 size, RotatePattern before, RotatePattern after);

  /// What the field tells an object: the cell under the finger (none off the field), the area that holds a cell, the
  /// node of a cell and of a wall's place, the point of the world under the finger (none without touch input), and the
  /// depth weights of the cells as the placed pieces last left them (none without a grid).
  struct Field {
    std::function<std::optional<Vec2>()> cellUnderFinger;
    std::function<Ref<CampArea>(Vec2 cell)> area;
    std::function<Ref<GameObject>(Vec2 cell)> cell;
    std::function<Ref<GameObject>(bool right, int index)> wall;
    std::function<std::optional<Vec3>()> touch;
    std::function<const std::vector<int>*()> weights;
  };
  /// Gives it the grid that it stands on.
  void SetCampFieldManager(Field field) { m_field = std::move(field); }
  /// The look for the way it faces.
  Ref<CampObjectPartsGroup> GetCurrentGroup() const;
  /// The object's pictures: one group, or one for each way it faces.
  const std::vector<Ref<CampObjectPartsGroup>>& PartsGroups() const { return m_ObjectPratsGroup; }
  bool FacesLeft() const;
  /// One step round; an ordinary object only alternates between ROTATE_0 and ROTATE_90. Without `viewer` it then
  /// moves to its new reference cell.
  void Rotate(bool viewer);
  /// To a stored turn.
  void Rotate(RotatePattern rotate);
  /// The pale red of a piece that cannot stay where it stands: refused where the player would set it, or put away by
  /// the full wallpaper that the player is trying.
  static constexpr Color REFUSED_TINT{1, 0.7f, 0.7f, 1};
  void ChangeImageColor(const Color& color);
  /// Switches the touch shape of the object's own node; those of its looks stay as they are.
  void SetCollisionState(bool active);
  std::vector<Vec2> GetKeepOutAreaSizes() const;
  std::vector<Vec2> GetKeepOutAreaOffsets() const;
  /// Of the way it faces.
  Ref<GameObject> GetActionCellParent() const;
  Ref<GameObject> GetActionCellParent(bool reverse) const;
  /// Puts the cell under the action cells of that side, where it stood; false when the object has no such node.
  bool AddActionCell(const Ref<CampObjectActionCell>& action, bool reverce);
  /// A development aid: a copy of `cellObject` marks each of the object's action cells, and the manager builds their
  /// steps, numbered from 0 on each side; the cells of the right-facing side are then switched off.
  void CreateDebugActionCell(const Ref<GameObject>& cellObject, const Ref<CampObjectManager>& manager);
  /// To a floor cell, kept within the area with `isAdjust`; off the grid it follows the finger.
  void MovePosition(Vec2 cell, bool isAdjust);
  /// Along the right wall (cells (x, 24)) or the left one ((24, y)).
  void MoveWallPosition(bool right, Vec2 cell);
  /// The depth from the grid's weights (24 × 24, cell (x, y) at x · 24 + y).
  void SetZPosition(const std::vector<int>& weightMap);
  /// The object stands among the objects of the area that it is in (ParentArea), or no more: one in hand or put away
  /// is no area's.
  void SetAreaChild() { m_AreaStoodIn = ParentArea; }
  void RemoveAreaChild() { m_AreaStoodIn = nullptr; }
  /// The area that counts it among its objects.
  const Ref<CampArea>& AreaStoodIn() const { return m_AreaStoodIn; }
  /// Collects the parts lent to every figure ("all") once, or those for one figure.
  void CheckAttach(const std::string& chara_code, const std::string& clipName, bool ramdom);
  /// Takes back every lent part and stops its animations and sounds; figures at its action cells start afresh.
  void ResetState();
  /// A figure begins to use the object: the object animates and lends the figure its parts.
  void StartChibiCharaAction(const Ref<CampChibiChara>& chara, const std::string& clipName, int pattern);
  /// The figure gives the lent parts back.
  void EndChibiCharaAction(const Ref<CampChibiChara>& chara);

  // The parts of an object that grows and makes items.
  /// Starts the growth part, which keeps that record of the rooms up to date.
  /// `popups` makes the growth's level-up popup and its present box's balloon; `collecting` says whether a collect of
  /// any box of the room is under way.
  void SetGrowthData(Shared<CampDTO> camp, const CampObjectPopupMakers& popups, Shared<bool> collecting);
  const Ref<CampObjectGrowthBase>& ObjectGrowth() const { return m_ObjectGrowth; }
  const Ref<CampObjectPresentBox>& ObjectPresentBox() const { return m_ObjectPresentBox; }
  /// The part that hands out a reward at set times, or none.
  Ref<CampObjectTimeLimitReceive> TimeLimitReceive() const;
  /// The level-up popup of the growth part; figures keep off the object while it is up.
  Ref<CampObjectLevelupPopup> LevelupPopup() const;
  /// What the object's popups do to take the touch shape of its present look, so that a tap anywhere on it counts;
  /// empty when they keep their own.
  Action<Ref<GameObject>, Vec2> PopupTouchShape() const;
  /// Gives the node that shape, moved by `offset`.
  void GiveTouchShape(const Ref<GameObject>& node, Vec2 offset) const;

  void StartAnimation(int pattern);
  void StartFixedTimeAnimation();
  void StartRandamIdleAnimation(int max_pattern);
  void EndAnimation();

  /// Owned by the player: false for a shop object not yet bought.
  bool IsMine = false;
  Ref<CampArea> ParentArea;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  virtual void AwakeFunc();
  virtual void StartFunc();
  virtual void UpdateFunc();

 private:
  Field m_field;
  int m_ObjectID = -1;
  Shared<CampObjectData> m_ObjectData;
  Vec2 referenceCellID{-1, -1};
  Ref<CampArea> m_AreaStoodIn;
  bool m_IsMirroringObject = true;
  bool m_IsPartitionObject = false;
  bool m_IsWallObject = false;
  bool m_PositionAdjust = false;
  RotatePattern m_RotateState = RotatePattern::ROTATE_0;
  RotatePattern m_BeforeSettedRotateState = RotatePattern::ROTATE_270;
  std::vector<Ref<CampObjectPartsGroup>> m_ObjectPratsGroup;
  Vec2 m_OccupancyAreaSize{-1, -1};
  Vec2 m_DefaultOccupancyAreaSize{-1, -1};
  Ref<GameObject> m_NormalActionCells;
  Ref<GameObject> m_ReverceActionCells;
  Ref<CampObjectAttachManager> m_AttachManager;
  CampObjectLending m_lending;
  int posWeight = -1;
  bool bDragMode = false;
  bool bInField = false;
  AnimationType m_AnimationType = AnimationType::DEFAULT_OR_NONE;
  int m_AnimationPattern = 0;
  Ref<ChibiChara::Sound::ChibiCharaSoundDirector> m_SoundDirector;
  Ref<CampObjectGrowthBase> m_ObjectGrowth;
  Ref<CampObjectPresentBox> m_ObjectPresentBox;
  bool m_UseDefaultPopupCollider = true;
};

/// The same object; some assets name it.
class CampObjectEX : public CampObject {
  COMPONENT(CampObjectEX, CampObject);

 protected:
  void AwakeFunc() override { CampObject::AwakeFunc(); }
  void StartFunc() override { CampObject::StartFunc(); }
  void UpdateFunc() override { CampObject::UpdateFunc(); }
};

}  // namespace tunora
