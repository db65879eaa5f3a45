/*
 * Stores clips in holders under the name of an object, and installs them as overrides at the state
 * indexes of that object's animator. Clips are found by the object's name, so registration comes
 * before installing. An animator is made when a first clip is set up and is then kept in the table
 * of parts or slots. The Update methods work only on animators that exist by then, while
 * ChangeAnimation and SwitchAnimation go through the set-up methods. Set-up on the body also
 * records the clip's name by state and its length by name.
 */
#include "engine/format/format.h"
#include "engine/format/strings.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/logging/debug.h"
#include "presentation/chibi/chibi_chara_base.h"

namespace tunora {
namespace {

constexpr char DUMMY_CLIP[] = "ChibiChara/Base/BaseAnimations/Dummy/dummy_animation";
constexpr size_t CLIPS_PER_PART = 3;

}  // namespace

void ChibiCharaBase::RegistrationAnimationClips(const std::string& partsName, const AnimationClips& animationClips) {
  // The holder is made at the first registration, even for an empty list. Later calls append to
  // it, so its positions go on counting.
  auto& holder = m_ChibiCharaAnimationHolderDictionary.try_emplace(partsName, partsName).first->second;
  for (const auto& clip : animationClips) holder.AddAnimationClip(clip);
}

const ChibiCharaAnimationHolder* ChibiCharaBase::GetAnimationHolder(const std::string& partsName) const {
  const auto found = m_ChibiCharaAnimationHolderDictionary.find(partsName);
  return found == m_ChibiCharaAnimationHolderDictionary.end() ? nullptr : &found->second;
}

bool ChibiCharaBase::CheckRegistrationAnimationClip(const std::string& partsName, const std::string& assetName) const {
  const ChibiCharaAnimationHolder* holder = GetAnimationHolder(partsName);
  return holder && holder->GetAnimationClip(assetName);
}

void ChibiCharaBase::RemoveRegistrationAnimationClip(const std::string& partsName, const std::string& assetName) {
  const auto found = m_ChibiCharaAnimationHolderDictionary.find(partsName);
  if (found != m_ChibiCharaAnimationHolderDictionary.end()) found->second.RemoveAnimationClip(assetName);
}

Shared<AnimationClip> ChibiCharaBase::FindClip(const GameObject& owner, const std::string& name) const {
  // The lookup goes by the object's current name, so renaming a part or prop after registration
  // cuts it off from its clips.
  const ChibiCharaAnimationHolder* holder = GetAnimationHolder(owner.Name());
  return holder ? holder->GetAnimationClip(name) : nullptr;
}

AnimationClips ChibiCharaBase::GetAnimationClips(const std::vector<std::string>& animationNames) const {
  AnimationClips clips(m_parts.size() * CLIPS_PER_PART);
  for (size_t type = 0; type < m_parts.size(); ++type) {
    if (!m_parts[type].part) continue;
    for (size_t i = 0; i < std::min(CLIPS_PER_PART, animationNames.size()); ++i) {
      // The body is part 3 and fills 9 to 11 of the 12 places. A missing part, name or clip leaves
      // its place empty, so the others do not shift; names after the third are ignored.
      clips[type * CLIPS_PER_PART + i] = FindClip(m_parts[type].part->Owner(), ToLower(animationNames[i]));
    }
  }
  return clips;
}

std::string ChibiCharaBase::GetClipName2State(const std::string& state) const {
  const auto found = m_State2ClipName.find(state);
  return found == m_State2ClipName.end() ? "" : found->second;
}

std::optional<float> ChibiCharaBase::GetClipLength(const std::string& clipName) const {
  const auto found = m_AnimationClipLengthDictionary.find(clipName);
  return found == m_AnimationClipLengthDictionary.end() ? std::nullopt : std::optional(found->second);
}

Ref<Animator> ChibiCharaBase::TakeAnimator(GameObject& object) const {
  const Ref<Animator> animator = object.GetOrAddComponent<Animator>();
  // The set-up methods come here only while their table has no animator, so a base controller that
  // is set later does not reach the ones already taken.
  animator->SetController(m_BaseController);
  return animator;
}

void ChibiCharaBase::SetupAnimationClips(const Ref<GameObject>& targetObject, ChibiCharaBasePartsType partsType,
                                         const AnimationClips& animationClips) {
  for (int stateID = 0; stateID < std::ssize(animationClips); ++stateID) {
    SetupAnimationClip(targetObject, partsType, stateID, animationClips[stateID]);
  }
}

void ChibiCharaBase::SetupAnimationClip(const Ref<GameObject>& targetObject, ChibiCharaBasePartsType partsType,
                                        int stateID, const Shared<AnimationClip>& clip) {
  if (!targetObject || !GetAnimationHolder(targetObject->Name())) return;
  Ref<Animator>& animator = m_parts.at(partsType).animator;
  if (!animator) animator = TakeAnimator(*targetObject);
  // Clips beyond the controller's last state are dropped here.
  if (stateID < 0 || stateID >= animator->StateCount()) return;

  animator->SetOverride(stateID, clip);
  // The body's clip stands for the whole figure in the two tables. The first length noted under a
  // clip name stays.
  if (partsType != BASE_PARTS_BODY || !clip) return;
  m_State2ClipName[animator->Controller()->states[stateID].name] = clip->Name();
  m_AnimationClipLengthDictionary.try_emplace(clip->Name(), clip->Length());
}

void ChibiCharaBase::SetupAnimationClip(const Ref<GameObject>& targetObject, ChibiCharaBasePartsType partsType,
                                        int stateID, const std::string& motionName) {
  if (!targetObject || motionName.empty()) return;
  if (const auto clip = FindClip(*targetObject, motionName)) SetupAnimationClip(targetObject, partsType, stateID, clip);
}

void ChibiCharaBase::SetupAttachAnimationClips(const Ref<GameObject>& targetObject, int attachType) {
  const ChibiCharaAnimationHolder* holder = targetObject ? GetAnimationHolder(targetObject->Name()) : nullptr;
  if (!holder) return;

  const AnimationClips clips = holder->GetAnimationClips();
  const int stateCount = m_BaseController ? static_cast<int>(m_BaseController->states.size()) : 0;
  AttachActivateState shownStates;
  // Empty positions are passed on as well, because they hide the object in their state. Of five
  // clips for three states, the last two are dropped.
  for (int stateID = 0; stateID < std::min<int>(stateCount, std::ssize(clips)); ++stateID) {
    SetupAttachAnimationClip(attachType, stateID, clips[stateID]);
    shownStates.try_emplace(m_BaseController->states[stateID].name, static_cast<bool>(clips[stateID]));
  }
  // Props are hidden through clip events, so only rackets and their effects, slots 0 to 3, need
  // this table.
  if (attachType < PARTS_OBJECT_1) m_AttachActivateState.try_emplace(targetObject->Name(), std::move(shownStates));
}

void ChibiCharaBase::SetupAttachAnimationClip(int attachType, int stateID, const Shared<AnimationClip>& clip) {
  Slot& slot = m_slots.at(attachType);
  if (!slot.object) return;
  if (!slot.animator) {
    slot.animator = TakeAnimator(*slot.object);
    m_slotNumbers[slot.object->Name()] = attachType;
  }
  if (stateID < 0 || stateID >= slot.animator->StateCount()) return;

  // Rackets and effects have no ChibiCharaAttachParts: the object itself is shown or hidden at
  // once, by whether this clip is there.
  if (!slot.attachParts) {
    slot.animator->SetOverride(stateID, clip);
    slot.object->SetActive(static_cast<bool>(clip));
    return;
  }
  // The event shows the prop when its clip plays, and the dummy clip's event hides it. Both names
  // must match the ACTIONS of ChibiCharaAttachParts.
  if (clip) clip->AddEvent({.action = "WakeupAttach"});
  slot.animator->SetOverride(stateID, clip ? clip : DummyClip());
}

void ChibiCharaBase::SetupAttachAnimationClip(int attachType, int stateID, const std::string& clipName) {
  const Ref<GameObject> object = GetAttachPartsObject(attachType);
  // With nothing registered the slot stays as it is. With a holder that lacks this clip, an empty
  // clip is passed on, which hides the object.
  if (!object || !GetAnimationHolder(object->Name())) return;
  SetupAttachAnimationClip(attachType, stateID, FindClip(*object, clipName));
}

Shared<AnimationClip> ChibiCharaBase::DummyClip() {
  if (!m_DummyAnimationClip) {
    // The event goes on a copy, so the loaded resource stays without it. The figure's slots share
    // this one copy.
    m_DummyAnimationClip = LocalizationManager::LoadResource<AnimationClip>(DUMMY_CLIP)->Copy();
    m_DummyAnimationClip->AddEvent({.action = "SleepAttach"});
  }
  return m_DummyAnimationClip;
}

void ChibiCharaBase::UpdateAnimationClip(int stateIndex, const std::string& animationName) {
  for (int type = 0; type < BASE_PARTS_MAX; ++type) {
    UpdateAnimationClip(static_cast<ChibiCharaBasePartsType>(type), stateIndex, animationName);
  }
  UpdateAttachAnimationClip(stateIndex, animationName);
}

void ChibiCharaBase::UpdateAnimationClip(ChibiCharaBasePartsType partsType, int stateIndex,
                                         const std::string& animationName) {
  const auto& [part, animator] = m_parts.at(partsType);
  if (!part || !animator || stateIndex < 0) return;
  if (stateIndex >= animator->StateCount()) return Debug::LogError(Format("OBJ_ACT_{0:0000} NOT EXIST!!", stateIndex));
  // An empty result is installed too and replaces the former clip, whereas SetupAnimationClip by
  // name keeps it.
  animator->SetOverride(stateIndex, FindClip(part->Owner(), ToLower(animationName)));
}

void ChibiCharaBase::UpdateAttachAnimationClip(int stateIndex, const std::string& animationName) {
  for (const Slot& slot : m_slots) {
    if (!slot.animator || stateIndex < 0 || stateIndex >= slot.animator->StateCount()) continue;
    slot.animator->SetOverride(stateIndex, FindClip(*slot.object, animationName));
  }
}

void ChibiCharaBase::ChangeAnimation(int animationID, const std::string& animationName) {
  for (const Slot& slot : m_slots) {
    // Props go to sleep before the switch; one that has a clip for the new motion is shown again
    // by that clip's event.
    if (slot.attachParts) slot.attachParts->SleepAttach();
  }
  SwitchAnimation(animationID, ToLower(animationName));
}

void ChibiCharaBase::SwitchAnimation(int animationID, const std::string& animationName) {
  ResetPartsFlipStatus();
  for (int index = 0; index < BASE_PARTS_MAX; ++index) {
    const auto type = static_cast<ChibiCharaBasePartsType>(index);
    // A part without this clip keeps what it had at the state, while a slot that has other clips
    // but not this one is hidden.
    if (const Part part = PartOf(type)) SetupAnimationClip(part->GetObject(), type, animationID, animationName);
  }
  for (int type = 0; type < PARTS_MAX; ++type) SetupAttachAnimationClip(type, animationID, animationName);
}

}  // namespace tunora
