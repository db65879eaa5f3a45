/*
 * Drives the animators of the co-op event page: the balloon's flags and speed, the characters'
 * motion and the point pop-up. Animation events come in through the registered actions and are
 * passed on as stored callbacks or view events. A character is set up frozen, runs after
 * StartCharaAnimation and is told to stop by OnVoicePlayed.
 */
#include "screens/events/coop/event_coop_animation.h"

#include "engine/format/format.h"
#include "engine/text/text.h"
#include "foundation/utils/utils.h"
#include "records/coop/event_coop_master_dto.h"
#include "screens/events/coop/event_coop_page_manager.h"

namespace tunora {

DESCRIBE(EventCoopAnimation) {
  FIELDS(m_animator);
  ACTIONS(BrustBalloon, Callback, FinishCallBack, BalloonTap, Settle);
}

void EventCoopAnimation::StartAnimation() {
  if (m_animator) m_animator->SetSpeed(1);
}

// Speed 0 freezes the current pose; StartAnimation resumes from there, as no state is changed.
void EventCoopAnimation::StopAnimation() {
  if (m_animator) m_animator->SetSpeed(0);
}

// Only ever raises the flag; clearing is left to other code, such as Settle for IN_AIR and LARGE.
void EventCoopAnimation::ChangeActiveState(const std::string& key) {
  if (m_animator) m_animator->SetBool(key, true);
}

void EventCoopAnimation::Tap() {
  if (m_animator) m_animator->SetBool("Tap", true);
}

void EventCoopAnimation::BrustBalloon() { Utils::Call(m_BrustBalloonFunc); }

void EventCoopAnimation::Callback() { Utils::Call(m_callback); }

void EventCoopAnimation::FinishCallBack() { Utils::Call(m_finishcallback); }

void EventCoopAnimation::Settle() {
  if (!m_animator) return;
  m_animator->SetBool(IN_AIR, false);
  m_animator->SetBool(LARGE, false);
}

DESCRIBE(EventCoopAnimationBehaviour) {}

// Drops the flag on leaving the state, so that it does not stay set for the next pass.
void EventCoopAnimationBehaviour::OnStateExit(Animator& animator) {
  animator.SetBool(EventCoopAnimation::BALLOON_TAP, false);
}

DESCRIBE(EventCoopSimpleChara) {
  REQUIRED_FIELDS(m_animator, m_animaiton, m_target);
  ACTIONS(PlayCharaVoice);
}

void EventCoopSimpleChara::Setup(const Shared<EventCoopCharacterMasterDTO>& chara) {
  m_character = chara;
  const auto type = static_cast<size_t>(chara->AnimType());
  // A type without a controller in the list keeps the one the animator already has.
  if (type < m_animaiton.size()) m_animator->SetController(m_animaiton[type]);
  m_target->SetActive(true);
  m_animator->SetSpeed(0);
}

void EventCoopSimpleChara::PlayCharaVoice() {
  if (!m_character) return;
  DispatchViewEvent(EventCoopPageManager::EventCoopSimpleCharaAnimation, this);
  DispatchViewEvent(EventCoopPageManager::EventCoopPlayVoice, this);
}

void EventCoopSimpleChara::OnVoicePlayed() {
  const int voices = m_character ? static_cast<int>(m_character->VoiceMasters().size()) : 0;
  // Steps to the next voice and wraps: with three voices the index runs 0, 1, 2, 0. No voices
  // gives 0, which avoids a modulo by zero.
  m_voiceIndex = voices == 0 ? 0 : (m_voiceIndex + 1) % voices;
  StopCharaAnimation();
}

// Rewinds the current state to its start and restores the speed, which Setup left at 0.
void EventCoopSimpleChara::StartCharaAnimation() {
  if (!m_animator) return;
  m_animator->SetBool("isStop", false);
  m_animator->PlayFrom(m_animator->StateName(), 0);
  m_animator->SetSpeed(1);
}

void EventCoopSimpleChara::StopCharaAnimation() {
  if (m_animator) m_animator->SetBool("isStop", true);
}

DESCRIBE(EventCoopPointUpPopup) { REQUIRED_FIELDS(m_pointupText, m_animator); }

// Zero points hide the pop-up without playing anything.
void EventCoopPointUpPopup::Setup(int64_t point) {
  if (point == 0) {
    Owner().SetActive(false);
    return;
  }
  m_pointupText->SetText(point > 10'000'000 ? "99999999L+" : Format("{0}L", point));
  PlayAnimation();
}

// A pop-up already showing is rewound, so quick successive gains each replay it; a hidden one is
// just activated.
void EventCoopPointUpPopup::PlayAnimation() {
  if (IsActiveSelf()) {
    m_animator->PlayFrom(m_animator->StateName(), 0);
  } else {
    Owner().SetActive(true);
  }
}

}  // namespace tunora
