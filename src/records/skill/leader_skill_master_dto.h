#pragma once

#include "records/card/card_types.h"
#include "records/user/parameters.h"
#include "server/master/master_dto.h"
#include "server/vo/skill_master_vo.h"

namespace tunora {

/// What a card adds to the whole deck when it leads it.
class LeaderSkillMasterDTO : public MasterDTO<LeaderSkillMasterVO> {
 public:
  enum class EffectTypes { None, SkillInvokationRateUP, ParameterUp, VarietyUp };
  enum class ParameterTypes { None, A, B, C, Tension, Luck };

  const std::string& Description() const { return m_vo->description; }
  EffectTypes EffectType() const { return ToEnum<EffectTypes>(m_vo->effect_type); }
  ParameterTypes ParameterType1() const { return ToEnum<ParameterTypes>(m_vo->target_parameter_type1); }
  ParameterTypes ParameterType2() const { return ToEnum<ParameterTypes>(m_vo->target_parameter_type2); }
  ParameterTypes ParameterType3() const { return ToEnum<ParameterTypes>(m_vo->target_parameter_type3); }
  /// In ten-thousandths.
  int EffectRate() const { return m_vo->effect_rate; }
  int EffectValue() const { return m_vo->effect_value; }

  bool IsFeelTypeMatched(CardFeelTypes feelType) const;
  bool HasParameter(ParameterTypes parameter) const;
  /// The rates and the flat amounts for one card's parameters. A deck with all three feel types `isVariety`.
  Parameters GetEffectRates(CardFeelTypes feelType, bool isVariety) const {
    return Spread(EffectRate(), feelType, isVariety);
  }
  Parameters GetEffectValues(CardFeelTypes feelType, bool isVariety) const {
    return Spread(EffectValue(), feelType, isVariety);
  }

 private:
  Parameters Spread(int amount, CardFeelTypes feelType, bool isVariety) const;
};

}  // namespace tunora
