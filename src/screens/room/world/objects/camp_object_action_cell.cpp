/*
 * Carries a figure through one use of a piece of furniture: stepping aside, playing the object's
 * motion and stepping back. CampCell draws one of its registered cells by weight, counting just
 * those that pass IsEnableActionCell. StandbyAction then loads the figure's clips, and StartAction
 * hands the figure and a callback to the controller. From there OnUpdate drives the controller
 * once a frame, and the shared step objects carry the progress, since tweens and animation
 * callbacks raise flags on them that a later frame reads. The step list is used again for the next
 * figure, so each step has to be back in its start phase when a use begins.
 */
#include "screens/room/world/objects/camp_object_action_cell.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/format/format.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "records/room/room_action_master_dto.h"
#include "screens/room/world/figures/camp_chibi_chara.h"

namespace tunora {
namespace {

using Controller = CampObjectActionCell::ActionCellController;
using Order = CampObjectActionCell::ActionOrder;

// The fixed states under which every object action plays, and their clip slots.
constexpr char OBJECT_ACTION_STATE[] = "OBJ_ACT_0001_";
// The start, loop and end clips go into this slot and the two after it: 63, 64 and 65.
constexpr int OBJECT_ACTION_START_SLOT = 63;
constexpr char IDLE_START[] = "IDLE_0001_START";

}  // namespace

DESCRIBE(CampObjectActionCell) {}
DESCRIBE(CampCell) {}

// ---- The steps of one use

Controller::ActionCellController(ClipsOf clipsOf, std::string motionState, Ref<Object> owner)
    : m_ClipsOf(std::move(clipsOf)), m_Owner(std::move(owner)), m_MotionState(std::move(motionState)) {}

// Advances by at most one step a call. The closing part runs in the same call in which the last
// step ends, and an empty list closes on its first call because step 0 already equals its size.
void Controller::ActionUpdate() {
  if (!m_ActionOrderList.empty() && m_ActionOrderStep < static_cast<int>(m_ActionOrderList.size())) {
    const Shared<Order>& current = m_ActionOrderList[m_ActionOrderStep];
    const size_t following = static_cast<size_t>(m_ActionOrderStep) + 1;
    Order* next = following < m_ActionOrderList.size() ? m_ActionOrderList[following].Get() : nullptr;
    if (OrderUpdate(current, next)) ++m_ActionOrderStep;
  }
  if (m_ActionOrderStep != static_cast<int>(m_ActionOrderList.size())) return;
  // The controller is made idle before the callback runs, so the callback finds IsActive false,
  // the step index at 0 and no user.
  m_ActionOrderStep = 0;
  m_IsActive = false;
  m_User = {};
  if (const Action<> callback = std::exchange(m_Callback, nullptr)) {
    callback();
    // A use started from the callback waits for its own start.
    m_Callback = nullptr;
  }
}

// A step takes at least two calls: the start phase sets things going and returns false, and the
// wait phase returns true once the end flag is up. Without a user nothing advances.
bool Controller::OrderUpdate(const Shared<Order>& order, Order* next) {
  Order& current = *order;
  using enum Order::ActionType;
  if (!m_User.object) return false;
  const Ref<ChibiCharaBase> body = m_User.body;
  switch (current.Type()) {
    case ACTION_OFFSET_MOVE: {
      const std::string walk = m_User.turnTowards(current.Offset());
      if (body) body->PlayAnimation(walk);
      StartMove(current.Offset(), order, false);
      // The flag is still true from construction or from the last use, so it must be lowered
      // before the wait phase reads it.
      current.SetIsMoveEnd(false);
      current.SetType(ACTION_OFFSET_MOVE_WAIT);
      return false;
    }
    case ACTION_OFFSET_MOVE_WAIT:
      if (!FollowRouter(current.IsMoveEnd())) return false;
      current.SetType(ACTION_OFFSET_MOVE);
      return true;
    case ACTION_CHARACTER_MOTION: {
      const std::string clipName = m_User.clipOf(m_BaseMotionState);
      if (m_User.lend) m_User.lend(clipName, current.ActionOrderPattern());
      // The next step's offset is looked up now because the motion's end callback has to turn the
      // figure for the way back.
      const Vec3 back = next && next->Type() == ACTION_OFFSET_RETURN ? next->Offset() : Vec3(0);
      const bool walksBack = next && next->Type() == ACTION_OFFSET_RETURN;
      const Ref<Object> owner = m_Owner;
      // Lowered before the motion is played: if the end callback came during PlayAnimation,
      // lowering the flag afterwards would wipe out its signal and the step would wait forever.
      current.SetIsActionEnd(false);
      current.SetType(ACTION_CHARACTER_MOTION_WAIT);
      // With no body there is no motion to wait for, so the step ends on the next update.
      if (!body) {
        current.SetIsActionEnd(true);
        return false;
      }
      // The callback holds its own copy of the user and a share of the step, so it does not depend
      // on m_User, which may be empty or hold another figure by then.
      body->PlayAnimation(m_BaseMotionState, 0, false, Bind(owner, [order, user = m_User, walksBack, back] {
                            if (user.object && user.takeBack) user.takeBack();
                            if (user.object && user.body) {
                              if (walksBack) {
                                const std::string walk = user.turnTowards(back);
                                user.body->PlayAnimation(walk);
                              } else {
                                user.body->PlayAnimation(IDLE_START);
                              }
                            }
                            order->SetIsActionEnd(true);
                          }));
      return false;
    }
    case ACTION_CHARACTER_MOTION_WAIT:
      if (!current.IsActionEnd()) return false;
      current.SetType(ACTION_CHARACTER_MOTION);
      return true;
    // No walk is started here: when this step directly follows the motion, the motion's end
    // callback has already turned the figure and set it walking.
    case ACTION_OFFSET_RETURN:
      StartMove(current.Offset(), order, true);
      current.SetIsReturnEnd(false);
      current.SetType(ACTION_OFFSET_RETURN_WAIT);
      return false;
    case ACTION_OFFSET_RETURN_WAIT:
      if (!FollowRouter(current.IsReturnEnd())) return false;
      current.SetType(ACTION_OFFSET_RETURN);
      return true;
    case ACTION_NONE:
    default: return false;
  }
}

// The tween moves m_RouterPosition, not the figure; FollowRouter copies it over each frame. Its
// functions capture this controller, so it must not outlive it, and the destructor kills it. An
// infinite or NaN duration becomes 0.
void Controller::StartMove(Vec3 offset, const Shared<Order>& order, bool returning) {
  const Vec3 from = m_User.object->GetTransform().LocalPosition();
  const Vec3 target = from + offset;
  const float duration = m_User.timeTo(offset);
  m_HasRouter = true;
  m_RouterPosition = from;
  m_MoveTweener.Kill();
  const Shared<Order> ended = order;
  m_MoveTweener = Tweens::To(
                      m_Owner, [this] { return m_RouterPosition; }, [this](Vec3 at) { m_RouterPosition = at; }, target,
                      std::isfinite(duration) ? duration : 0)
                      .SetEase(Ease::Linear)
                      .OnComplete([this, ended, returning] {
                        if (returning) {
                          ended->SetIsReturnEnd(true);
                        } else {
                          ended->SetIsMoveEnd(true);
                        }
                        m_MoveTweener = {};
                      });
}

// Copies x and y but keeps the figure's own z, so a depth set elsewhere survives the walk. The
// copy comes before the router is dropped, so the figure still takes the final position on the
// frame the move ends.
bool Controller::FollowRouter(bool ended) {
  if (m_HasRouter) {
    Vec3 at = m_User.object->GetTransform().LocalPosition();
    at.x = m_RouterPosition.x;
    at.y = m_RouterPosition.y;
    m_User.object->GetTransform().SetLocalPosition(at);
  }
  if (ended) m_HasRouter = false;
  return ended;
}

// Clips come as three per body part, in the order start, loop, end: part 1 takes entries 3, 4 and
// 5. Entries beyond the end of the list count as null. A character code of 12 gives the key
// "chara_0012". It also sets the state that the motion step will play.
void Controller::SwapObjectAnimation(const Ref<ChibiCharaBase>& baseChara) {
  if (!baseChara) return;
  const std::string key = fmt::format("chara_{:04}", baseChara->ChibiCharaCode());
  const AnimationClips clips = m_ClipsOf ? m_ClipsOf(key, m_MotionState) : AnimationClips(12);
  m_BaseMotionState =
      std::string(OBJECT_ACTION_STATE) + (m_MotionState.find("_START") != std::string::npos ? "START" : "END");
  for (int part = 0; part < ChibiCharaBase::BASE_PARTS_MAX; ++part) {
    const auto clip = [&](int n) {
      const size_t at = static_cast<size_t>(part) * 3 + n;
      return at < clips.size() ? clips[at] : nullptr;
    };
    SwitchAnimationClip(baseChara, part, clip(0), clip(1), clip(2));
  }
}

void Controller::SwitchAnimationClip(const Ref<ChibiCharaBase>& baseChara, int parts_id,
                                     const Shared<AnimationClip>& start, const Shared<AnimationClip>& loop,
                                     const Shared<AnimationClip>& end) {
  if (!baseChara || parts_id < 0 || parts_id >= ChibiCharaBase::BASE_PARTS_MAX) return;
  const auto type = static_cast<ChibiCharaBase::ChibiCharaBasePartsType>(parts_id);
  const ChibiCharaBase::Part part = baseChara->PartOf(type);
  if (!part) return;
  baseChara->SetupAnimationClip(part->GetObject(), type, OBJECT_ACTION_START_SLOT, start);
  baseChara->SetupAnimationClip(part->GetObject(), type, OBJECT_ACTION_START_SLOT + 1, loop);
  baseChara->SetupAnimationClip(part->GetObject(), type, OBJECT_ACTION_START_SLOT + 2, end);
}

// Emptying m_User halts the steps where they are; the controller stays active until Reset.
void Controller::ReleaseUser() {
  if (!m_User.object) return;
  if (m_User.takeBack) m_User.takeBack();
  m_User = {};
}

// The user is moved out first, so a breakOff that calls back into the controller finds none.
// Unlike ReleaseUser, this does not call takeBack itself.
void Controller::BreakOffUser() {
  const User user = std::exchange(m_User, {});
  if (user.object && user.breakOff) user.breakOff();
}

// Leaves the user and the callback in place; the next StartAction replaces both.
void Controller::Reset() {
  using enum Order::ActionType;
  m_ActionOrderStep = 0;
  m_IsActive = false;
  m_MoveTweener.Kill();
  m_MoveTweener = {};
  m_HasRouter = false;
  // A step left in its wait phase would stall the next use, since the killed tween can no longer
  // raise its end flag.
  for (const Shared<Order>& order : m_ActionOrderList) {
    switch (order->Type()) {
      case ACTION_OFFSET_MOVE_WAIT: order->SetType(ACTION_OFFSET_MOVE); break;
      case ACTION_CHARACTER_MOTION_WAIT: order->SetType(ACTION_CHARACTER_MOTION); break;
      case ACTION_OFFSET_RETURN_WAIT: order->SetType(ACTION_OFFSET_RETURN); break;
      default: break;
    }
  }
}

// ---- The cell

int CampObjectActionCell::DistOfOffset(Vec3 offset) {
  // An offset of (-64, 32) gives CHARA_RIGHT. CHARA_BACK covers both signs positive and also any
  // offset with a zero in x or y.
  if (offset.x < 0 && offset.y > 0) return CampChibiChara::CHARA_RIGHT;
  if (offset.x < 0 && offset.y < 0) return CampChibiChara::CHARA_FRONT;
  if (offset.x > 0 && offset.y < 0) return CampChibiChara::CHARA_LEFT;
  return CampChibiChara::CHARA_BACK;
}

// Cell offset (2, 1) gives 2 · (-64, 32) + (64, 32) = (-64, 96).
Vec3 CampObjectActionCell::CellPositionOf(Vec2 cellOffset) {
  return cellOffset.x * Vec3(-64, 32, 0) + cellOffset.y * Vec3(64, 32, 0);
}

// Without a master record a new cell keeps weight 0, so CampCell never draws it.
void CampObjectActionCell::Initialize(MotionActive motionActive, Usable usable, int pattern,
                                      const Shared<RoomActionCellMasterDTO>& actionCellMaster) {
  m_motionActive = std::move(motionActive);
  m_usable = std::move(usable);
  m_ActionCellMaster = actionCellMaster;
  if (actionCellMaster) {
    m_Weight = actionCellMaster->Weight();
    m_BaseActionCode = actionCellMaster->RoomActionMasterCode();
    m_CellOffset = actionCellMaster->Position();
    m_MoveOffset = actionCellMaster->Offset();
    m_PositioningOffset = actionCellMaster->ZOffset();
  }
  m_MotionPattern = pattern;
  GetTransform().SetLocalPosition(CellPositionOf(m_CellOffset));
}

// The motion state name is copied into the controller here, so SetMotionStateName must come first.
// Calling this again replaces the controller along with any use in progress.
void CampObjectActionCell::SetupOrders(ClipsOf clipsOf, int stateIndex, std::vector<Shared<ActionOrder>> orders) {
  m_AnimationControllerStateIndex = stateIndex;
  m_Controller = std::make_unique<ActionCellController>(std::move(clipsOf), m_MotionStateName, Ref<Object>(this));
  for (Shared<ActionOrder>& order : orders) m_Controller->AddActionOrder(std::move(order));
}

void CampObjectActionCell::ResetController() {
  if (m_Controller) m_Controller->Reset();
}

// A cell whose orders or conditions have not been set up counts as not usable, as does one that is
// cooling down or occupied.
bool CampObjectActionCell::IsEnableActionCell(const std::string& charaCode) const {
  if (!m_Controller || !m_usable || !m_usable()) return false;
  if (!m_motionActive || !m_motionActive(charaCode, m_MotionStateName)) return false;
  if (m_CoolDown > 0) return false;
  return !m_Controller->IsActive();
}

void CampObjectActionCell::StandbyAction(const Ref<ChibiCharaBase>& chibiBase) {
  if (m_Controller) m_Controller->SwapObjectAnimation(chibiBase);
}

// Does not check whether the cell is free or rewind the steps; it relies on the last use having
// finished or been reset. The first step runs on a later update.
void CampObjectActionCell::StartAction(User user, Action<> callback) {
  if (!m_Controller) return;
  m_Controller->SetIsActive(true);
  m_Controller->SetUser(std::move(user));
  m_Controller->SetCallback(std::move(callback));
}

// Cell offset (2, 0) gives c = -3 and so (-192, 96), three steps along the same axis direction
// that CellPositionOf uses.
void CampObjectActionCell::ViewerSetting() {
  float x = 0, y = 0;
  if (const int n = std::abs(static_cast<int>(m_CellOffset.x)); n >= 1) {
    const float c = static_cast<float>(2 * n - 1) * (m_CellOffset.x > 0 ? -1.0f : 1.0f);
    y -= 32 * c;
    x += 64 * c;
  }
  if (const int m = std::abs(static_cast<int>(m_CellOffset.y)); m >= 1) {
    const float c = static_cast<float>(2 * m - 1) * (m_CellOffset.y < 0 ? -1.0f : 1.0f);
    y += 32 * c;
    x += 64 * c;
  }
  GetTransform().SetLocalPosition(Vec3(x, y, 0));
}

void CampObjectActionCell::StartViewerAction(User user, Action<> callback) {
  if (!m_Controller) return;
  m_Controller->SetBaseMotionState(m_Controller->MotionState());
  // Kept before the user is moved into the controller, because the depth is set afterwards. The
  // steps change only x and y, so that depth holds throughout the use.
  const Ref<GameObject> figure = user.object;
  StartAction(std::move(user), std::move(callback));
  if (figure) {
    Vec3 at = figure->GetTransform().LocalPosition();
    at.z = m_PositioningOffset;
    figure->GetTransform().SetLocalPosition(at);
  }
}

void CampObjectActionCell::OnUpdate() {
  if (m_Controller && m_Controller->IsActive()) m_Controller->ActionUpdate();
  // May end slightly below 0, which IsEnableActionCell treats as run out.
  if (m_CoolDown > 0) m_CoolDown -= Time::Delta();
}

// ---- The grid's cell

void CampCell::RemoveActionCellData(const Ref<CampObjectActionCell>& actionData) {
  // Removes only the first match; a cell that is not registered is ignored.
  if (const auto found = std::ranges::find(m_ActionCells, actionData); found != m_ActionCells.end())
    m_ActionCells.erase(found);
}

Ref<CampObjectActionCell> CampCell::GetActionCellData(const std::string& charaCode) const {
  std::vector<int> weights;
  weights.reserve(m_ActionCells.size());
  // Unusable cells get weight 0 instead of being left out, so that the drawn index still fits
  // m_ActionCells.
  for (const Ref<CampObjectActionCell>& cell : m_ActionCells)
    weights.push_back(cell && cell->IsEnableActionCell(charaCode) ? cell->ActionCellWeight() : 0);
  const int chosen = CalcWeight(weights);
  return chosen < 0 ? nullptr : m_ActionCells[chosen];
}

// With weights {2, 0, 3}, draws 1 and 2 give index 0 and draws 3 to 5 give index 2. A draw of 4
// becomes 2 after the first entry, passes the zero and is met by the 3. If all are 0, a is 1 and
// no entry reaches it.
int CampCell::CalcWeight(const std::vector<int>& weights) {
  int sum = 0;
  for (const int weight : weights) sum += weight;
  int a = sum < 1 ? 1 : Random::Range(1, sum + 1);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] >= a) return static_cast<int>(i);
    a -= weights[i];
  }
  return -1;
}

}  // namespace tunora
