/*
 * Plays one named state across a whole figure: the base parts, the rackets with their effects, and
 * the props, each driven by an animator of its own. A play clears old flips, starts the base
 * parts, settles which rackets and effects the state shows, puts the props to sleep and restarts
 * them, and last stores the caller's callback as either the start or the end action. The frame
 * update runs the end action when the body's animator has played through. Speed, stop and
 * parameter calls go to the same animators, held in m_parts and m_slots, but differ in how they
 * treat hidden ones.
 */
#include "presentation/chibi/chibi_chara_base.h"

namespace tunora {
namespace {

/// A figure that handles something in a room has its hands free.
constexpr std::string_view EMPTY_HANDED_STATE = "CHECK_OBJECT_ACTION";

}  // namespace

void ChibiCharaBase::PlayAnimation(const std::string& state, float startTime, bool startAction, Action<> func) {
  ResetPartsFlipStatus();
  PlayParts(state, startTime);
  CheckAttachActivate(state, startTime);
  SetPendingAction(startAction, std::move(func));
}

// The body is hidden for one frame and everything else waits for the next, so the arguments are
// copied into the closure. Rackets and effects keep the visibility they have, because
// ShowRacketFor is not asked here; only slots with attachParts are played from the beginning.
void ChibiCharaBase::PlayViewerAnimation(const std::string& state, bool startAction, Action<> func, Action<> callback) {
  ResetPartsFlipStatus();
  BodyObject()->SetActive(false);
  StartTask(Waiter(Bind(this, [=, this] {
    BodyObject()->SetActive(true);
    PlayParts(state, 0);
    SleepProps();
    for (const Slot& slot : m_slots) {
      if (!slot.animator) continue;
      slot.animator->SetEnabled(true);
      if (slot.attachParts) slot.animator->PlayFrom(state, 0);
    }
    SetPendingAction(startAction, func);
    if (callback) callback();
  })));
}

void ChibiCharaBase::PlayParts(const std::string& state, float startTime) {
  for (const auto type : {BASE_PARTS_BODY, BASE_PARTS_HEAD, BASE_PARTS_FACE_ATTACH, BASE_PARTS_CAP}) {
    const auto& [part, animator] = m_parts[type];
    if (part && part->IsActiveSelf()) SetupAnimator(animator, state, startTime);
  }
}

// Only one of the two actions is held at a time. Whatever an earlier play left waiting is dropped
// without being called.
void ChibiCharaBase::SetPendingAction(bool startAction, Action<> func) {
  m_ActionStartFunc = m_ActionEndFunc = nullptr;
  (startAction ? m_ActionStartFunc : m_ActionEndFunc) = std::move(func);
}

void ChibiCharaBase::OnUpdate() {
  if (!m_IsLastStateCheck || !BodyAnimator() || BodyAnimator()->NormalizedTime() < 1) return;
  m_IsLastStateCheck = false;
  // The member is emptied before the call, so a callback that starts the next animation can store
  // its own end action without losing it here.
  if (const Action<> func = std::exchange(m_ActionEndFunc, nullptr)) func();
}

// The slot must hold an object. One without a table is shown in any state whose name does not
// contain EMPTY_HANDED_STATE; one with a table is shown only where the table says true, so a state
// missing from the table hides it.
bool ChibiCharaBase::ShowRacketFor(int type, const std::string& state) {
  GameObject& object = *m_slots[type].object;
  bool isShown = state.find(EMPTY_HANDED_STATE) == std::string::npos;
  if (const auto table = m_AttachActivateState.find(object.Name()); table != m_AttachActivateState.end()) {
    const auto entry = table->second.find(state);
    isShown = isShown && entry != table->second.end() && entry->second;
  }
  object.SetActive(isShown);

  // A clip may have been cut short: a racket comes back whole, and an effect unlit.
  if (!isShown && object.ChildCount() > 0 && object.Child(0).ChildCount() > 0) {
    object.Child(0).Child(0).SetActive(type == PARTS_RACKET_L || type == PARTS_RACKET_R);
  }
  return isShown;
}

void ChibiCharaBase::SleepProps() {
  for (const Slot& slot : m_slots) {
    if (slot.attachParts && slot.animator && slot.object->IsActiveSelf()) slot.attachParts->SleepAttach();
  }
}

// Slots below PARTS_OBJECT_1 are shown and played, or hidden and stopped, as the state demands.
// The props come after them and are put to sleep before their clips restart, so that the clip's
// first event can wake them.
void ChibiCharaBase::CheckAttachActivate(const std::string& state, float startTime) {
  for (int type = 0; type < PARTS_OBJECT_1; ++type) {
    if (!m_slots[type].object) continue;
    if (ShowRacketFor(type, state)) {
      SetupAnimator(m_slots[type].animator, state, startTime);
    } else {
      StopAnimator(m_slots[type].animator);
    }
  }
  SleepProps();
  for (const Slot& slot : m_slots) {
    if (!slot.attachParts || !slot.animator) continue;
    // Always anew, even when the state is under way: only the clip's first event brings the prop back.
    slot.animator->SetEnabled(true);
    if (slot.animator->Controller()) slot.animator->PlayFromSeconds(state, startTime);
  }
}

// Sets visibility and puts the props to sleep, but starts and stops no animator.
void ChibiCharaBase::CheckAttachActivate(const std::string& state) {
  for (int type = 0; type < PARTS_OBJECT_1; ++type) {
    if (m_slots[type].object) ShowRacketFor(type, state);
  }
  SleepProps();
}

void ChibiCharaBase::SetSpeed(float speed) {
  for (const auto& [part, animator] : m_parts) {
    if (animator && part->IsActiveSelf()) animator->SetSpeed(speed);
  }
  for (const Slot& slot : m_slots) {
    if (slot.animator && slot.object->IsActiveSelf()) slot.animator->SetSpeed(speed);
  }
}

void ChibiCharaBase::StopAnimation() {
  for (const AnimatedPart& part : m_parts) StopAnimator(part.animator);
  for (const Slot& slot : m_slots) StopAnimator(slot.animator);
}

// Base parts are included even while hidden, slots only while their object is active. A parameter
// set while a racket is hidden therefore does not reach that racket's animator.
std::vector<Ref<Animator>> ChibiCharaBase::AnimatorsWithParameters() const {
  std::vector<Ref<Animator>> animators;
  for (const AnimatedPart& part : m_parts) {
    if (part.animator) animators.push_back(part.animator);
  }
  for (const Slot& slot : m_slots) {
    if (slot.animator && slot.object->IsActiveSelf()) animators.push_back(slot.animator);
  }
  return animators;
}

void ChibiCharaBase::SetParameters_Int(const std::string& param, int value) {
  for (const auto& animator : AnimatorsWithParameters()) animator->SetInteger(param, value);
}

void ChibiCharaBase::SetParameters_Float(const std::string& param, float value) {
  for (const auto& animator : AnimatorsWithParameters()) animator->SetFloat(param, value);
}

void ChibiCharaBase::SetParameters_Trigger(const std::string& param) {
  for (const auto& animator : AnimatorsWithParameters()) animator->SetTrigger(param);
}

void ChibiCharaBase::ResetParameters_Trigger(const std::string& param) {
  for (const auto& animator : AnimatorsWithParameters()) animator->ResetTrigger(param);
}

// A flip left over from an earlier clip would otherwise carry on into the next one.
void ChibiCharaBase::ResetPartsFlipStatus() {
  for (const auto& part : m_BonePartsList) {
    if (part) part->flipX = part->flipY = false;
  }
}

void ChibiCharaBase::StopAnimator(const Ref<Animator>& animator) {
  if (animator) animator->SetEnabled(false);
}

// The start time is in seconds. An animator without a controller is left as it is, not even
// enabled.
void ChibiCharaBase::SetupAnimator(const Ref<Animator>& animator, const std::string& state, float startTime) {
  if (!animator || !animator->Controller()) return;
  animator->SetEnabled(true);
  if (startTime == 0) return animator->Play(state);
  animator->PlayFromSeconds(state, startTime);
}

Task ChibiCharaBase::Waiter(Action<> callback) {
  co_await NextFrame{};
  if (callback) callback();
}

}  // namespace tunora
