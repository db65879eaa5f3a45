/*
 * Switches one ball between three coloured objects, with a sound and optional particles for silver
 * and gold. ChangeColor records the colour and then leaves one object active; going back to NORMAL
 * is silent.
 */
#include "screens/gacha/show/gacha_tennis_ball.h"

#include "engine/graphics/particle_system.h"

namespace tunora {

DESCRIBE(GachaTennisBall) {
  REQUIRED_FIELDS(m_normal, m_silver, m_gold, m_2ndSilverEffect, m_2ndGoldEffect);
  FIELDS(m_2ndNormalEffect);
}

void GachaTennisBall::ShowOnly(const Ref<GameObject>& ball) {
  for (const Ref<GameObject>& each : {m_normal, m_silver, m_gold}) each->SetActive(each == ball);
}

void GachaTennisBall::ChangeColor(bool playParticle, BALL_COLOR color, const Action<SE>& playSECallback) {
  m_currentBallColor = color;
  switch (color) {
    case BALL_COLOR::NORMAL: ShowOnly(m_normal); break;
    case BALL_COLOR::SILVER:
      if (playParticle) PlayChildrenParticle(m_2ndSilverEffect);
      ShowOnly(m_silver);
      if (playSECallback) playSECallback(SE::GACHA_BALL_CHANGE_COLOR_SR);
      break;
    case BALL_COLOR::GOLD:
      if (playParticle) PlayChildrenParticle(m_2ndGoldEffect);
      ShowOnly(m_gold);
      if (playSECallback) playSECallback(SE::GACHA_BALL_CHANGE_COLOR_SSR);
      break;
  }
}

void GachaTennisBall::PlayChildrenParticle(const Ref<ParticleSystem>& parent) {
  if (!parent) return;
  // The object is activated before the particles are started on it, and nothing here turns it off
  // afterwards.
  parent->SetActive(true);
  parent->Restart();
  parent->Play();
}

}  // namespace tunora
