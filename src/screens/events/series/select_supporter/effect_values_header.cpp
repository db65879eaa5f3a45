/*
 * Writes the three bonuses of a series into the band: a total over the cards of all decks, the
 * fixed feel type bonus, and the event's boost, which is left out when its status has no text.
 */
#include "screens/events/series/select_supporter/effect_values_header.h"

#include "engine/format/format.h"
#include "engine/text/text.h"
#include "records/card/card_dto.h"
#include "records/event/event_master_dto.h"
#include "records/series/series_dto.h"

namespace tunora {

DESCRIBE(EffectValuesHeader) {
  REQUIRED_FIELDS(m_SpValue, m_SeriesValue, m_EventValue, m_SeriesArrow, m_EventArrow, m_TypeMatchStr,
                  m_EventValueTypeStr);
}

std::string EffectValuesHeader::BoostPercentage(float rate) {
  // The rate counts in ten-thousandths, so 250 becomes 2.5 per cent before it is formatted.
  const float percentage = rate / 10000.f * 100.f;
  return FormatValue(percentage) + "%";
}

void EffectValuesHeader::Setup(const EventMasterDTO& eventMaster, const SeriesDTO& series, int64_t serverTime) {
  float total = 0;
  for (const auto& deck : series.Decks()) {
    for (const auto& card : deck->Cards()) {
      // Cards() can hold empty slots as null, which add nothing.
      if (card) total += card->EventBonusValue(serverTime);
    }
  }
  // The sum keeps its fractions and only the result is cut, not rounded: 37.5 shows 37%.
  m_SpValue->SetText(std::to_string(static_cast<int>(total)) + "%");

  m_SeriesValue->SetText(Format(m_TypeMatchStr, std::to_string(TYPE_MATCH_BONUS) + "%"));
  m_SeriesArrow->SetActive(true);

  const int statusType = static_cast<int>(eventMaster.SeriesEventBoostStatusType());
  // Status types count from 1. Zero or one beyond the texts gives an empty text and hides the
  // arrow.
  const bool isBoosted = statusType >= 1 && statusType <= std::ssize(m_EventValueTypeStr);
  m_EventValue->SetText(
      isBoosted ? Format(m_EventValueTypeStr[statusType - 1], BoostPercentage(eventMaster.SeriesEventBoostRate()))
                : "");
  m_EventArrow->SetActive(isBoosted);
}

}  // namespace tunora
