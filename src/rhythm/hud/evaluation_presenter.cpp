/*
 * Shows a judgement's word at its track's position for the length of its animation, drawing the
 * words from one pool per judgement.
 */
#include "rhythm/hud/evaluation_presenter.h"

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "rhythm/play/musical.h"

namespace tunora {
namespace {

constexpr float STILL_WORD_SECONDS = 0.5f;

}  // namespace

DESCRIBE(EvaluationView) {
  REQUIRED_FIELDS(m_effectPrefs);
  FIELDS(m_poolingNum);
}

void EvaluationView::OnCreate() {
  // The pools keep the order of the prefabs, which Show relies on when it indexes them by
  // judgement.
  for (const Shared<Prefab>& word : m_effectPrefs) m_pools.emplace_back(word, GetObject(), m_poolingNum);
}

Task EvaluationView::Show(MusicalEvaluation evaluation, int track) {
  if (evaluation == MusicalEvaluation::None) co_return;
  co_await NextFrame{};
  co_await NextFrame{};
  const Ref<GameObject> word = m_pools.at(IndexOf(evaluation)).Take();
  word->GetTransform().SetLocalPosition(Musical::SI()->GetTrackPos().at(track));
  const Ref<Animator> animator = word->GetComponent<Animator>();
  // A word without an animator has no state to time it, so it stays for half a second.
  co_await Seconds{animator ? animator->StateLength() : STILL_WORD_SECONDS};
  word->SetActive(false);
}

DESCRIBE(EvaluationPresenter) { REQUIRED_FIELDS(m_view); }

}  // namespace tunora
