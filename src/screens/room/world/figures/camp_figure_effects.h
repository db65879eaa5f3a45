#pragma once

#include "engine/core/task.h"
#include "scenes/view/base_view.h"

namespace engine {
class Animator;
}

namespace tunora {

class ChibiCharaBase;

/// The effects that play over the room's figures: the flash in which a figure appears, and the burst over a figure
/// whose character ranked up, with their sounds. Each copy goes when its animation has played.
class CampFigureEffects : public Component {
  COMPONENT(CampFigureEffects, Component);

 public:
  /// Appears: the effect, then the body grows to its size, then its opening motion.
  Task Appear(Ref<ChibiCharaBase> body);
  /// The rank-up burst over that figure.
  void RankUp(const Ref<GameObject>& figure);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Ref<GameObject> m_AppearEffect;
  Ref<GameObject> m_RankupEffect;
  std::vector<Ref<Animator>> m_AppearEffects;
  Ref<Animator> m_RankupEffectAnimator;
  bool m_IsRankUpSe = false;
};

}  // namespace tunora
