/*
 * Runs one figure of the room as a state machine: it idles, walks from cell to cell, uses objects,
 * speaks and is carried. ActionUpdate counts an interval down and sends LOOP_END; the end of the
 * motion, or the arrival at a cell's centre, then decides what comes next. The figure marks the
 * cells it stands on and heads for as held, and has to give them back when it is lifted or moved.
 * The field is reached through the functions of a Grid, so Initialize must supply one before the
 * figure can act. m_walk keeps the cells, the direction, the speed and the last position without
 * the walking tilt.
 */
#include "screens/room/world/figures/camp_chibi_chara.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/format/format.h"
#include "engine/format/strings.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "screens/room/common/camp_depth.h"
#include "screens/room/world/field/camp_camera_manager.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_rank_popup.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_action_cell.h"

namespace tunora {
namespace {

// The interval is parked at this value once LOOP_END is sent. It lies above DIST_CHANGE_BOUND, so
// PlayAnimation does not take a parked interval for a walk that is still running.
constexpr float INTERVAL_MARKER = 100'000'000;  // seconds
constexpr float DIST_CHANGE_BOUND = 99'999;     // seconds
constexpr float DEPTH_STEP = 10;                // world units
constexpr float SAME_WEIGHT_STEP = 3;           // world units
constexpr float CELL_TILT = 0.3f;               // a factor: depth per world unit of height

// (-1, -1) stands for no cell. Only the lower bounds are tested here.
bool OnGrid(Vec2 cell) { return cell.x >= 0 && cell.y >= 0; }

float Distance2D(Vec3 a, Vec3 b) { return glm::length(Vec2(a) - Vec2(b)); }

// The list must not be empty, since there would be no entry to return; callers test their
// candidates first.
template <class T>
T RandomEntry(const std::vector<T>& list) {
  return list[Random::Range(0, static_cast<int>(list.size()))];
}

/// Seconds before a figure may use the same cell again.
constexpr float OBJECT_COOL_DOWN = 5;

}  // namespace

DESCRIBE(CampChibiChara) {}

// Lists each open direction as often as its weight, rounded up, so that an even draw from the list
// becomes a weighted one. With all four open, weights of 5, 2, 2 and 1 give ten entries, and the
// first direction is drawn half the time. A step of (0, 0) means closed and adds nothing.
std::vector<int> CampChibiChara::GetEnableDistList(const std::array<Vec2, 4>& dirs, float w0, float w1, float w2,
                                                   float w3) {
  std::vector<int> list;
  const std::array<float, 4> weights{w0, w1, w2, w3};
  for (int dist = 0; dist < MOVE_MAX; ++dist) {
    if (dirs[dist] == Vec2(0, 0) || weights[dist] <= 0) continue;
    for (int n = 0; n < static_cast<int>(std::ceil(weights[dist])); ++n) list.push_back(dist);
  }
  return list;
}

// The steps, the walk vectors and the tags below share one index and must keep the same order.
// Step 1 is (1, 0), which moves a centre by (-64, 32) on the screen, the same slope as the vector
// (-5, 2.5).
Vec2 CampChibiChara::DistStep(int dist) {
  static constexpr std::array<Vec2, 4> STEPS{Vec2(0, -1), Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0)};
  return dist >= 0 && dist < MOVE_MAX ? STEPS[dist] : Vec2(0, 0);
}

Vec3 CampChibiChara::DistWalkVector(int dist) {
  static constexpr std::array<Vec3, 4> VECTORS{Vec3(-5, -2.5f, 0), Vec3(-5, 2.5f, 0), Vec3(5, 2.5f, 0),
                                               Vec3(5, -2.5f, 0)};
  // Throws for an index outside 0 to 3; SetCharaDist checks the range before it calls.
  return VECTORS.at(dist);
}

std::string CampChibiChara::DistTag(int dist) {
  static constexpr std::array<const char*, 4> TAGS{"F_L", "B_L", "B_R", "F_R"};
  return dist >= 0 && dist < MOVE_MAX ? TAGS[dist] : "";
}

// Start and frame step.

CampChibiChara::Grid CampChibiChara::GridOf(const Ref<CampFieldManager>& field) {
  // An empty field gives a Grid without functions. Otherwise each function tests the field again
  // when it is called and falls back to none, zero or false.
  if (!field) return {};
  Grid grid;
  grid.panel = [field](Vec2 cell) { return field ? field->GetCell(cell) : nullptr; };
  grid.actionCells = [field](Vec2 cell) { return field ? field->GetCampCell(cell) : nullptr; };
  grid.objectOf = [field](const Ref<CampObjectActionCell>& cell) {
    return field ? field->ObjectOfActionCell(cell) : nullptr;
  };
  grid.nearestPanel = [field](Vec3 at, bool freeOnly) {
    return field ? field->GetNearestPanel(at, freeOnly) : nullptr;
  };
  grid.weight = [field](Vec2 cell) { return field ? field->GetWeight(cell) : 0; };
  grid.openDirections = [field](Vec2 cell) {
    return field ? field->GetEnableDist(static_cast<int>(cell.x), static_cast<int>(cell.y)) : std::array<Vec2, 4>{};
  };
  grid.startCell = [field] { return field ? field->GetInitializeCellID() : Vec2{}; };
  grid.isKeptOut = [field](Vec2 cell) { return field && field->IsKeepOutCell(cell.x, cell.y); };
  grid.holdCell = [field](Vec2 cell, bool held) {
    if (field) field->SetCharaExistCell(cell.x, cell.y, held);
  };
  return grid;
}

// Without a grid only the body is looked up, and the figure stays inactive because ActionUpdate
// returns at once. A representative figure starts on the free panel nearest the camera's centre
// and the camera glides to it; any other figure takes the field's start cell.
void CampChibiChara::Initialize(Grid grid, Camera camera, bool representative, Ref<GameObject>,
                                Ref<CampChibiCharaRankPopup> rankPopup) {
  chibiChara = GetComponent<ChibiCharaBase>();
  if (!grid) return;
  m_grid = std::move(grid);
  m_camera = std::move(camera);
  if (rankPopup) {
    m_RankPop = std::move(rankPopup);
    m_RankPop->GetObject()->SetParent(GetObject());
    Transform& transform = m_RankPop->GetTransform();
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalScale(1);
    m_RankPop->Initialize();
    m_RankPop->GetObject()->SetActive(false);
  }
  m_IsRepresentative = representative;

  Vec2 start{};
  if (m_IsRepresentative && m_camera.centre) {
    const Ref<GameObject> panel = m_grid.nearestPanel(m_camera.centre(), true);
    start = panel ? CampFieldManager::ConvertCellID(panel->Name()) : m_grid.startCell();
    const Vec3 at = PanelPosition(start);
    if (m_camera.glideTo) m_camera.glideTo(Vec3(at.x, at.y, CampCameraManager::CAMERA_Z_LIMIT));
  } else {
    start = m_grid.startCell();
  }
  // Equal current and target cells mean that the figure is standing. They are set before
  // CalcZPosition, which reads the depth weight of nowCell.
  m_walk.nowCell = m_walk.targetCell = start;
  MarkCell(m_walk.nowCell, true);
  const Vec3 at = PanelPosition(m_walk.nowCell);
  GetTransform().SetLocalPosition(Vec3(at.x, at.y, 0));
  CalcZPosition(GetTransform().LocalPosition());
  m_walk.m_BeforePos = GetTransform().LocalPosition();
}

// The interval comes first, so a walk that reaches a centre in this frame already sees a loop end
// raised in it.
void CampChibiChara::ActionUpdate() {
  if (!m_grid) return;
  UpdateInterval();
  if (nowState == ACT_ACTION) {
    ActObjectAction();
  } else if (nowState == ACT_WALK) {
    ActWalking();
  }
}

// Sends LOOP_END once when the time is up, then parks the interval and waits until the follow-up
// clears m_IsLoopEndWait. The time stands still during the use of an object, so that a motion
// there is not cut off by it.
void CampChibiChara::UpdateInterval() {
  if (m_IsLoopEndWait || m_ObjectActionState != OBJ_ACT_NONE) return;
  if (m_ActChangeInterval > 0) m_ActChangeInterval = std::max(0.0f, m_ActChangeInterval - Time::Delta());
  if (m_ActChangeInterval > 0) return;
  if (chibiChara) chibiChara->SetParameters_Trigger(LOOP_END);
  m_ActChangeInterval = INTERVAL_MARKER;
  m_IsLoopEndWait = true;
}

void CampChibiChara::OnCreate() {
  m_Voice = GetComponent<CampFigureVoice>();
  // PlayVoice and ActAppeal use m_Voice without a test, so one is added when the node has none.
  if (!m_Voice) m_Voice = GetObject()->AddComponent<CampFigureVoice>();
}

// Cells and depth.

Vec3 CampChibiChara::PanelPosition(Vec2 cell) const {
  const Ref<GameObject> panel = m_grid ? m_grid.panel(cell) : nullptr;
  return panel ? panel->GetTransform().WorldPosition() : CampFieldManager::CellPosition(cell);
}

void CampChibiChara::MarkCell(Vec2 cell, bool exist) {
  // Skipping (-1, -1) lets callers pass beforeCell even when no cell was left behind.
  if (m_grid && OnGrid(cell)) m_grid.holdCell(cell, exist);
}

// A walking figure can hold the cell it left, the one it is on and the one it heads for, so all
// three are freed. The cell numbers themselves stay, and nowCell can still be read afterwards.
void CampChibiChara::ReleaseCells() {
  MarkCell(m_walk.nowCell, false);
  MarkCell(m_walk.targetCell, false);
  MarkCell(m_walk.beforeCell, false);
}

// Takes x and y from the argument and the depth from nowCell, which must be up to date: a weight
// of 7 gives CAMP_Z_LIMIT + 70. The raised flag asks AdjustZPosition for its offset.
void CampChibiChara::CalcZPosition(Vec3 position) {
  m_CurrentWeight = m_grid && OnGrid(m_walk.nowCell) ? m_grid.weight(m_walk.nowCell) : 0;
  GetTransform().SetLocalPosition(
      Vec3(position.x, position.y, CAMP_Z_LIMIT + DEPTH_STEP * static_cast<float>(m_CurrentWeight)));
  m_IsUpdateZ = true;
}

// Separates figures of equal weight by 3 units per offset; offsets up to 3 add at most 9 and stay
// below the step of 10 to the next weight. The flag allows one addition per computed depth, or z
// would grow with every call.
void CampChibiChara::AdjustZPosition() {
  if (!m_IsUpdateZ) return;
  Vec3 at = GetTransform().LocalPosition();
  at.z += SAME_WEIGHT_STEP * static_cast<float>(m_WeightOffset);
  GetTransform().SetLocalPosition(at);
  m_IsUpdateZ = false;
}

// Remembers just one earlier direction. An appeal or a gift reaction turns the figure once to the
// front and later restores beforeCharaDist, so a second call in between would lose the walking
// direction.
void CampChibiChara::SetCharaDist(int dist) {
  m_walk.beforeCharaDist = m_walk.charaDist;
  m_walk.charaDist = dist;
  if (chibiChara && dist >= 0 && dist < MOVE_MAX) m_walk.walkVec = DistWalkVector(dist);
}

float CampChibiChara::GetTimeRequired2Dist(Vec3 v) const { return m_walk.TimeTo(v); }

// Motion names and patterns.

std::string CampChibiChara::GetIdleCode() { return fmt::format("IDLE_{:04}_START", m_patterns.ChooseIdle() + 1); }

// Builds names such as WALK_0001_F_L_LOOP; the pattern counts from 0, the name from 1. For a turn
// into the direction already shown the result is empty, and the caller leaves the running loop
// alone.
std::string CampChibiChara::GetWalkCode(WalkPatten kind) {
  const int pattern = m_patterns.ChooseWalk();
  std::string suffix;
  switch (kind) {
    case WALK_START: suffix = "START"; break;
    case WALK_END:
      suffix = "END";
      // ActWalking returns early while this is set, so the end motion is started once and not
      // again in each frame.
      m_IsWalkEndWait = true;
      break;
    case WALK_DIST_CHANGE:
      if (m_walk.charaDist == m_walk.beforeCharaDist) return "";
      suffix = "LOOP";
      break;
  }
  return fmt::format("WALK_{:04}_{}_{}", pattern + 1, GetDistTag(), suffix);
}

std::string CampChibiChara::GetClipName2State(const std::string& state) const {
  return chibiChara ? chibiChara->GetClipName2State(state) : "";
}

void CampChibiChara::PlayState(const std::string& state, bool startAction, Action<> callback) {
  if (chibiChara) chibiChara->PlayAnimation(state, 0, startAction, std::move(callback));
}

// Starts a motion together with the state, speed and interval that belong to it. Idle and walk are
// refused while a loop end is pending, so follow-ups must clear m_IsLoopEndWait before they ask
// for either.
void CampChibiChara::PlayAnimation(ChibiCharaMotionType motion, Action<> endCallback) {
  switch (motion) {
    case MTN_IDLE:
      if (m_IsLoopEndWait) return;
      m_patterns.Forget();
      m_walk.beforeCell = Vec2(-1, -1);
      // A standing figure has its own cell as target and no cell behind it.
      m_walk.targetCell = m_walk.nowCell;
      SetCharaState(ACT_IDLE);
      SetCharaDist(CHARA_FRONT);
      m_walk.fWalkSpeed = 0;
      PlayState(GetIdleCode(), false, Bind(this, &CampChibiChara::OnIdleEnd));
      m_ActChangeInterval = Random::Range(1.0f, 5.0f);
      return;
    case MTN_WALK:
      if (m_IsGiftTargetSelectWait || m_IsLoopEndWait) return;
      // A running walk with time left only changes its loop; a speed of 0 begins a new walk with
      // its start motion. Callers set the speed to 0 when they want that second branch.
      if (m_walk.fWalkSpeed > 0 && m_ActChangeInterval >= 0 && m_ActChangeInterval < DIST_CHANGE_BOUND) {
        // A turn keeps the pattern and shows the new direction's loop.
        if (const std::string state = GetWalkCode(WALK_DIST_CHANGE); !state.empty()) PlayState(state);
      } else if (m_walk.fWalkSpeed <= 0) {
        m_patterns.Forget();
        const std::string state = GetWalkCode(WALK_START);
        // Such a pattern keeps the figure in place until the start motion calls back; any other
        // moves it from the first frame.
        if (m_patterns.WalkTurns()) {
          m_walk.fWalkSpeed = 0;
          PlayState(state, true, Bind(this, [this] { m_walk.fWalkSpeed = WALK_SPEED; }));
        } else {
          m_walk.fWalkSpeed = WALK_SPEED;
          PlayState(state);
        }
        m_ActChangeInterval = Random::Range(3.0f, 8.0f);
      }
      return;
    case MTN_PICKUP_START:
      // The end motion reads the same pattern, so ChoosePickup must have run before the start and
      // the pose matches on the way down.
      PlayState(m_patterns.CurrentPickupPattern == 0 ? "PICK_UP_ST" : "COMMON_PICK_UP_ST", false,
                std::move(endCallback));
      return;
    case MTN_PICKUP_END:
      PlayState(m_patterns.CurrentPickupPattern == 0 ? "PICK_UP_ED" : "COMMON_PICK_UP_ED", false,
                std::move(endCallback));
      return;
    case MTN_OPENING_ACT:
      PlayState("PICK_UP_ED", false, Bind(this, [this] {
                  // Cleared first, since PlayAnimation would refuse the idle motion below
                  // otherwise.
                  m_IsLoopEndWait = false;
                  if (m_IsRepresentative) {
                    ActAppeal(false, {});
                  } else {
                    PlayAnimation(MTN_IDLE);
                  }
                }));
      return;
    default: return;
  }
}

// Idle, walking and turning.

void CampChibiChara::OnIdleEnd() {
  // A trigger left over would end the next motion as soon as it began. After that the order of
  // preference is an object on this cell, a waiting appeal, a walk and, with no way open, another
  // idle.
  if (chibiChara) chibiChara->ResetParameters_Trigger(LOOP_END);
  m_IsLoopEndWait = m_IsWalkEndWait = false;
  m_CurrentActionCell = FindActionCell();
  // While a gift's target is being chosen the figure drops both plans and keeps idling.
  if (m_IsGiftTargetSelectWait) {
    m_CurrentActionCell = nullptr;
    m_IsAppeal = false;
  }
  if (m_CurrentActionCell) return ActObjectActionStandby();
  if (m_IsAppeal) return ActAppeal(false, {});
  const std::array<Vec2, 4> dirs = m_grid.openDirections(m_walk.nowCell);
  const std::vector<int> candidates = TurnCheck(dirs, true);
  if (candidates.empty() || m_IsGiftTargetSelectWait) return PlayAnimation(MTN_IDLE);
  SetCharaState(ACT_WALK);
  StartWalkTowards(candidates, dirs);
  m_walk.m_BeforePos = GetTransform().LocalPosition();
}

// The candidates must not be empty. The direction is changed before UpdateTargetCell, which
// derives the new target from it.
void CampChibiChara::StartWalkTowards(const std::vector<int>& candidates, const std::array<Vec2, 4>& dirs) {
  const Vec2 step = dirs[RandomEntry(candidates)];
  CharacterDistChange(static_cast<int>(step.x), static_cast<int>(step.y));
  UpdateTargetCell();
}

// Weighs directions by the turn from the current one. Under way with straight on open, the weights
// are 5, 2, 2 and 1; at a start they are equal; with straight on closed they are 0, 2, 2 and 1.
// Other closed directions are dropped by GetEnableDistList.
std::vector<int> CampChibiChara::TurnCheck(const std::array<Vec2, 4>& dirs, bool start) const {
  const int straight = m_walk.charaDist >= 0 && m_walk.charaDist < MOVE_MAX ? m_walk.charaDist : CHARA_FRONT;
  std::array<float, 4> turns{};
  if (dirs[straight] != Vec2(0, 0)) {
    turns = start ? std::array<float, 4>{1, 1, 1, 1} : std::array<float, 4>{5, 2, 2, 1};
  } else {
    turns = {0, 2, 2, 1};
  }
  // Weighted by the turn from straight on, listed by direction.
  std::array<float, 4> byDist{};
  // Shifts the weights from turns to directions: with straight = 1 and weights 5, 2, 2, 1,
  // direction 1 gets 5, 2 and 3 get 2 each, and 0 gets 1.
  for (int turn = 0; turn < 4; ++turn) byDist[(straight + turn) % 4] = turns[turn];
  return GetEnableDistList(dirs, byDist[0], byDist[1], byDist[2], byDist[3]);
}

void CampChibiChara::CharacterDistChange(int dx, int dy) {
  // Any step that matches none of the tests below, such as (0, 1), counts as back.
  int dist = CHARA_BACK;
  if (dx >= 1 && dy == 0) {
    dist = CHARA_RIGHT;
  } else if (dx == 0 && dy < 0) {
    dist = CHARA_FRONT;
  } else if (dx < 0 && dy == 0) {
    dist = CHARA_LEFT;
  }
  SetCharaDist(dist);
  PlayAnimation(MTN_WALK);
}

void CampChibiChara::UpdateTargetCell() {
  if (m_walk.charaDist >= 0 && m_walk.charaDist < MOVE_MAX)
    m_walk.targetCell = m_walk.nowCell + DistStep(m_walk.charaDist);
  // The target is held while the figure still stands on nowCell, so both ends of the step are
  // taken for its whole length.
  MarkCell(m_walk.targetCell, true);
}

// Moves the figure one frame. Up to the halfway point nowCell is the cell it left; from there it
// is the target, and the depth follows. At the target's centre the figure uses an object, ends the
// walk or picks the next cell.
void CampChibiChara::ActWalking() {
  const Vec3 p = m_walk.m_BeforePos;
  const Vec3 target = PanelPosition(m_walk.targetCell);
  const Vec3 now = PanelPosition(m_walk.nowCell);
  // Adds depth with the height above the current centre: 10 units above it give 3.
  const float tilt = CELL_TILT * (p.y - now.y);
  const Vec3 step = m_walk.Step(Time::Delta());
  bool changed = false;
  Vec3 q = p;
  if (m_walk.nowCell != m_walk.targetCell) {
    // Nearer to the target than to the old cell, so the figure now belongs to the target. The old
    // cell stays held until the arrival.
    if (Distance2D(now, p) > Distance2D(target, p)) {
      m_walk.beforeCell = m_walk.nowCell;
      m_walk.nowCell = m_walk.targetCell;
      changed = true;
    }
    q = p + step;
  } else {
    const Vec3 remaining = target - GetTransform().WorldPosition();
    // Compares along the direction of movement: with a step of -5, -12 remaining means go on and
    // -3 means arrived. The figure walks on while either axis has more than a step left.
    const auto farther = [](float r, float v) { return v >= 0 ? r > v : r < v; };
    if (farther(remaining.x, step.x) || farther(remaining.y, step.y)) {
      q = p + step;
    } else {
      if (OnGrid(m_walk.beforeCell)) MarkCell(m_walk.beforeCell, false);
      const std::array<Vec2, 4> dirs = m_grid.openDirections(m_walk.nowCell);
      std::vector<int> candidates = TurnCheck(dirs, false);
      m_CurrentActionCell = FindActionCell();
      // A figure that is to receive a gift takes no further cell and no object, and stops at this
      // centre.
      if (m_IsGiftTarget) {
        candidates.clear();
        m_CurrentActionCell = nullptr;
      } else if (m_CurrentActionCell) {
        return ActObjectActionStandby();
      }
      // A pending loop end is dealt with only here, at a centre, so a walk does not end between
      // two cells.
      if (m_IsLoopEndWait) {
        if (m_IsWalkEndWait) return;
        if (m_patterns.WalkTurns()) {
          PlayState(GetWalkCode(WALK_END), false, Bind(this, &CampChibiChara::OnWalkEnd));
        } else {
          OnWalkEnd();
        }
        return;
      }
      if (!candidates.empty()) StartWalkTowards(candidates, dirs);
      // This centre was read before StartWalkTowards chose another target, so the figure snaps to
      // the cell it has just reached.
      q = target;
    }
  }
  GetTransform().SetLocalPosition(Vec3(q.x, q.y, p.z));
  if (changed) CalcZPosition(q);
  // Stored without the tilt, which would otherwise add up from frame to frame. The node itself
  // then shows p, the position stored the frame before, with the tilt.
  m_walk.m_BeforePos = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition(Vec3(p.x, p.y, p.z + tilt));
}

void CampChibiChara::OnWalkEnd() {
  if (chibiChara) chibiChara->ResetParameters_Trigger(LOOP_END);
  m_IsLoopEndWait = m_IsWalkEndWait = false;
  if (m_IsAppeal) return ActAppeal(false, {});
  // Puts the figure exactly on the centre with its depth; the idle motion does not place it.
  CalcZPosition(PanelPosition(m_walk.targetCell));
  m_walk.m_BeforePos = GetTransform().LocalPosition();
  PlayAnimation(MTN_IDLE);
}

// Voices and appeals.

void CampChibiChara::PlayVoice(int condition, int index, Action<> end) {
  if (m_camera.setVoiceVolume) m_camera.setVoiceVolume(*this);
  m_Voice->Play(condition, index, std::move(end));
}

// A stored end action blocks a further appeal, because ActAppeal would overwrite it and the first
// caller's action would be lost.
bool CampChibiChara::IsAppealEnable() const {
  return !m_AppealEndAction && (nowState == ACT_IDLE || nowState == ACT_WALK) && !m_IsLoopEndWait && !m_IsWalkEndWait;
}

// Speaks a line if CheckVoice finds one for the condition, 1 when forced and 2 otherwise. The
// voice's end, not the motion's, leads to AppealEnd.
void CampChibiChara::ActAppeal(bool force, Action<> endAction) {
  const int condition = force ? 1 : 2;
  int index = 0, faceType = 0;
  if (CheckVoice(condition, index, faceType)) {
    m_AppealEndAction = std::move(endAction);
    SetCharaState(ACT_APPEAL);
    SetCharaDist(CHARA_FRONT);
    PlayState(faceType == 1 ? "APPEAL_01" : "APPEAL_02");
    m_Voice->SetIsTalking(true);
    PlayVoice(condition, index, Bind(this, [this, force] { AppealEnd(force); }));
    return;
  }
  m_IsWalkEndWait = m_IsAppeal = m_IsLoopEndWait = false;
  if (force) {
    // The tap found no line: the figure goes on with what the tap interrupted.
    if (nowState == ACT_WALK) {
      // Makes PlayAnimation begin the walk anew; with a speed left it would look for a turn, and
      // an unchanged direction plays nothing.
      m_walk.fWalkSpeed = 0;
      PlayAnimation(MTN_WALK);
    } else {
      PlayAnimation(MTN_IDLE);
    }
    return;
  }
  CalcZPosition(PanelPosition(m_walk.targetCell));
  m_walk.m_BeforePos = GetTransform().LocalPosition();
  PlayAnimation(MTN_IDLE);
}

// A forced appeal has interrupted something, so the earlier state and direction come back and a
// walk goes on to its old target. An unforced one came at the end of a motion, so a new direction
// is drawn.
void CampChibiChara::AppealEnd(bool force) {
  if (chibiChara) chibiChara->ResetParameters_Trigger(LOOP_END);
  m_IsLoopEndWait = m_IsWalkEndWait = m_IsAppeal = false;
  if (force) {
    if (beforeState == ACT_WALK) {
      SetCharaState(ACT_WALK);
      SetCharaDist(m_walk.beforeCharaDist);
      m_walk.fWalkSpeed = 0;
      PlayAnimation(MTN_WALK);
    } else {
      PlayAnimation(MTN_IDLE);
    }
  } else {
    const std::array<Vec2, 4> dirs = m_grid.openDirections(m_walk.nowCell);
    const std::vector<int> candidates = TurnCheck(dirs, false);
    if (candidates.empty()) {
      CalcZPosition(PanelPosition(m_walk.targetCell));
      m_walk.m_BeforePos = GetTransform().LocalPosition();
      PlayAnimation(MTN_IDLE);
    } else {
      SetCharaState(ACT_WALK);
      m_walk.fWalkSpeed = 0;
      StartWalkTowards(candidates, dirs);
      m_walk.m_BeforePos = GetTransform().LocalPosition();
    }
  }
  // The member is emptied before the call, so the action can start another appeal without its own
  // end action being lost.
  if (const Action<> action = std::exchange(m_AppealEndAction, nullptr)) action();
}

void CampChibiChara::ActGiftReaction(Action<> then) {
  SetCharaState(ACT_REACTION);
  SetCharaDist(CHARA_FRONT);
  // With a speed of 0 the walk resumed below begins with its start motion.
  m_walk.fWalkSpeed = 0;
  PlayState("GIFT_REACTION_01", false, Bind(this, [this, then = std::move(then)] {
              m_IsLoopEndWait = m_IsWalkEndWait = false;
              if (beforeState == ACT_WALK) {
                SetCharaState(ACT_WALK);
                SetCharaDist(m_walk.beforeCharaDist);
                PlayAnimation(MTN_WALK);
              } else {
                PlayAnimation(MTN_IDLE);
              }
              if (then) then();
            }));
}

// Carried by the player.

int CampChibiChara::ActPickupStart() {
  SetCharaState(ACT_PICKUP);
  SetCharaDist(CHARA_FRONT);
  MarkCell(m_walk.beforeCell, false);
  MarkCell(m_walk.nowCell, false);
  MarkCell(m_walk.targetCell, false);
  if (chibiChara) {
    // Removes the callbacks of the interrupted motion, so that they cannot send a carried figure
    // walking or idling. This has to happen before the pickup motion sets its own.
    chibiChara->SetActionStartFunc({});
    chibiChara->SetActionEndFunc({});
  }
  // The pattern is chosen first because PlayAnimation reads it to pick the motion.
  const int pose = m_patterns.ChoosePickup();
  PlayAnimation(MTN_PICKUP_START);
  return pose;
}

// Sets the figure down on cell (x, y) and holds it at once, before the landing motion has played.
// The idle follows when that motion ends.
void CampChibiChara::ActPickupEnd(int x, int y) {
  SetCharaState(ACT_PICKUP_END);
  SetCharaDist(CHARA_FRONT);
  m_walk.nowCell = m_walk.targetCell = Vec2(x, y);
  MarkCell(m_walk.nowCell, true);
  const Vec3 at = PanelPosition(m_walk.nowCell);
  GetTransform().SetLocalPosition(Vec3(at.x, at.y, 0));
  CalcZPosition(GetTransform().LocalPosition());
  PlayAnimation(MTN_PICKUP_END, Bind(this, [this] {
                  m_IsLoopEndWait = m_IsWalkEndWait = false;
                  m_walk.m_BeforePos = GetTransform().LocalPosition();
                  PlayAnimation(MTN_IDLE);
                  // Replaces the 1 to 5 seconds that the idle motion has just set, so it must come
                  // after it.
                  m_ActChangeInterval = Random::Range(0.5f, 2.0f);
                }));
}

// Clean-ups.

void CampChibiChara::ActionInit() {
  // Breaks off whatever the figure was doing and returns it to idle; without a grid nothing more
  // happens. The flags go first, or the idle would be refused.
  m_IsLoopEndWait = m_IsWalkEndWait = false;
  m_ObjectActionState = OBJ_ACT_NONE;
  m_CurrentActionCell = nullptr;
  PlayAnimation(MTN_IDLE);
  if (!m_grid) return;
  // The cell may have become blocked meanwhile; the figure then moves to a new start cell instead
  // of standing in an object.
  if (m_grid.isKeptOut(m_walk.nowCell)) m_walk.nowCell = m_grid.startCell();
  m_walk.targetCell = m_walk.nowCell;
  MarkCell(m_walk.targetCell, true);
  const Vec3 at = PanelPosition(m_walk.nowCell);
  GetTransform().SetLocalPosition(Vec3(at.x, at.y, 0));
  CalcZPosition(GetTransform().LocalPosition());
  m_walk.m_BeforePos = GetTransform().LocalPosition();
}

// Frees the cells and nothing else: state and motion stay as they are.
void CampChibiChara::ActionAbort() { ReleaseCells(); }

void CampChibiChara::ResetCellState() { ReleaseCells(); }

void CampChibiChara::Escape2NearestPanel() { StandNear(PanelPosition(m_walk.nowCell)); }

void CampChibiChara::StandNear(Vec3 point) {
  // Frees its own cells before the search, so the cell under the figure counts as available and
  // may be chosen again.
  ResetCellState();
  const Ref<GameObject> panel = m_grid.nearestPanel(point, true);
  const Vec2 cell = panel ? CampFieldManager::ConvertCellID(panel->Name()) : m_grid.startCell();
  if (chibiChara) chibiChara->ResetParameters_Trigger(LOOP_END);
  m_IsLoopEndWait = m_IsWalkEndWait = false;
  PlayAnimation(MTN_IDLE);
  // Set after the idle motion, which resets the target to the old nowCell.
  m_walk.nowCell = m_walk.targetCell = cell;
  MarkCell(m_walk.nowCell, true);
  const Vec3 at = PanelPosition(m_walk.nowCell);
  GetTransform().SetLocalPosition(Vec3(at.x, at.y, 0));
  CalcZPosition(GetTransform().LocalPosition());
  m_walk.m_BeforePos = GetTransform().LocalPosition();
}

Ref<GameObject> CampChibiChara::GetAttachParent(const std::string& name) const {
  return chibiChara ? chibiChara->GetParentTransform(name) : nullptr;
}

std::string CampChibiChara::CharaKey() const {
  // Code 7 gives chara_0007. FindActionCell uses this key to ask a cell for its action.
  return fmt::format("chara_{:04}", chibiChara ? chibiChara->ChibiCharaCode() : 0);
}

// A figure's use of objects through their action cells.

CampObjectActionCell::User CampChibiChara::CellUser(const Ref<CampObject>& object) {
  // The functions below can be called long after this one returns, so they hold a reference to the
  // figure and those that return a value test it, with a harmless result if it is gone.
  const Ref<CampChibiChara> figure(this);
  CampObjectActionCell::User user{.object = GetObject(), .body = chibiChara};
  user.turnTowards = [figure](Vec3 offset) {
    // Spelled out as a string so that both returns have one type, which the lambda's deduced
    // return type needs.
    if (!figure) return std::string();
    figure->SetCharaDist(CampObjectActionCell::DistOfOffset(offset));
    return fmt::format("WALK_0001_{}_START", figure->GetDistTag());
  };
  user.timeTo = [figure](Vec3 offset) { return figure ? figure->GetTimeRequired2Dist(offset) : 0.0f; };
  user.clipOf = [figure](const std::string& state) { return figure ? figure->GetClipName2State(state) : state; };
  user.lend = Bind(figure, [figure, object](const std::string& clip, int pattern) {
    if (object) object->StartChibiCharaAction(figure, clip, pattern);
  });
  user.takeBack = Bind(figure, [figure, object] {
    if (object) object->EndChibiCharaAction(figure);
  });
  user.breakOff = Bind(figure, &CampChibiChara::ActionInit);
  return user;
}

Ref<CampObjectActionCell> CampChibiChara::FindActionCell() const {
  if (!m_grid || m_walk.nowCell.x < 0 || m_walk.nowCell.y < 0) return nullptr;
  const Ref<CampCell> cell = m_grid.actionCells(m_walk.nowCell);
  return cell ? cell->GetActionCellData(CharaKey()) : nullptr;
}

// Stops the figure on its cell and readies the action; the next ActionUpdate starts it. From here
// until the action ends the interval stands still.
void CampChibiChara::ActObjectActionStandby() {
  m_walk.m_BeforePos = GetTransform().LocalPosition();
  m_walk.beforeCell = Vec2(-1, -1);
  m_walk.targetCell = m_walk.nowCell;
  SetCharaState(ACT_ACTION);
  SetCharaDist(CHARA_FRONT);
  if (m_CurrentActionCell) m_CurrentActionCell->StandbyAction(chibiChara);
  m_ObjectActionState = OBJ_ACT_EXEC;
}

void CampChibiChara::ActObjectAction() {
  // Passes once per use: after the start the state is OBJ_ACT_END_WAIT.
  if (m_ObjectActionState != OBJ_ACT_EXEC) return;
  const Ref<CampObjectActionCell> cell = m_CurrentActionCell;
  // The object was taken into the hand between the standby and now: the figure simply idles on.
  if (!cell || !cell->Controller()) return ActionInit();
  m_walk.fWalkSpeed = WALK_SPEED;
  Vec3 at = GetTransform().LocalPosition();
  const Ref<CampObject> object = GetUseOject();
  if (object && object->IsPositionAdjust()) {
    // Such an object sets the depth through the parent of its action cells. For others it comes
    // from the panel nearest to where the action moves the figure, held or not; without a panel
    // the last weight stays.
    if (const Ref<GameObject> cells = object->GetActionCellParent()) at.z = cells->GetTransform().LocalPosition().z;
  } else if (m_grid) {
    const Vec2 offset = cell->MoveOffset();
    const Ref<GameObject> panel =
        m_grid.nearestPanel(GetTransform().WorldPosition() + Vec3(offset.x, offset.y, 0), false);
    if (panel) m_CurrentWeight = m_grid.weight(CampFieldManager::ConvertCellID(panel->Name()));
    at.z = CAMP_Z_LIMIT + 10 * static_cast<float>(m_CurrentWeight);
  }
  GetTransform().SetLocalPosition(at);
  if (object) object->EndChibiCharaAction(Ref<CampChibiChara>(this));
  cell->StartAction(CellUser(object), Bind(this, &CampChibiChara::OnObjectActionFinished));
  m_ObjectActionState = OBJ_ACT_END_WAIT;
}

void CampChibiChara::OnObjectActionFinished() {
  m_IsLoopEndWait = m_IsWalkEndWait = false;
  // Set before the cell is forgotten below, and before the figure looks for an action cell again.
  if (m_CurrentActionCell) m_CurrentActionCell->SetCoolDownTime(OBJECT_COOL_DOWN);
  m_ObjectActionState = OBJ_ACT_NONE;
  m_CurrentActionCell = nullptr;
  if (!m_grid) return;
  const std::array<Vec2, 4> dirs = m_grid.openDirections(m_walk.nowCell);
  const std::vector<int> candidates = TurnCheck(dirs, false);
  // Returns the figure to its cell's centre and depth, which the action may have changed.
  CalcZPosition(PanelPosition(m_walk.nowCell));
  if (candidates.empty()) {
    m_walk.m_BeforePos = GetTransform().LocalPosition();
    PlayAnimation(MTN_IDLE);
  } else {
    SetCharaState(ACT_WALK);
    // ActObjectAction has left the walking speed set; 0 makes the walk begin with its start
    // motion.
    m_walk.fWalkSpeed = 0;
    m_walk.m_BeforePos = GetTransform().LocalPosition();
    StartWalkTowards(candidates, dirs);
  }
}

void CampChibiChara::ResetObjectState() {
  m_ObjectActionState = OBJ_ACT_NONE;
  // Looked up before the cell is cleared, because GetUseOject finds the object through that cell.
  const Ref<CampObject> object = GetUseOject();
  m_CurrentActionCell = nullptr;
  if (object) object->ResetState();
}

Ref<CampObject> CampChibiChara::GetUseOject() const {
  return m_CurrentActionCell && m_grid.objectOf ? m_grid.objectOf(m_CurrentActionCell) : nullptr;
}

}  // namespace tunora
