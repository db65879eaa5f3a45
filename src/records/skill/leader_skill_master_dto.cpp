/*
 * Decides whether a leader skill applies to a card and spreads its amount over the card's
 * parameters.
 */
#include "records/skill/leader_skill_master_dto.h"

namespace tunora {

bool LeaderSkillMasterDTO::IsFeelTypeMatched(CardFeelTypes feelType) const {
  return MatchesFeelType(feelType, ToEnum<MusicFeelTypes>(m_vo->target_card_type));
}

bool LeaderSkillMasterDTO::HasParameter(ParameterTypes parameter) const {
  // A parameter named in two slots still counts once, so its amount is not doubled.
  return parameter == ParameterType1() || parameter == ParameterType2() || parameter == ParameterType3();
}

Parameters LeaderSkillMasterDTO::Spread(int amount, CardFeelTypes feelType, bool isVariety) const {
  // The variety effect looks only at `isVariety` and ignores the card's feel type.
  const bool applies = (EffectType() == EffectTypes::ParameterUp && IsFeelTypeMatched(feelType)) ||
                       (EffectType() == EffectTypes::VarietyUp && isVariety);
  if (!applies) return {};
  const auto on = [&](ParameterTypes parameter) { return HasParameter(parameter) ? amount : 0; };
  // The order must match the fields of `Parameters`. An amount of 10 on A and Luck gives 10, 0, 0,
  // 0, 10.
  return {on(ParameterTypes::A), on(ParameterTypes::B), on(ParameterTypes::C), on(ParameterTypes::Tension),
          on(ParameterTypes::Luck)};
}

}  // namespace tunora
