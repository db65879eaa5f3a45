#include "screens/events/common/repeat_reward_node.h"

#include "engine/format/format.h"
#include "foundation/localization/localization_manager.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(RepeatRewardNode) { REQUIRED_FIELDS(m_header, m_multiRewards); }
DESCRIBE(CharacterEventRepeatRewardNode) { FIELDS(m_Condition, m_Unit, m_InsertComma); }

void RepeatRewardNode::SetInfo(Shared<EventRepeatMasterDTO> repeatMaster, Ref<UIIconBuilder> builder) {
  if (!repeatMaster) return;
  m_eventRepeatMaster = std::move(repeatMaster);
  m_builder = std::move(builder);
  SetupHeaderLabel();
  m_multiRewards->SetActive(m_eventRepeatMaster->RewardRepeat() == EventRepeatMasterDTO::RewardRepeatType::LOTTERY);
  SetActive(true);
}

void RepeatRewardNode::SetupHeaderLabel() {
  m_header->SetText(
      GetText("repeat_reward_node/header", m_eventRepeatMaster->StartPoint(), m_eventRepeatMaster->RepetitionValue()));
}

void CharacterEventRepeatRewardNode::SetInfo(Shared<EventRepeatMasterDTO> repeatMaster,
                                             Shared<EventDetailMasterDTO> eventDetailMaster,
                                             Ref<UIIconBuilder> builder) {
  m_eventDetailMaster = std::move(eventDetailMaster);
  RepeatRewardNode::SetInfo(std::move(repeatMaster), std::move(builder));
}

std::string CharacterEventRepeatRewardNode::Number(int value) const {
  return m_InsertComma ? Format(CommaFormat, value) : std::to_string(value);
}

void CharacterEventRepeatRewardNode::SetupHeaderLabel() {
  const std::string itemName = m_eventDetailMaster ? m_eventDetailMaster->EventItemName() : "";
  const std::string unit = m_eventDetailMaster ? m_eventDetailMaster->ItemUnitName() : "";
  m_header->SetText(GetText("character_event_repeat_reward_node/header", Format(m_Condition, itemName), unit,
                            Number(m_eventRepeatMaster->StartPoint()), Number(m_eventRepeatMaster->RepetitionValue())));
}

}  // namespace tunora
