/*
 * Shows one of three ball objects at a time. A change to silver or gold can also start a particle
 * effect and pass a sound's number to the caller's callback.
 */
#include "screens/gacha/gacha_tennis_ball.h"

#include "engine/graphics/particle_system.h"
#include "presentation/audio/se.h"

namespace tunora {

DESCRIBE(GachaTennisBall) {
  REQUIRED_FIELDS(m_normal, m_silver, m_gold);
  FIELDS(m_2ndNormalEffect, m_2ndSilverEffect, m_2ndGoldEffect);
}

void GachaTennisBall::ShowOnly(const Ref<GameObject>& shown) {
  for (const auto& ball : {m_normal, m_silver, m_gold}) ball->SetActive(ball == shown);
}

void GachaTennisBall::PlayChildrenParticle(const Ref<GameObject>& parent) {
  // The effects are optional fields, so a ball without one still changes its colour.
  if (!parent) return;
  parent->SetActive(true);
  for (const auto& particles : parent->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
    particles->Play();
  }
}

void GachaTennisBall::ChangeColor(bool playParticle, BALL_COLOR color, const Action<int>& playSECallback) {
  m_currentBallColor = color;
  switch (color) {
    // This case reads neither the flag nor the callback, so ResetColor brings the plain ball back
    // without particles or sound.
    case BALL_COLOR::NORMAL: ShowOnly(m_normal); break;
    case BALL_COLOR::SILVER:
      if (playParticle) PlayChildrenParticle(m_2ndSilverEffect);
      ShowOnly(m_silver);
      if (playSECallback) playSECallback(static_cast<int>(SE::GACHA_BALL_CHANGE_COLOR_SR));
      break;
    case BALL_COLOR::GOLD:
      if (playParticle) PlayChildrenParticle(m_2ndGoldEffect);
      ShowOnly(m_gold);
      if (playSECallback) playSECallback(static_cast<int>(SE::GACHA_BALL_CHANGE_COLOR_SSR));
      break;
  }
}
}  // namespace tunora
