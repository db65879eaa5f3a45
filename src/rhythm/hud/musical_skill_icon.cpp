/*
 * Looks up the skill effect in each slot at the start and hands the slot's icon the matching
 * picture.
 */
#include "rhythm/hud/musical_skill_icon.h"

#include "records/skill/skill_master_dto.h"
#include "rhythm/play/musical.h"

namespace tunora {

DESCRIBE(MusicalSkillIcon) {}

DESCRIBE(MusicalSkillIconView) { REQUIRED_FIELDS(m_skillIcons, m_skillOnIconList); }

void MusicalSkillIconView::OnStart() {
  const ActiveSkills& skills = Musical::SI()->GameData()->Skills();
  for (int slot = 0; slot < std::ssize(m_skillOnIconList); ++slot) {
    const Shared<ISkillEffect> skill = skills.GetSkillEffect(slot);
    // Type 1 has picture 0. An empty slot gets the list's size and type 0 wraps to a huge index,
    // so neither finds a picture.
    const size_t index = skill ? static_cast<size_t>(skill->EffectType()) - 1 : m_skillIcons.size();
    m_skillOnIconList[slot]->SetTexture(index < m_skillIcons.size() ? m_skillIcons[index] : nullptr);
  }
}

}  // namespace tunora
