/*
 * Fills the rows of the mission list and builds the strings they share with the dialogs. A row
 * keeps the mission or event given to Setup, and a tap only dispatches a view event. MissionPage
 * handles it, reading the record from the row or, for the extra reward, taking the mission's
 * master from the event itself. The mission's status decides the button: receive for
 * RewardUnReceived, detail for Challenging, otherwise neither.
 */
#include "screens/player/mission/mission_list_item.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/utils/unix_time.h"
#include "records/event/event_master_dto.h"
#include "records/mission/mission_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

using LocalizationManager::GetText;
using MissionListItemEvent::MissionListItemEventTitleParam;
using MissionListItemEvent::MissionListItemParam;

namespace MissionText {

// Returns a reference, which keeps nothing alive by itself; copy the Shared to hold the reward for
// longer.
const Shared<RewardDTO>& ShownReward(const MissionMasterDTO& master) {
  return master.ExReward() ? master.ExReward() : master.Reward();
}

// An ITEM named Ticket with a quantity of 3 gives "Ticket×3"; a type other than ITEM and ROOM
// gives the bare name.
std::string RewardNameLine(const RewardDTO& reward) {
  const bool isCounted = reward.MasterType() == RewardDTO::Type::ITEM || reward.MasterType() == RewardDTO::Type::ROOM;
  return isCounted ? fmt::format("{}×{}", reward.Name(), reward.IconGainQuantity()) : reward.Name();
}

// The caller passes the format because the rows and the dialogs use different text keys for the
// song.
std::string TaskLine(const MissionDTO& mission, std::string_view musicTitleFormat) {
  std::string line = mission.MissionMaster()->Description();
  if (const auto& song = mission.MusicProfileMaster()) line += Format(musicTitleFormat, song->Title());
  return line;
}

// Month, day and hour carry no leading zero in this pattern, while the minutes take two digits.
std::string Date(int64_t unixTime) { return UnixTime::FromUnixTime(unixTime).ToString("yyyy/M/d H:mm"); }

// 3 of 10 gives 0.3, and 12 of 10 is cut to 1. The early return keeps a zero `required` out of the
// division and a negative count out of the gauge.
float GaugeRate(int done, int required) {
  if (required <= 0 || done <= 0) return 0;
  return std::min(static_cast<float>(done) / static_cast<float>(required), 1.0f);
}

}  // namespace MissionText

DESCRIBE(MissionListItemBase) {}

DESCRIBE(MissionListItem) {
  REQUIRED_FIELDS(m_itemTitle, m_receiveButton, m_detailButton, m_gaugeMask, m_clearIcon, m_beginnerIcon,
                  m_progressValue, m_itemIcon, m_daily, m_ExRewardButton);
  // Kept apart from the required fields: a row may lack either label, so Setup tests both before
  // use.
  FIELDS(m_timeLimitLabel, m_exTimeLimitLabel);
  ACTIONS(OnReceive, OnDetail);
}

// The type is written tunora::MissionDTO because the member function MissionDTO() hides that name
// inside the class.
void MissionListItem::Setup(UIIconBuilder& icons, Shared<tunora::MissionDTO> mission) {
  m_missionDTO = std::move(mission);
  const tunora::MissionDTO& shown = *m_missionDTO;
  const auto& master = shown.MissionMaster();

  // An event mission prefers the ex label and falls back to the ordinary one where the row has
  // none. When both exist, the one not in use goes off.
  if (m_exTimeLimitLabel && shown.ViewType() == MissionMasterDTO::EViewType::Event) {
    if (m_timeLimitLabel) m_timeLimitLabel->SetActive(false);
    m_exTimeLimitLabel->SetActive(true);
    SetLimitTime(*m_exTimeLimitLabel, shown);
  } else if (m_timeLimitLabel) {
    m_timeLimitLabel->SetActive(true);
    if (m_exTimeLimitLabel) m_exTimeLimitLabel->SetActive(false);
    SetLimitTime(*m_timeLimitLabel, shown);
  }
  m_daily->SetActive(shown.IsEventDailyMission());
  m_itemTitle->SetText(MissionText::TaskLine(shown, GetText("mission_list_item/music_title")));

  // The text shows the raw count, so 12 of 10 reads "12/10" while the gauge stops at full.
  m_progressValue->SetText(fmt::format("{}/{}", shown.CompleteCount(), master->CompleteCount()));
  Transform& gauge = m_gaugeMask->GetTransform();
  // The full width is read once, before the first resize. At a width of 200, 3 of 10 sets 60;
  // reading the width again at the next Setup would take 60 as full and shrink the gauge to 18.
  if (m_gaugeWidthMax < 0) m_gaugeWidthMax = gauge.Size().x;
  gauge.SetSize(
      {MissionText::GaugeRate(shown.CompleteCount(), master->CompleteCount()) * m_gaugeWidthMax, gauge.Size().y});

  const auto status = shown.Status();
  using Status = tunora::MissionDTO::MissionStatus;
  m_clearIcon->SetActive(status != Status::Challenging);
  m_beginnerIcon->SetActive(status == Status::Challenging &&
                            master->ViewType() == MissionMasterDTO::EViewType::Beginner);
  m_receiveButton->SetActive(status == Status::RewardUnReceived);
  m_detailButton->SetActive(status == Status::Challenging);

  const auto& reward = MissionText::ShownReward(*master);
  m_itemIcon->DestroyChildren();
  if (const auto icon = icons.CreateIcon(m_itemIcon, reward, reward->IconGainQuantity())) {
    icon->GetTransform().SetAnchoredPosition({0, 0});
  }
  m_ExRewardButton->Owner().SetActive(false);
  if (master->ExReward()) SetExRewardButton(master);
}

// The text is emptied first, so a limit below 1 or a reward already received leaves the label
// blank, though active. The other two statuses print the same LimitTime in different wording.
void MissionListItem::SetLimitTime(GameObject& label, const tunora::MissionDTO& mission) {
  const auto text = label.Find("Text")->GetComponent<Text>();
  text->SetText("");
  using Status = tunora::MissionDTO::MissionStatus;
  if (mission.LimitTime() < 1) return;
  const std::string date = MissionText::Date(mission.LimitTime());
  if (mission.Status() == Status::RewardUnReceived) {
    text->SetText(GetText("mission_list_item/reward_limit", date));
  } else if (mission.Status() == Status::Challenging) {
    text->SetText(GetText("common/expired_at", date));
  }
}

void MissionListItem::SetExRewardButton(const Shared<MissionMasterDTO>& master) {
  // The lambda holds its own copy of the Shared, so the master is still there when the click
  // comes.
  m_ExRewardButton->OnClick().Add(
      this, [this, master] { DispatchViewEvent(MissionListItemEvent::EVENT_MISSIONLISTITEM_EXTRA, master); });
  m_ExRewardButton->Owner().SetActive(true);
}

void MissionListItem::OnReceive() {
  // The row itself goes along, not just its mission, because the page hides that row after a
  // single receive.
  DispatchViewEvent(MissionListItemEvent::EVENT_MISSIONLISTITEM_RECEIVE, MissionListItemParam{Ref(this)});
}

void MissionListItem::OnDetail() {
  DispatchViewEvent(MissionListItemEvent::EVENT_MISSIONLISTITEM_DETAIL, MissionListItemParam{Ref(this)});
}

DESCRIBE(MissionListItemEventTitle) {
  REQUIRED_FIELDS(m_titleText, m_clearImage);
  ACTIONS(OnInfomation);
}

// `event` must not be null: its title is read at once.
void MissionListItemEventTitle::Setup(Shared<tunora::EventMasterDTO> event, bool isClear) {
  m_eventMasterDTO = std::move(event);
  m_titleText->SetText("「" + m_eventMasterDTO->Title() + "」");
  m_clearImage->SetActive(isClear);
}

void MissionListItemEventTitle::OnInfomation() {
  DispatchViewEvent(MissionListItemEvent::EVENT_MISSIONLISTITEM_INFOMATION, MissionListItemEventTitleParam{Ref(this)});
}

}  // namespace tunora
