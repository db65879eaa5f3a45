/*
 * Turns the events of animation clips into calls of stored callbacks. Code stores a callback and
 * starts a state or a clip; the clip's event then reaches a method listed under ACTIONS, which
 * runs it. CallCopy leaves the callback in its field for the next event, while OnEvent empties the
 * field first.
 */
#include "scenes/widgets/animation_relays.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(AnimatorAction) { ACTIONS(PlayEnd); }

Ref<Animator> AnimatorAction::GetAnimator() const { return GetComponent<Animator>(); }

void AnimatorAction::onPlay(const std::string& stateName, Action<> callback) {
  GetAnimator()->PlayFrom(stateName, 0);
  m_PlayEndCallBack = std::move(callback);
}

// Only sets a parameter: which state follows, and when, is up to the animator, whereas onPlay
// starts a state directly.
void AnimatorAction::onPlayStateInt(const std::string& parameterName, int value, Action<> callback) {
  SetStateInt(parameterName, value);
  m_PlayEndCallBack = std::move(callback);
}

Answer<> AnimatorAction::RequestPlay(const std::string& stateName) {
  Answer<> ended;
  // Storing this setter drops that of an earlier request, which can then no longer be answered by
  // PlayEnd.
  onPlay(stateName, Bind(this, ended.Setter()));
  return ended;
}

Answer<> AnimatorAction::RequestPlayStateInt(const std::string& parameterName, int value) {
  Answer<> ended;
  onPlayStateInt(parameterName, value, Bind(this, ended.Setter()));
  return ended;
}

void AnimatorAction::SetStateInt(const std::string& parameterName, int value) {
  GetAnimator()->SetInteger(parameterName, value);
}

void AnimatorAction::PlayEnd() { Utils::CallCopy(m_PlayEndCallBack); }

DESCRIBE(AnimationCallback) {
  FIELDS(m_Animation);
  ACTIONS(OnEvent);
}

void AnimationCallback::Play(Action<> callback) {
  // Without a clip player the new callback is dropped and the object stays as it was.
  if (!m_Animation) return;
  m_Callback = std::move(callback);
  SetActive(true);
  m_Animation->PlayDefault();
}

// The callback runs even where there is no clip player to move.
void AnimationCallback::Skip() {
  if (m_Animation) m_Animation->SkipToEnd(m_Animation->DefaultClipName());
  Utils::CallCopy(m_Callback);
}

void AnimationCallback::OnEvent() { Utils::Call(std::exchange(m_Callback, {})); }

// The stored callback outlasts a reset.
void AnimationCallback::Reset() {
  if (m_Animation) m_Animation->SetTime(m_Animation->DefaultClipName(), 0);
  SetActive(false);
}

bool AnimationCallback::IsPlaying() const { return m_Animation && m_Animation->IsPlaying(); }

DESCRIBE(AnimationEventCallBack) { ACTIONS(OnCallback, OnFinish); }

void AnimationEventCallBack::OnCallback() { Utils::CallCopy(m_OnCallback); }

void AnimationEventCallBack::OnFinish() { Utils::CallCopy(m_OnFinish); }

DESCRIBE(CharaAnimationSetting) { FIELDS(m_AnimationSpeed); }

void CharaAnimationSetting::OnStart() {
  if (const auto player = GetComponent<ClipPlayer>()) player->SetSpeed(player->DefaultClipName(), m_AnimationSpeed);
}

}  // namespace tunora
