/*
 * Walks a figure along the checkpoints of an event room and plays object actions; a manager builds
 * the room and the figure. The room has to exist before the manager collects clip names, since
 * each object's names are handed to it, and before the figure is requested and passed in.
 * StartRoom reads the path, OnStartMove starts the walk, and OnUpdate moves the figure. A
 * checkpoint can run its event; an object action stops the walk and its end callback resumes it.
 * Walk and actions share m_IsMoving, m_PathIndex and the current and future points.
 */
#include "screens/events/event_room/event_room.h"

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/format/format.h"
#include "engine/platform/screen.h"
#include "records/room/room_action_master_dto.h"
#include "scenes/view/asset_answer.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/objects/camp_object.h"

namespace tunora {
namespace {

// Fills the place of a missing clip; SetAnimationNames takes it as the mark of a one-shot object.
constexpr char NONE_CLIP[] = "none";
/// A room action's motion code where it has none.
constexpr char NO_MOTION[] = "non";
/// Of a width over a height.
constexpr float ASPECT_TOLERANCE = 0.01f;  // of width over height

// Does not overshoot: from 0 toward 10 a step of 3 gives 3, while from 8 it gives 10. Equal points
// return before the division by the length.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const Vec3 way = to - from;
  const float length = glm::length(way);
  return length <= maxStep || length == 0 ? to : from + way / length * maxStep;
}

}  // namespace

// ---- Parts of the template

DESCRIBE(PanelPosition) { FIELDS(m_MoveSpeed); }

DESCRIBE(CheckpointEvent) { FIELDS(m_Event); }

void ObjectInfo::SetAnimationNames(std::vector<std::string> names) {
  // One such name is enough. The flag is not cleared here, so later names without it leave the
  // object one-shot.
  if (std::ranges::count(names, NONE_CLIP) > 0) m_IsOneShot = true;
  m_AnimationNames = std::move(names);
}

// ---- The room

DESCRIBE(BaseEventRoom) {
  REQUIRED_FIELDS(m_CharaParent, m_MovePaths, m_LoadAnimationDataName, m_ChibiCharaShadow);
  FIELDS(m_ChangeConditionValue, m_BaseActionCodes, m_ObjectInfos, m_ObjectMotionIds, m_AspectStartIndexes);
}

void BaseEventRoom::SetChibiCharaBase(const Ref<ChibiCharaBase>& figure) {
  m_ChibiChara = figure->Owner().AddComponent<CampChibiChara>();
  m_ChibiChara->SetChibiCharaBaseData(figure);
  figure->Owner().SetActive(true);
  figure->Owner().SetParent(m_CharaParent);
  if (const Ref<GameObject> kage = figure->GetParentTransform(SHADOW_PARENT)) {
    const Ref<GameObject> shadow = m_ChibiCharaShadow->Clone(kage);
    shadow->SetActive(true);
    Transform& transform = shadow->GetTransform();
    const Vec3 scale = transform.LocalScale();
    // Fits the shadow to the figure: a template scale of 2 becomes 1.86 for small and 2.1 for
    // large; other heights keep it.
    if (figure->CharaHeight() == ChibiCharaBase::SIZE_SMALL)
      transform.SetLocalScale({scale.x * 0.93f, scale.y * 0.93f, 1});
    if (figure->CharaHeight() == ChibiCharaBase::SIZE_LARGE)
      transform.SetLocalScale({scale.x * 1.05f, scale.y * 1.05f, 1});
  }
  // The idle state is started once, here or in OnEnable, whichever first finds both a figure and
  // an enabled room.
  if (IsActiveAndEnabled() && !m_HasIdled) {
    m_HasIdled = true;
    ChibiCharaPlayAnimation(IDLE_STATE, 0, false, {});
  }
}

void BaseEventRoom::OnEnable() {
  Super::OnEnable();
  if (m_ChibiChara && !m_HasIdled) {
    m_HasIdled = true;
    ChibiCharaPlayAnimation(IDLE_STATE, 0, false, {});
  }
}

void BaseEventRoom::StartRoom() {
  m_CharaPos = m_ChibiChara ? m_ChibiChara->GetObject() : nullptr;
  m_Checkpoints.clear();
  for (const Ref<GameObject>& child : m_MovePaths->Children()) {
    const auto panel = child->GetComponent<PanelPosition>();
    // The speed belongs to the leg that begins at this checkpoint; without a PanelPosition it is
    // 0.
    m_Checkpoints.push_back({child->GetTransform().LocalPosition(), child->GetComponent<CheckpointEvent>(),
                             panel ? panel->MoveSpeed() : 0});
  }
  if (m_AspectStartIndexes.empty()) {
    m_StartPathIndex = 0;
  } else {
    const Vec2 size = Screen::Size();
    // Height over width: a screen 1080 wide and 1920 high gives about 1.778 and matches an entry
    // of 1.78. The first match wins; with none, m_StartPathIndex keeps its value.
    const float aspect = size.y / size.x;
    for (const AspectStartIndex& entry : m_AspectStartIndexes) {
      if (entry.m_BaseAspect - ASPECT_TOLERANCE < aspect && aspect < entry.m_BaseAspect + ASPECT_TOLERANCE) {
        m_StartPathIndex = entry.m_StartPathIndex;
        break;
      }
    }
  }
  if (m_CharaPos && !m_Checkpoints.empty())
    m_CharaPos->GetTransform().SetLocalPosition(m_Checkpoints[m_StartPathIndex].m_Pos);
  m_PathIndex = 0;
  m_IsMoving = false;
  m_CurrentDirection = Direction::NONE;
  MirrorObjects();
  StartInit();
}

void BaseEventRoom::MirrorObjects() {
  for (const ObjectInfo& info : m_ObjectInfos) {
    if (!info.m_CampObject) continue;
    const auto children = info.m_CampObject->Owner().Children();
    const auto named = [&](std::string_view name) {
      const auto found = std::ranges::find_if(children, [&](const auto& child) { return child->Name() == name; });
      return found == children.end() ? Ref<GameObject>() : *found;
    };
    using Rotate = CampObject::RotatePattern;
    // An object with an "LR" child shows its turn by that child's mirrored x scale, one with "L"
    // and "R" by whether "L" is active. Objects with neither keep their state.
    if (const auto lr = named("LR")) {
      info.m_CampObject->SetRotateState(lr->GetTransform().LocalScale().x <= 0 ? Rotate::ROTATE_90 : Rotate::ROTATE_0);
    } else if (const auto left = named("L"); left && named("R")) {
      info.m_CampObject->SetRotateState(left->IsActiveSelf() ? Rotate::ROTATE_0 : Rotate::ROTATE_90);
    }
  }
}

void BaseEventRoom::OnStartMove() {
  // The walk needs a figure and a checkpoint after the start, because the first leg reads both
  // ends.
  if (!m_CharaPos || m_StartPathIndex + 1 > LastIndex()) return;
  m_PathIndex = m_StartPathIndex;
  m_CurrentPoint = m_Checkpoints[m_PathIndex];
  m_FuturePoint = m_Checkpoints[m_PathIndex + 1];
  m_CharaPos->GetTransform().SetLocalPosition(m_CurrentPoint.m_Pos);
  CheckMoveDirection();
  m_IsMoving = true;
}

void BaseEventRoom::OnUpdate() {
  Super::OnUpdate();
  if (m_IsMoving) Walk();
}

void BaseEventRoom::Walk() {
  Transform& transform = m_CharaPos->GetTransform();
  const Vec3 position =
      MoveTowards(transform.LocalPosition(), m_FuturePoint.m_Pos, m_CurrentPoint.m_MoveSpeed * Time::Delta());
  transform.SetLocalPosition(position);
  // Closer than m_ChangeConditionValue counts as arrived; the figure is then put exactly on the
  // point, so the next leg starts there.
  if (glm::distance(position, m_FuturePoint.m_Pos) >= m_ChangeConditionValue) return;
  transform.SetLocalPosition(m_FuturePoint.m_Pos);
  ++m_PathIndex;
  m_CurrentPoint = m_FuturePoint;
  const Ref<CheckpointEvent> reached = m_CurrentPoint.m_CheckPoint;
  if (m_PathIndex == LastIndex()) {
    m_IsMoving = false;
    // No idle state is played here when an event takes over; the end of an object action plays it
    // at the last point.
    if (reached) return reached->Execute();
    m_CurrentDirection = Direction::NONE;
    return ChibiCharaPlayAnimation(IDLE_STATE, 0, false, {});
  }
  // The next leg is set before the event runs, because the end of an object action turns the
  // figure by these two points.
  m_FuturePoint = m_Checkpoints[m_PathIndex + 1];
  if (reached) return reached->Execute();
  CheckMoveDirection();
}

void BaseEventRoom::CheckMoveDirection() {
  // Runs from the target back to the start, so positive x means walking left. From (100, 50) to
  // (40, 20) it is (60, 30), which gives FORWARD_LEFT.
  const Vec3 way = m_CurrentPoint.m_Pos - m_FuturePoint.m_Pos;
  m_Direction = glm::length(way) > 0 ? glm::normalize(way) : Vec3{};
  // A leg without change in y keeps the present animation and direction.
  if (m_Direction.y == 0) return;
  const bool left = m_Direction.x > 0;
  const bool forward = m_Direction.y > 0;
  const Direction direction = forward ? (left ? Direction::FORWARD_LEFT : Direction::FORWARD_RIGHT)
                                      : (left ? Direction::BACKWARD_LEFT : Direction::BACKWARD_RIGHT);
  // Playing the same loop again could restart it at each checkpoint of a straight way.
  if (direction == m_CurrentDirection) return;
  m_CurrentDirection = direction;
  const char* format =
      forward ? (left ? "{0}_0001_F_L_LOOP" : "{0}_0001_F_R_LOOP") : (left ? "{0}_0001_B_L_LOOP" : "{0}_0001_B_R_LOOP");
  ChibiCharaPlayAnimation(Format(format, "WALK"), 0, false, {});
}

void BaseEventRoom::ChibiCharaPlayAnimation(const std::string& state, float startTime, bool startAction,
                                            Action<> callback) {
  if (!m_ChibiChara || !m_ChibiChara->ChibiCharaBaseData()) return;
  m_ChibiChara->ChibiCharaBaseData()->PlayAnimation(state, startTime, startAction, std::move(callback));
}

void BaseEventRoom::OnObjectAction(const Ref<CampObject>& object) {
  if (!object) return;
  const int kind = OverrideObjectAction(object->Owner().Name());
  if (kind < 0) return;
  // Walk must rest during the action; the end callback turns it on again unless the last point is
  // reached.
  m_IsMoving = false;
  const std::string state = kind == 1 ? ONE_SHOT_STATE : ACTION_START_STATE;
  ChibiCharaPlayAnimation(state, 0, false, Bind(this, [this, object] {
                            if (object) object->EndChibiCharaAction(m_ChibiChara);
                            if (m_PathIndex == LastIndex()) {
                              ChibiCharaPlayAnimation(IDLE_STATE, 0, false, {});
                            } else {
                              CheckMoveDirection();
                              m_IsMoving = true;
                            }
                            // Moved out and cleared before the call, so that a new
                            // m_ObjectActCallback set by the callback itself is not wiped.
                            Action<> callback = std::move(m_ObjectActCallback);
                            m_ObjectActCallback = {};
                            if (callback) callback();
                          }));
  object->StartChibiCharaAction(m_ChibiChara, m_ChibiChara->GetClipName2State(state), -1);
  // Forgets the walking direction, so that CheckMoveDirection plays the walk loop again after the
  // action even if the direction is the same.
  m_CurrentDirection = Direction::NONE;
}

// Puts the object's clips on the figure and returns -1 for an unknown object, 1 for a one-shot and
// 2 for the others.
int BaseEventRoom::OverrideObjectAction(const std::string& objectName) {
  const auto info = std::ranges::find_if(m_ObjectInfos, [&](const ObjectInfo& entry) {
    return entry.m_CampObject && entry.m_CampObject->Owner().Name() == objectName;
  });
  if (info == m_ObjectInfos.end()) return -1;
  const Ref<ChibiCharaBase> figure = m_ChibiChara ? m_ChibiChara->ChibiCharaBaseData() : nullptr;
  if (figure) {
    const AnimationClips clips = figure->GetAnimationClips(info->m_AnimationNames);
    for (int part = ChibiCharaBase::BASE_PARTS_HEAD; part <= ChibiCharaBase::BASE_PARTS_BODY; ++part) {
      const auto type = static_cast<ChibiCharaBase::ChibiCharaBasePartsType>(part);
      const auto body = figure->PartOf(type);
      if (!body) continue;
      for (int n = 0; n < 3; ++n) {
        // Clips lie in threes by part: a part of value 1 takes clips 3, 4 and 5. Places beyond the
        // list are skipped.
        const size_t index = static_cast<size_t>(part * 3 + n);
        if (index < clips.size())
          figure->SetupAnimationClip(body->GetObject(), type, m_ObjectMotionIds[n], clips[index]);
      }
    }
  }
  return info->m_IsOneShot ? 1 : 2;
}

std::vector<std::string> BaseEventRoom::GetObjectActCodes() const {
  std::vector<std::string> codes;
  for (const ObjectInfo& info : m_ObjectInfos) codes.push_back(info.m_ObjectActCode);
  return codes;
}

void BaseEventRoom::SetAnimationNames(const std::string& key, std::vector<std::string> names) {
  const auto info =
      std::ranges::find_if(m_ObjectInfos, [&](const ObjectInfo& entry) { return entry.m_ObjectActCode == key; });
  // The first object with this code gets the names; an unknown code changes nothing.
  if (info != m_ObjectInfos.end()) info->SetAnimationNames(std::move(names));
}

// ---- The manager

DESCRIBE(EventRoomManager) { REQUIRED_FIELDS(m_EventRoomPrefabPath, m_Mgr); }

Task EventRoomManager::CreateEventRoom() {
  const auto prefab = co_await AssetAnswer<Prefab>(*this, m_EventRoomPrefabPath);
  if (!prefab || !*prefab) co_return;
  m_EventRoom = Instantiate<BaseEventRoom>(*prefab, GetObject());
  if (m_EventRoom) co_await m_EventRoom->Prepare();
}

ChibiCharaManager::AnimationDatas EventRoomManager::GetChibiCharaAnimationData(const std::string& characterCode,
                                                                               IMasterFinder& finder) {
  ChibiCharaManager::AnimationDatas entries;
  // Looks a motion up for this character; a missing row gives "none".
  const auto detail = [&](const std::string& motionCode) -> std::string {
    const auto row = finder.FindMaster<RoomActionCharacterMasterDTO>(Format("{0}_0000_{1}", characterCode, motionCode));
    return row ? row->MotionDetail() : NONE_CLIP;
  };
  const auto add = [&](const std::vector<std::string>& names) {
    for (const std::string& name : names) entries.emplace_back(name);
  };
  for (const std::string& code : m_EventRoom->BaseActCodes()) {
    const auto action = finder.FindMaster<RoomActionMasterDTO>(code);
    if (!action) {
      // An unknown action still adds three names, so each code keeps its block of three.
      add({NONE_CLIP, NONE_CLIP, NONE_CLIP});
      continue;
    }
    add({detail(action->StartMotionCode()), detail(action->LoopMotionCode()), detail(action->EndMotionCode())});
  }
  for (const std::string& code : m_EventRoom->GetObjectActCodes()) {
    const auto action = finder.FindMaster<RoomActionMasterDTO>(code);
    std::vector<std::string> names{NONE_CLIP, NONE_CLIP, NONE_CLIP};
    // With "non" for start, loop and end the action is a one-shot: its clip goes third, and the
    // two "none" before it set the object's flag.
    if (action && action->StartMotionCode() == NO_MOTION && action->LoopMotionCode() == NO_MOTION &&
        action->EndMotionCode() == NO_MOTION) {
      names[2] = detail(action->OneShotMotionCode());
    } else if (action) {
      names = {detail(action->StartMotionCode()), detail(action->LoopMotionCode()), detail(action->EndMotionCode())};
    }
    add(names);
    m_EventRoom->SetAnimationNames(code, std::move(names));
  }
  return entries;
}

ChibiCharaManager::DataContainer EventRoomManager::GetDataContainer(
    const std::vector<ChibiCharaManager::ChibiCharaContentPack>& contentPacks,
    const ChibiCharaManager::AnimationDatas& animations) const {
  return ChibiCharaManager::CheckChibiCharaAssetBundleDatas(contentPacks, animations);
}

// Both lists are taken by value, so they live in the coroutine's frame while the request is
// awaited.
Task EventRoomManager::CreateChibiChara(std::vector<ChibiCharaManager::ChibiCharaData> datas,
                                        ChibiCharaManager::AnimationDatas animations) {
  if (datas.empty()) co_return;
  const auto figures =
      co_await m_Mgr->RequestChibiCharaBase(AssetsBinder(), datas, animations, m_EventRoom->LoadAnimationDataName());
  // Only the first figure enters the room; an empty answer leaves the room without a new one.
  if (figures && !figures->empty() && figures->front()) m_EventRoom->SetChibiCharaBase(figures->front());
}

}  // namespace tunora
