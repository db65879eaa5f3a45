#pragma once

#include "engine/animation/animator.h"
#include "records/play/result_dto.h"

namespace tunora {

/// The stamp of a rank letter, which hides itself when it has played.
class RankEffect : public Component {
  COMPONENT(RankEffect, Component);

 public:
  void Setup(ResultDTO::Rank rank);
  bool IsEnd() const { return !m_currentObject || !m_currentObject->IsActiveSelf(); }
  void Skip();

 protected:
  void OnUpdate() override;

 private:
  Ref<GameObject> m_rankNone, m_rankC, m_rankB, m_rankA, m_rankS;
  Ref<GameObject> m_currentObject;
  Ref<Animator> m_animator;
};

}  // namespace tunora
