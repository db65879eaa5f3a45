#pragma once

#include <array>

#include "engine/core/component.h"
#include "screens/room/world/figures/camp_figure_patterns.h"
#include "screens/room/world/figures/camp_figure_voice.h"
#include "screens/room/world/figures/camp_figure_walk.h"
#include "screens/room/world/objects/camp_object_action_cell.h"

namespace tunora {

class CampCell;
class CampChibiCharaRankPopup;
class CampFieldManager;
class CampObject;
class ChibiCharaBase;

/// One figure of a room's character, on the body that the figure builder made: it idles, walks from cell to cell,
/// uses objects through their action cells, speaks its lines with an appeal, reacts to gifts, and is carried and
/// dropped by the player. Its figure manager steps it once a frame (ActionUpdate); its voice is a part of its own
/// (CampFigureVoice) beside it. Without a field it is a bare body that only plays, as the event rooms use it.
class CampChibiChara : public Component {
  COMPONENT(CampChibiChara, Component);

 public:
  enum ChibiActState {
    ACT_IDLE,
    ACT_WALK,
    ACT_ACTION,
    ACT_REACTION,
    ACT_APPEAL,
    ACT_PICKUP,
    ACT_PICKUP_END,
  };
  enum ChibiCharaMotionType {
    MTN_IDLE,
    MTN_WALK,
    MTN_RUN,
    MTN_PICKUP_START,
    MTN_PICKUP_END,
    MTN_GIFT_REACTION_01,
    MTN_GIFT_REACTION_02,
    MTN_APPEAL_01,
    MTN_APPEAL_02,
    MTN_OBJ_ACT_01,
    MTN_OPENING_ACT,
  };
  enum CharacterDist { CHARA_NONE = -1, CHARA_FRONT, CHARA_RIGHT, CHARA_BACK, CHARA_LEFT, MOVE_MAX };
  enum WalkPatten { WALK_START, WALK_DIST_CHANGE, WALK_END };
  enum ObjectActionState { OBJ_ACT_NONE, OBJ_ACT_EXEC, OBJ_ACT_END_WAIT };

  static constexpr float WALK_SPEED = CampFigureWalk::WALK_SPEED;
  static constexpr char LOOP_END[] = "loop_end";

  using RoomVoiceDetail = CampRoomVoiceDetail;
  using RoomVoicePack = CampRoomVoicePack;
  using Weights = CampFigurePatterns::Weights;

  /// The candidate directions: each open direction as often as its weight (rounded up).
  static std::vector<int> GetEnableDistList(const std::array<Vec2, 4>& dirs, float w0, float w1, float w2, float w3);
  static Vec2 DistStep(int dist);
  static Vec3 DistWalkVector(int dist);
  static std::string DistTag(int dist);

  /// The grid that the figure walks, as the field keeps it; empty, the figure stands still.
  struct Grid {
    /// The panel of a cell, and the action cells that lie on it.
    std::function<Ref<GameObject>(Vec2)> panel;
    std::function<Ref<CampCell>(Vec2)> actionCells;
    /// The placed object whose action cell that is.
    std::function<Ref<CampObject>(const Ref<CampObjectActionCell>&)> objectOf;
    /// The panel nearest a point of the world, of the free ones only (true) or of all.
    std::function<Ref<GameObject>(Vec3, bool)> nearestPanel;
    /// The depth weight of a cell, and the directions open from it.
    std::function<int(Vec2)> weight;
    std::function<std::array<Vec2, 4>(Vec2)> openDirections;
    /// Where a figure starts when no other cell will do, whether a cell is kept out, and a figure's hold on a cell.
    std::function<Vec2()> startCell;
    std::function<bool(Vec2)> isKeptOut;
    Action<Vec2, bool> holdCell;
    explicit operator bool() const { return static_cast<bool>(panel); }
  };
  /// What the camera does for the figure: where it looks, a glide of it to a point of the world, and the figure's
  /// voice set by how near it is.
  struct Camera {
    std::function<Vec3()> centre;
    Action<Vec3> glideTo;
    Action<CampChibiChara&> setVoiceVolume;
  };
  /// The field's grid as a figure walks it; empty without a field.
  static Grid GridOf(const Ref<CampFieldManager>& field);
  void Initialize(Grid grid, Camera camera, bool representative, Ref<GameObject> shadow,
                  Ref<CampChibiCharaRankPopup> rankPopup);
  void ActionUpdate();
  void PlayAnimation(ChibiCharaMotionType motion, Action<> endCallback = {});
  void ActionInit();
  void ActionAbort();
  /// Returns the pose: 0 the character's own, 1 the common one.
  int ActPickupStart();
  void ActPickupEnd(int x, int y);
  void ActAppeal(bool force, Action<> endAction);
  bool IsAppealEnable() const;
  void ActGiftReaction(Action<> then);

  void SetupVoice(RoomVoicePack pack) { m_Voice->Setup(std::move(pack)); }
  void PlayVoice(int condition, int index, Action<> end);
  bool CheckVoice(int condition, int& index, int& faceType) const { return m_Voice->Check(condition, index, faceType); }
  void StopVoice() { m_Voice->Stop(); }
  void FadeoutVoice() { m_Voice->Fadeout(); }
  void SetVoiceVolume(float volume) { m_Voice->SetVolume(volume); }

  void CalcZPosition(Vec3 position);
  void AdjustZPosition();
  void ResetObjectState();
  void ResetCellState();
  void Escape2NearestPanel();
  /// Stands idle on the free panel nearest that point of the world, or on the start cell when none is free.
  void StandNear(Vec3 point);

  std::string GetIdleCode();
  std::string GetWalkCode(WalkPatten kind);
  std::string GetDistTag() const { return DistTag(m_walk.charaDist); }
  std::string GetClipName2State(const std::string& state) const;
  std::vector<int> TurnCheck(const std::array<Vec2, 4>& dirs, bool start) const;
  void CharacterDistChange(int dx, int dy);
  void UpdateTargetCell();
  float GetTimeRequired2Dist(Vec3 v) const;
  /// How many of its walk vectors the figure covers in a second; 0 stands still.
  void SetWalkSpeed(float speed) { m_walk.fWalkSpeed = speed; }
  Ref<GameObject> GetAttachParent(const std::string& name) const;
  Ref<CampObject> GetUseOject() const;
  /// What an action cell moves and plays of the figure while it uses the cell, and what the cell's object lends it.
  CampObjectActionCell::User CellUser(const Ref<CampObject>& object = nullptr);

  const Ref<CampChibiCharaRankPopup>& RankPop() const { return m_RankPop; }
  const Ref<ChibiCharaBase>& ChibiCharaBaseData() const { return chibiChara; }
  void SetChibiCharaBaseData(Ref<ChibiCharaBase> body) { chibiChara = std::move(body); }
  const std::string& CurrentVoiceWords() const { return m_Voice->CurrentWords(); }
  bool IsAppeal() const { return m_IsAppeal; }
  void SetIsAppeal(bool value) { m_IsAppeal = value; }
  void SetAppealEndAction(Action<> action) { m_AppealEndAction = std::move(action); }
  bool IsTalking() const { return m_Voice->IsTalking(); }
  void SetIsTalking(bool value) { m_Voice->SetIsTalking(value); }
  bool IsFadeoutVoice() const { return m_Voice->IsFadeout(); }
  Vec2 GetNowCell() const { return m_walk.nowCell; }
  Vec2 GetTargetCell() const { return m_walk.targetCell; }
  int CurrentWeight() const { return m_CurrentWeight; }
  int WeightOffset() const { return m_WeightOffset; }
  void SetWeightOffset(int value) { m_WeightOffset = value; }
  /// The figure's choice among its motion patterns, which the building of its motions fills in.
  CampFigurePatterns& Patterns() { return m_patterns; }
  void SetBaseMotionPatternWeight(const Weights& weights) { m_patterns.BaseMotionPatternWeight = weights; }
  void SetIsGiftTargetSelectWait(bool value) { m_IsGiftTargetSelectWait = value; }
  void SetIsGiftTarget(bool value) { m_IsGiftTarget = value; }
  bool HasAttach() const { return m_HasAttach; }
  void SetHasAttach(bool value) { m_HasAttach = value; }
  void SetCharaDist(int dist);
  /// Whether the figure faces that way.
  bool CheckDist(int dist) const { return m_walk.charaDist == dist; }
  ChibiActState CharaState() const { return nowState; }
  void SetCharaState(ChibiActState state) {
    beforeState = nowState;
    nowState = state;
  }
  ChibiActState CharaBeforeState() const { return beforeState; }

 protected:
  void OnCreate() override;

 private:
  Vec3 PanelPosition(Vec2 cell) const;
  void MarkCell(Vec2 cell, bool exist);
  void ReleaseCells();
  void PlayState(const std::string& state, bool startAction = false, Action<> callback = {});
  void UpdateInterval();
  void OnIdleEnd();
  void ActWalking();
  void OnWalkEnd();
  void StartWalkTowards(const std::vector<int>& candidates, const std::array<Vec2, 4>& dirs);
  void AppealEnd(bool force);
  /// The action cell of this figure on the cell it stands on, or none.
  Ref<CampObjectActionCell> FindActionCell() const;
  void ActObjectActionStandby();
  void ActObjectAction();
  void OnObjectActionFinished();
  std::string CharaKey() const;

  Ref<CampFigureVoice> m_Voice;
  Grid m_grid;
  Camera m_camera;
  Ref<CampChibiCharaRankPopup> m_RankPop;
  Ref<ChibiCharaBase> chibiChara;

  bool m_IsRepresentative = false;

  ChibiActState nowState = ACT_IDLE;
  ChibiActState beforeState = ACT_IDLE;
  CampFigureWalk m_walk;

  CampFigurePatterns m_patterns;
  bool m_IsLoopEndWait = false;
  bool m_IsWalkEndWait = false;
  float m_ActChangeInterval = 0;
  bool m_IsAppeal = false;
  Action<> m_AppealEndAction;

  int m_CurrentWeight = 0;
  int m_WeightOffset = 0;
  bool m_IsUpdateZ = false;

  Ref<CampObjectActionCell> m_CurrentActionCell;
  ObjectActionState m_ObjectActionState = OBJ_ACT_NONE;
  bool m_HasAttach = false;

  bool m_IsGiftTargetSelectWait = false;
  bool m_IsGiftTarget = false;
};

}  // namespace tunora
