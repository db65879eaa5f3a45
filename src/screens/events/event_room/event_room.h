#pragma once

#include "engine/core/signal.h"
#include "presentation/chibi/chibi_chara_manager.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class CampChibiChara;
class CampObject;
class IMasterFinder;

/// A checkpoint of an event room's path: the speed of the leg that starts there.
class PanelPosition : public Component {
  COMPONENT(PanelPosition, Component);

 public:
  /// In local units a second.
  float MoveSpeed() const { return m_MoveSpeed; }

 private:
  float m_MoveSpeed = 10;
};

/// What happens when the figure reaches a checkpoint: the listeners that the room's template binds.
class CheckpointEvent : public Component {
  COMPONENT(CheckpointEvent, Component);

 public:
  void Execute() const { m_Event.Emit(); }

 private:
  Signal<> m_Event;
};

/// A room object that the figure can use, and the clips of its action: start, loop and end.
struct ObjectInfo {
  Ref<tunora::CampObject> m_CampObject;
  std::string m_ObjectActCode;
  std::vector<std::string> m_AnimationNames;
  bool m_IsOneShot = false;
  RECORD_FIELDS(m_CampObject, m_ObjectActCode)

  const Ref<tunora::CampObject>& CampObject() const { return m_CampObject; }
  const std::string& ObjectActCode() const { return m_ObjectActCode; }
  const std::vector<std::string>& AnimationNames() const { return m_AnimationNames; }
  bool IsOneShot() const { return m_IsOneShot; }
  /// A one-shot action has "none" for its start and loop.
  void SetAnimationNames(std::vector<std::string> names);
};

/// The start checkpoint of a screen of that aspect (height / width).
struct AspectStartIndex {
  float m_BaseAspect = 0;
  int m_StartPathIndex = 0;
  RECORD_FIELDS(m_BaseAspect, m_StartPathIndex)
};

/// A small fixed stage in which one chibi figure walks along a path of checkpoints and, at those that say so, uses a
/// room object with a start, a loop and an end of its action.
class BaseEventRoom : public UIBasePage {
  COMPONENT(BaseEventRoom, UIBasePage);

 public:
  enum class Direction { FORWARD_LEFT, FORWARD_RIGHT, BACKWARD_LEFT, BACKWARD_RIGHT, NONE };

  struct Checkpoint {
    Vec3 m_Pos{};
    Ref<CheckpointEvent> m_CheckPoint;
    float m_MoveSpeed = 0;
  };

  static constexpr char IDLE_STATE[] = "IDLE_0001_LOOP";
  static constexpr char ONE_SHOT_STATE[] = "OBJ_ACT_0001_END";
  static constexpr char ACTION_START_STATE[] = "OBJ_ACT_0001_START";
  static constexpr char SHADOW_PARENT[] = "kage";

  /// Loads the room's own assets, right after it is made.
  virtual Task Prepare() { co_return; }
  /// False when the preparation could not get what the room needs.
  virtual bool IsPrepared() const { return true; }

  /// Lays out the path and puts the figure at its start: once the scene shows, after the figure is in.
  void StartRoom();
  void OnStartMove();
  /// Makes the figure use that object; one that the room does not know of changes nothing.
  void OnObjectAction(const Ref<CampObject>& object);
  /// -1 for an object that the room does not know of; 1 for a one-shot action, 2 for a start, loop and end, after its
  /// clips are in the figure.
  int OverrideObjectAction(const std::string& objectName);
  void SetObjectActCallback(Action<> callback) { m_ObjectActCallback = std::move(callback); }
  void ChibiCharaPlayAnimation(const std::string& state, float startTime, bool startAction, Action<> callback);
  void CheckMoveDirection();

  const std::string& LoadAnimationDataName() const { return m_LoadAnimationDataName; }
  const std::vector<std::string>& BaseActCodes() const { return m_BaseActionCodes; }
  std::vector<std::string> GetObjectActCodes() const;
  void SetAnimationNames(const std::string& key, std::vector<std::string> names);
  void SetChibiCharaBase(const Ref<ChibiCharaBase>& figure);

  bool IsMoving() const { return m_IsMoving; }
  int PathIndex() const { return m_PathIndex; }
  int StartPathIndex() const { return m_StartPathIndex; }
  Direction CurrentDirection() const { return m_CurrentDirection; }
  const std::vector<Checkpoint>& Checkpoints() const { return m_Checkpoints; }
  const Ref<CampChibiChara>& ChibiChara() const { return m_ChibiChara; }

 protected:
  virtual void StartInit() {}
  void OnEnable() override;
  void OnUpdate() override;

  Ref<GameObject> m_CharaParent;
  std::vector<ObjectInfo> m_ObjectInfos;

 private:
  int LastIndex() const { return static_cast<int>(m_Checkpoints.size()) - 1; }
  void MirrorObjects();
  void Walk();

  float m_ChangeConditionValue = 0.02f;
  Ref<GameObject> m_MovePaths;
  std::string m_LoadAnimationDataName;
  std::vector<std::string> m_BaseActionCodes;
  std::vector<int> m_ObjectMotionIds = std::vector<int>(3);
  std::vector<AspectStartIndex> m_AspectStartIndexes;
  Ref<GameObject> m_ChibiCharaShadow;

  Ref<CampChibiChara> m_ChibiChara;
  Ref<GameObject> m_CharaPos;
  std::vector<Checkpoint> m_Checkpoints;
  bool m_IsMoving = false;
  bool m_HasIdled = false;
  int m_PathIndex = 0;
  Vec3 m_Direction{};
  Direction m_CurrentDirection = Direction::NONE;
  Checkpoint m_CurrentPoint;
  Checkpoint m_FuturePoint;
  int m_StartPathIndex = 0;
  Action<> m_ObjectActCallback;
};

/// Makes an event room from its template, works out its figure's motions from the room action tables, and builds the
/// figure.
class EventRoomManager : public UIBasePage {
  COMPONENT(EventRoomManager, UIBasePage);

 public:
  static constexpr char PREFAB_PATH[] = "out_game/event/common/event_room_manager.prefab";

  Task CreateEventRoom();
  /// Three clips for each base action and each object action, "none" where the character has no motion. The objects'
  /// clips go to their records too.
  ChibiCharaManager::AnimationDatas GetChibiCharaAnimationData(const std::string& characterCode, IMasterFinder& finder);
  ChibiCharaManager::DataContainer GetDataContainer(
      const std::vector<ChibiCharaManager::ChibiCharaContentPack>& contentPacks,
      const ChibiCharaManager::AnimationDatas& animations) const;
  Task CreateChibiChara(std::vector<ChibiCharaManager::ChibiCharaData> datas,
                        ChibiCharaManager::AnimationDatas animations);

  const Ref<BaseEventRoom>& EventRoom() const { return m_EventRoom; }

 private:
  std::string m_EventRoomPrefabPath;
  Ref<ChibiCharaManager> m_Mgr;
  Ref<BaseEventRoom> m_EventRoom;
};

}  // namespace tunora
