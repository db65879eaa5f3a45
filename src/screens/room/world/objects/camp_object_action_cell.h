#pragma once

#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "presentation/chibi/chibi_chara_animation_holder.h"

namespace engine {
class AnimationClip;
}

namespace tunora {

class ChibiCharaBase;
class RoomActionCellMasterDTO;

/// A cell near a piece of furniture where a figure may use it: the figure steps aside by the cell's offset, plays
/// the object's motion while the object animates, and steps back. The node lies under the object's action cells for
/// the way it faces; while the object stands on the grid the cell is registered on the grid cell it lies on.
class CampObjectActionCell : public Component {
  COMPONENT(CampObjectActionCell, Component);

 public:
  /// The twelve object clips of a figure (its key) for an object action state.
  using ClipsOf = std::function<AnimationClips(const std::string& chara, const std::string& state)>;
  /// The figure that uses a cell, as its steps move and play it.
  struct User {
    /// Moved by the steps.
    Ref<GameObject> object;
    /// Plays the motions.
    Ref<ChibiCharaBase> body;
    /// Turns the figure the way of a step's offset and gives the state that starts its walk that way.
    std::function<std::string(Vec3)> turnTowards;
    /// The seconds that a step of that offset takes.
    std::function<float(Vec3)> timeTo;
    /// The figure's clip of an object action state.
    std::function<std::string(const std::string&)> clipOf;
    /// The cell's object lends the figure its attachments for the motion of that clip and pattern, and takes them
    /// back.
    Action<std::string, int> lend;
    Action<> takeBack;
    /// The use is broken off: the figure idles on.
    Action<> breakOff;
  };
  /// Runs the steps of one use, frame by frame, for one figure at a time.
  class ActionCellController {
   public:
    /// One step. A start phase turns itself into its wait phase, and back once it has ended, so that the list is
    /// ready for the next figure.
    class ActionOrder {
     public:
      enum ActionType {
        ACTION_NONE,
        ACTION_OFFSET_MOVE,
        ACTION_OFFSET_MOVE_WAIT,
        ACTION_CHARACTER_MOTION,
        ACTION_CHARACTER_MOTION_WAIT,
        ACTION_OFFSET_RETURN,
        ACTION_OFFSET_RETURN_WAIT,
      };

      ActionOrder(int pattern, ActionType type) : m_ActionOrderPattern(pattern), m_ActionType(type) {}

      int ActionOrderPattern() const { return m_ActionOrderPattern; }
      ActionType Type() const { return m_ActionType; }
      void SetType(ActionType type) { m_ActionType = type; }
      Vec3 Offset() const { return m_Offset; }
      void SetOffset(Vec3 offset) { m_Offset = offset; }
      bool IsMoveEnd() const { return m_IsMoveEnd; }
      void SetIsMoveEnd(bool value) { m_IsMoveEnd = value; }
      bool IsActionEnd() const { return m_IsActionEnd; }
      void SetIsActionEnd(bool value) { m_IsActionEnd = value; }
      bool IsReturnEnd() const { return m_IsReturnEnd; }
      void SetIsReturnEnd(bool value) { m_IsReturnEnd = value; }

     private:
      int m_ActionOrderPattern = -1;
      ActionType m_ActionType = ACTION_NONE;
      Vec3 m_Offset{};
      bool m_IsMoveEnd = true;
      bool m_IsActionEnd = true;
      bool m_IsReturnEnd = true;
    };
    using Orders = std::vector<Shared<ActionOrder>>;

    ActionCellController(ClipsOf clipsOf, std::string motionState, Ref<Object> owner);
    ~ActionCellController() { m_MoveTweener.Kill(); }
    ActionCellController(const ActionCellController&) = delete;
    ActionCellController& operator=(const ActionCellController&) = delete;

    /// One frame of the current step; at the end of the list the figure is let go and the callback runs.
    void ActionUpdate();
    /// True once the current step has ended.
    bool OrderUpdate(const Shared<ActionOrder>& current, ActionOrder* next);
    /// Puts the object's clips for this figure into the fixed object action states.
    void SwapObjectAnimation(const Ref<ChibiCharaBase>& baseChara);
    static void SwitchAnimationClip(const Ref<ChibiCharaBase>& baseChara, int parts_id,
                                    const Shared<AnimationClip>& start, const Shared<AnimationClip>& loop,
                                    const Shared<AnimationClip>& end);
    void AddActionOrder(Shared<ActionOrder> order) { m_ActionOrderList.push_back(std::move(order)); }
    /// Stops a running use: the move tween is killed and every step goes back to its start phase.
    void Reset();

    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool value) { m_IsActive = value; }
    const std::string& MotionState() const { return m_MotionState; }
    /// The state that the figure plays in the motion step.
    void SetBaseMotionState(std::string state) { m_BaseMotionState = std::move(state); }
    void SetUser(User user) { m_User = std::move(user); }
    /// The figure lets go: the object takes back what it lent.
    void ReleaseUser();
    /// The figure is let go and idles on.
    void BreakOffUser();
    void SetCallback(Action<> callback) { m_Callback = std::move(callback); }

   private:
    /// Starts the router at the figure and tweens it linearly by `offset`; `ended` is set when it arrives.
    void StartMove(Vec3 offset, const Shared<ActionOrder>& order, bool returning);
    /// The figure follows the router; once `ended`, the router goes.
    bool FollowRouter(bool ended);

    ClipsOf m_ClipsOf;
    Ref<Object> m_Owner;
    std::string m_MotionState;
    std::string m_BaseMotionState;
    Orders m_ActionOrderList;
    int m_ActionOrderStep = 0;
    bool m_IsActive = false;
    User m_User;
    Action<> m_Callback;
    bool m_HasRouter = false;
    Vec3 m_RouterPosition{};
    Tween m_MoveTweener;
  };
  using ActionOrder = ActionCellController::ActionOrder;

  /// The step's walking direction from the signs of an offset.
  static int DistOfOffset(Vec3 offset);
  /// Where a node of that cell offset lies from the object's reference cell.
  static Vec3 CellPositionOf(Vec2 cellOffset);

  /// Whether the figure of that character may play that motion state of an object.
  using MotionActive = std::function<bool(const std::string& charaCode, const std::string& motionState)>;
  /// Whether the cell's object may be used now: it is the player's own and shows no level-up.
  using Usable = std::function<bool()>;
  void Initialize(MotionActive motionActive, Usable usable, int pattern,
                  const Shared<RoomActionCellMasterDTO>& actionCellMaster);
  /// `clipsOf` gives the object clips that a figure plays at the cell.
  void SetupOrders(ClipsOf clipsOf, int stateIndex, std::vector<Shared<ActionOrder>> orders);
  void ResetController();
  void SetCoolDownTime(float time) { m_CoolDown = time; }
  bool IsEnableActionCell(const std::string& charaCode) const;
  void StandbyAction(const Ref<ChibiCharaBase>& chibiBase);
  void StartAction(User user, Action<> callback);
  /// The placement of a viewer: a cell offset of n along an axis stands 2n - 1 steps away along it.
  void ViewerSetting();
  /// A use for a viewer: the figure plays the cell's own motion state, not the shared object action states that
  /// StandbyAction fills, and stands at the cell's depth.
  void StartViewerAction(User user, Action<> callback);

  int ActionCellWeight() const { return m_Weight; }
  const std::string& BaseActionCode() const { return m_BaseActionCode; }
  Vec2 CellOffset() const { return m_CellOffset; }
  Vec2 MoveOffset() const { return m_MoveOffset; }
  int AnimationControllerStateIndex() const { return m_AnimationControllerStateIndex; }
  void SetAnimationControllerStateIndex(int index) { m_AnimationControllerStateIndex = index; }
  void SetMotionStateName(std::string name) { m_MotionStateName = std::move(name); }
  ActionCellController* Controller() const { return m_Controller.get(); }

 protected:
  void OnUpdate() override;

 private:
  MotionActive m_motionActive;
  Usable m_usable;
  int m_Weight = 0;
  int m_MotionPattern = 0;
  std::string m_BaseActionCode;
  Vec2 m_CellOffset{};
  Vec2 m_MoveOffset{};
  float m_PositioningOffset = 0;
  float m_CoolDown = 0;
  int m_AnimationControllerStateIndex = -1;
  std::string m_MotionStateName;
  Shared<RoomActionCellMasterDTO> m_ActionCellMaster;
  std::unique_ptr<ActionCellController> m_Controller;
};

/// The action cells that lie on one cell of the grid, in the order they were registered.
class CampCell : public Component {
  COMPONENT(CampCell, Component);

 public:
  void AddActionCellData(const Ref<CampObjectActionCell>& actionData) { m_ActionCells.push_back(actionData); }
  void RemoveActionCellData(const Ref<CampObjectActionCell>& actionData);
  int GetActionCellNum() const { return static_cast<int>(m_ActionCells.size()); }
  /// The weighted random choice among the cells that figure may use now; none when there is no such cell.
  Ref<CampObjectActionCell> GetActionCellData(const std::string& charaCode) const;
  /// The weighted random index; -1 when every weight is 0.
  static int CalcWeight(const std::vector<int>& weights);

 private:
  std::vector<Ref<CampObjectActionCell>> m_ActionCells;
};

}  // namespace tunora
