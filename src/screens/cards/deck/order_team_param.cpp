/*
 * Writes a deck's totals into six text labels, or dashes into all of them.
 */
#include "screens/cards/deck/order_team_param.h"

#include "engine/text/text.h"

namespace tunora {

DESCRIBE(OrderTeamParam) { REQUIRED_FIELDS(pwParam, spParam, tcParam, totalParam, tensionParam, luckParam); }

void OrderTeamParam::UpdateParam(int pw, int sp, int tc, int tension, int luck) {
  pwParam->SetText(std::to_string(pw));
  spParam->SetText(std::to_string(sp));
  tcParam->SetText(std::to_string(tc));
  // The total adds up the first three values: 120, 80 and 100 show 300. Tension and luck stay out
  // of it.
  totalParam->SetText(std::to_string(pw + sp + tc));
  tensionParam->SetText(std::to_string(tension));
  luckParam->SetText(std::to_string(luck));
}

void OrderTeamParam::Reset() {
  for (const Ref<Text>& text : {pwParam, spParam, tcParam, totalParam, tensionParam, luckParam}) text->SetText("---");
}

}  // namespace tunora
