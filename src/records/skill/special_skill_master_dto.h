/*
 * Reads a special move's row through the same effect interface as an ordinary skill, so that a
 * play can handle both alike, and reads the rows of its motion. The two classes hold no pointers
 * to each other: a motion row names its move only by code.
 */
#pragma once

#include "records/skill/skill_effect.h"
#include "server/master/master_dto.h"
#include "server/vo/skill_master_vo.h"

namespace tunora {

/// A card's special move.
class SpecialSkillMasterDTO : public MasterDTO<SpecialSkillMasterVO>, public ISkillEffect {
 public:
  const std::string& Description() const { return m_vo->description; }
  /// The cut-in.
  const std::string& FileName() const { return m_vo->file_name; }
  const std::string& AttachFileName() const { return m_vo->attach_file_name; }
  // An empty name means that there is no attached file, so ask this before using AttachFileName.
  bool IsExistsAttachFile() const { return !AttachFileName().empty(); }

  float TargetTime() const override { return static_cast<float>(m_vo->target_time); }
  int TargetCombo() const override { return m_vo->target_combo; }
  SkillEffectTypes EffectType() const override { return ToEnum<SkillEffectTypes>(m_vo->effect_type); }
  int EffectValue() const override { return m_vo->effect_value; }
  float EffectRate() const override { return FromPermyriad(m_vo->effect_rate); }
  // There is no level here, so validity rests on the effect type, unlike in SkillMasterDTO.
  bool IsValid() const override { return EffectType() != SkillEffectTypes::Invalid; }
  bool IsSpecial() const override { return true; }
};

/// One step of a special move's motion.
class SpecialSkillMotionMasterDTO : public MasterDTO<SpecialSkillMotionMasterVO> {
 public:
  // Joins the step to its move; several rows may carry the same code.
  const std::string& SpecialSkillMasterCode() const { return m_vo->special_skill_master_code; }
  int MotionType() const { return m_vo->motion_type; }
  const std::string& MotionCode() const { return m_vo->motion_code; }
  int MotionIndex() const { return m_vo->motion_index; }
};

}  // namespace tunora
