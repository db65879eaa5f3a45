#pragma once

#include "engine/core/component.h"

namespace tunora {

/// One ball of the draw animation, in the colour of the best card that it brings.
class GachaTennisBall : public Component {
  COMPONENT(GachaTennisBall, Component);

 public:
  enum class BALL_COLOR { NORMAL = 1, SILVER, GOLD };

  /// The sound callback gets the effect's number.
  void ChangeColor(bool playParticle, BALL_COLOR color, const Action<int>& playSECallback);
  void ResetColor() { ChangeColor(false, BALL_COLOR::NORMAL, {}); }
  static void PlayChildrenParticle(const Ref<GameObject>& parent);
  BALL_COLOR CurrentBallColor() const { return m_currentBallColor; }

 private:
  void ShowOnly(const Ref<GameObject>& shown);

  BALL_COLOR m_currentBallColor = BALL_COLOR::NORMAL;
  Ref<GameObject> m_normal;
  Ref<GameObject> m_silver;
  Ref<GameObject> m_gold;
  Ref<GameObject> m_2ndNormalEffect;
  Ref<GameObject> m_2ndSilverEffect;
  Ref<GameObject> m_2ndGoldEffect;
};

}  // namespace tunora
