/*
 * Steps one image through a list of bonus numbers. SetUp stores the list and shows its first
 * entry; OnIconChange moves to the next and wraps round at the end.
 */
#include "scenes/indicators/get_up_icon_manager.h"

#include "engine/animation/animator.h"

namespace tunora {

DESCRIBE(GetUpIconManager) {
  REQUIRED_FIELDS(m_iconTypes, m_iconSprites, m_Icon, m_Animation);
  ACTIONS(OnIconChange);
}

void GetUpIconManager::SetUp(std::vector<int> weekdayBonuses) {
  m_WeekdayBonuses = std::move(weekdayBonuses);
  m_CurrentIndex = 0;
  SetActive(!m_WeekdayBonuses.empty());
  if (m_WeekdayBonuses.empty()) return;
  m_Animation->SetEnabled(m_WeekdayBonuses.size() > 1);
  // The animation may have been stopped half way through a turn.
  m_Icon->GetTransform().SetLocalScale(1);
  ShowCurrent();
}

void GetUpIconManager::OnIconChange() {
  if (m_WeekdayBonuses.empty()) return;
  m_CurrentIndex = (m_CurrentIndex + 1) % m_WeekdayBonuses.size();
  ShowCurrent();
}

void GetUpIconManager::ShowCurrent() {
  // The number's position picks the sprite: with types 3, 5, 8, a bonus of 5 takes sprite 1. An
  // unlisted number disables the image until a listed one comes.
  const auto type = std::ranges::find(m_iconTypes, m_WeekdayBonuses[m_CurrentIndex]);
  m_Icon->SetEnabled(type != m_iconTypes.end());
  if (type != m_iconTypes.end()) m_Icon->SetSprite(m_iconSprites.at(type - m_iconTypes.begin()));
}

}  // namespace tunora
