/*
 * Shows the object of one rank, and hides it once its animation has run through; that hiding is
 * what IsEnd reports.
 */
#include "screens/result/common/rank_effect.h"

#include "screens/result/common/result_page.h"

namespace tunora {

DESCRIBE(RankEffect) {
  FIELDS(m_rankNone);
  REQUIRED_FIELDS(m_rankC, m_rankB, m_rankA, m_rankS);
}

void RankEffect::Setup(ResultDTO::Rank rank) {
  // In the order of the enum's values, which serve as the index. A missing optional object leaves
  // the effect ended from the start.
  const std::array objects{m_rankNone, m_rankC, m_rankB, m_rankA, m_rankS};
  const auto index = static_cast<size_t>(rank);
  if (index >= objects.size() || !objects[index]) return;
  m_currentObject = objects[index];
  m_currentObject->SetActive(true);
  m_animator = m_currentObject->GetComponent<Animator>();
}

void RankEffect::Skip() {
  if (m_animator) m_animator->SetSpeed(SKIP_SPEED);
}

void RankEffect::OnUpdate() {
  if (!IsEnd() && m_animator->NormalizedTime() >= 1) m_currentObject->SetActive(false);
}

}  // namespace tunora
