/*
 * Reads one skill level's row through the effect interface it shares with special skills, and
 * links it to the next level. The link is empty until ResolveCodes has run, so NextSkillMaster
 * gives nothing before then. Rates are stored in ten-thousandths and handed out as fractions.
 */
#pragma once

#include "records/skill/skill_effect.h"
#include "server/master/master_dto.h"
#include "server/vo/skill_master_vo.h"

namespace tunora {

/// One level of a card's skill.
class SkillMasterDTO : public MasterDTO<SkillMasterVO>, public ISkillEffect {
 public:
  const std::string& Description() const { return m_vo->description; }
  int Level() const { return m_vo->level; }
  int TriggerTime() const { return m_vo->trigger_time; }
  /// A probability.
  float TriggerRate() const { return FromPermyriad(m_vo->trigger_rate); }
  int NextExp() const { return m_vo->next_exp; }
  /// None at the top level.
  const Shared<SkillMasterDTO>& NextSkillMaster() const { return m_nextSkillMaster; }

  float TargetTime() const override { return m_vo->target_time; }
  int TargetCombo() const override { return m_vo->target_combo; }
  SkillEffectTypes EffectType() const override { return ToEnum<SkillEffectTypes>(m_vo->effect_type); }
  int EffectValue() const override { return m_vo->effect_value; }
  float EffectRate() const override { return FromPermyriad(m_vo->effect_rate); }
  // Validity rests on the level, not on the effect type: a row of level 0 counts as no skill.
  bool IsValid() const override { return Level() > 0; }
  bool IsSpecial() const override { return false; }

 private:
  void ResolveCodes(IMasterFinder& finder) override {
    // An empty code marks the last level, and the pointer then stays null.
    if (!m_vo->next_skill_master_code.empty())
      m_nextSkillMaster = finder.FindMaster<SkillMasterDTO>(m_vo->next_skill_master_code);
  }

  Shared<SkillMasterDTO> m_nextSkillMaster;
};

}  // namespace tunora
