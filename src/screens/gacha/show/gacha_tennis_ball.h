#pragma once

#include "engine/core/component.h"
#include "presentation/audio/se.h"

namespace engine {
class ParticleSystem;
}

namespace tunora {

/// One ball of the draw show. Its colour tells the rarity of a card before the card is shown.
class GachaTennisBall : public Component {
  COMPONENT(GachaTennisBall, Component);

 public:
  enum class BALL_COLOR { NORMAL = 1, SILVER, GOLD };

  void ChangeColor(bool playParticle, BALL_COLOR color, const Action<SE>& playSECallback);
  void ResetColor() { ChangeColor(false, BALL_COLOR::NORMAL, {}); }
  static void PlayChildrenParticle(const Ref<ParticleSystem>& parent);
  BALL_COLOR CurrentColor() const { return m_currentBallColor; }

 private:
  void ShowOnly(const Ref<GameObject>& ball);

  BALL_COLOR m_currentBallColor = BALL_COLOR::NORMAL;
  Ref<GameObject> m_normal;
  Ref<GameObject> m_silver;
  Ref<GameObject> m_gold;
  Ref<GameObject> m_2ndNormalEffect;
  Ref<ParticleSystem> m_2ndSilverEffect;
  Ref<ParticleSystem> m_2ndGoldEffect;
};

}  // namespace tunora
