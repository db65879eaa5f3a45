#pragma once

#include "server/master/master_dto.h"
#include "server/vo/event_master_vo.h"

namespace tunora {

/// What a card at one limit break adds to an event's gains during a period.
class EventBonusCardMasterDTO : public MasterDTO<EventBonusCardMasterVO> {
 public:
  static constexpr const char* MASTER_NAME = "EventBonusCardMaster";

  const std::string& EventMasterCode() const { return m_vo->event_master_code; }
  const std::string& CardMasterCode() const { return m_vo->card_master_code; }
  int LimitBreak() const { return m_vo->limit_break; }
  int BonusType() const { return m_vo->bonus_type; }
  int OrderIndex() const { return m_vo->order_index; }
  int64_t PeriodStartAt() const { return m_vo->period_start_at; }
  /// 0 is no end.
  int64_t PeriodEndAt() const { return m_vo->period_end_at; }

  bool IsItemAmountBonus() const { return BonusType() >= FIRST_ITEM_TYPE && BonusType() <= LAST_ITEM_TYPE; }
  /// A number of items, or else a percentage.
  int BonusValue() const { return ToShownValue(m_vo->bonus_value); }
  int AwakeAdditionalValue() const { return ToShownValue(m_vo->awake_additional_value); }

 private:
  static constexpr int FIRST_ITEM_TYPE = 2;
  static constexpr int LAST_ITEM_TYPE = 4;

  int ToShownValue(int stored) const { return IsItemAmountBonus() ? stored : stored / 100; }
};

}  // namespace tunora
