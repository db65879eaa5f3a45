/*
 * Fills a popup with its fixed texts, the time of the next hand-out and the reward just received.
 * Init runs the three setters, which share nothing but the popup's widgets, so one of them can be
 * called again by itself. Closing is left to the action stored by Initialize; without one, Close
 * does nothing.
 */
#include "screens/room/world/objects/time_limit_receive_popup.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/unix_time.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(TimeLimitReceivePopup) {
  REQUIRED_FIELDS(m_Title, m_description, m_present_send, m_RewardIcon, m_rewardText, m_NextDate);
  ACTIONS(Close);
}

void TimeLimitReceivePopup::Close() {
  if (m_close) m_close();
}

void TimeLimitReceivePopup::Init(const Shared<RewardDTO>& reward, int64_t time, const Ref<UIIconBuilder>& builder) {
  SetText();
  SetNextDate(time);
  SetReward(reward, builder);
}

void TimeLimitReceivePopup::SetText() {
  m_Title->SetText(GetText("camp_timelimit_window/title"));
  m_description->SetText(GetText("camp_timelimit_window/get_pulsegem"));
  m_present_send->SetText(GetText("mission_detail_dialog/gift"));
}

std::string TimeLimitReceivePopup::NextDateText(int64_t time) {
  // Zero or a negative time gives an empty label. Otherwise the parts are padded to two digits, so
  // 7 March, 9:05 is put into the text as "03/07 09:05".
  if (time < 1) return "";
  const DateTime at = UnixTime::FromUnixTime(time);
  return GetText("camp_timelimit_window/next_date",
                 fmt::format("{:02}/{:02} {:02}:{:02}", at.Month(), at.Day(), at.Hour(), at.Minute()));
}

void TimeLimitReceivePopup::SetNextDate(int64_t time) { m_NextDate->SetText(NextDateText(time)); }

void TimeLimitReceivePopup::SetReward(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& builder) {
  // Without a reward the icon and text of the last call stay.
  if (!reward) return;
  // The last reward's icon goes with it.
  m_RewardIcon->DestroyChildren();
  if (builder) builder->CreateIcon(m_RewardIcon, reward, UIIconBuilder::NO_COUNT);
  m_rewardText->SetText(GetText("camp_timelimit_window/reward", reward->Name(), reward->GainQuantity()));
}

}  // namespace tunora
