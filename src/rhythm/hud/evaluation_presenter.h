#pragma once

#include "rhythm/effects/effect_pool.h"
#include "rhythm/play/play_types.h"

namespace tunora {

/// Pops a judgement's word up over its lane.
class EvaluationView : public Component {
  COMPONENT(EvaluationView, Component);

 public:
  Task Show(MusicalEvaluation evaluation, int track);

 protected:
  void OnCreate() override;

 private:
  /// From SSS to MISS.
  std::vector<Shared<Prefab>> m_effectPrefs;
  int m_poolingNum = 8;
  std::vector<EffectPool> m_pools;
};

/// What the note engine tells of each judgement.
class EvaluationPresenter : public Component {
  COMPONENT(EvaluationPresenter, Component);

 public:
  void Show(MusicalEvaluation evaluation, int track) { StartTask(m_view->Show(evaluation, track)); }

 private:
  Ref<EvaluationView> m_view;
};

}  // namespace tunora
