/*
 * Fills the mission dialogs from MissionDTO data: one mission in detail, one just received, or the
 * list of those received together. The dialogs take their wording from MissionText and their icon
 * from CreateRewardIcon, so one mission reads alike wherever it appears. MissionPage clones a
 * dialog, calls Setup and then opens it; for a received mission it calls PlayClearAnim once the
 * dialog is open.
 */
#include "screens/player/mission/mission_detail_dialog.h"

#include "engine/animation/animator.h"
#include "foundation/localization/localization_manager.h"
#include "records/event/event_master_dto.h"
#include "records/mission/mission_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/player/mission/mission_list_item.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using ViewType = MissionMasterDTO::EViewType;

constexpr char MUSIC_TITLE[] = "mission_detail_dialog/music_title";

// Old children go first, so filling the same parent again does not pile up icons. CreateIcon may
// return nothing, and the parent then stays empty.
void CreateRewardIcon(UIIconBuilder& icons, const Ref<GameObject>& parent, const Shared<RewardDTO>& reward) {
  parent->DestroyChildren();
  if (const auto icon = icons.CreateIcon(parent, reward, reward->IconGainQuantity())) {
    icon->GetTransform().SetAnchoredPosition({0, 0});
  }
}

}  // namespace

DESCRIBE(MissionDetailDialogAnime) {
  REQUIRED_FIELDS(m_animator);
  ACTIONS(OnLandingClearIcon);
}

void MissionDetailDialogAnime::PlayClearAnim() { m_animator->Play("clear"); }

void MissionDetailDialogAnime::OnLandingClearIcon() {
  // The test keeps the clip silent if it runs before Setup has handed over a reward.
  if (m_rewardDTO) PlaySe(SE::COM_LOGIN_BONUS_STAMP);
}

DESCRIBE(MissionDetailDialog) {
  REQUIRED_FIELDS(m_missionText, m_taskText, m_rewardItemName, m_timeLimitText, m_receivedText, m_itemIcon,
                  m_dailyLabel, m_weeklyLabel, m_normalLabel, m_eventLabel, m_awardLabel, m_clearIcon, m_anime,
                  m_challengeMusicButton, m_jumpPresentBox);
}

void MissionDetailDialog::Setup(UIIconBuilder& icons, const Shared<MissionDTO>& mission, Mode mode) {
  const auto& master = mission->MissionMaster();
  const auto& reward = MissionText::ShownReward(*master);
  m_anime->Setup(reward);

  const bool isReceived = mode == Mode::Received;
  // This is only a first choice: the switch below also hides the time limit for Normal, Beginner
  // and Award missions, so it has to run after this line.
  m_timeLimitText->SetActive(!isReceived);
  m_receivedText->SetActive(isReceived);
  if (isReceived) m_receivedText->SetText(reward->GetReceivedText());

  // All labels go off first, so at most one is on after the switch.
  for (const auto& label : {m_dailyLabel, m_weeklyLabel, m_normalLabel, m_eventLabel, m_awardLabel}) {
    label->SetActive(false);
  }
  switch (mission->ViewType()) {
    // Daily and Weekly share the text and differ in the label alone; the time limit keeps the
    // state set above.
    case ViewType::Daily:
    case ViewType::Weekly:
      m_missionText->SetText(GetText("mission_detail_dialog/limited"));
      (mission->ViewType() == ViewType::Daily ? m_dailyLabel : m_weeklyLabel)->SetActive(true);
      break;
    case ViewType::Normal:
    case ViewType::Beginner:
      m_missionText->SetText(GetText("mission_detail_dialog/normal"));
      m_normalLabel->SetActive(true);
      m_timeLimitText->SetActive(false);
      break;
    case ViewType::Event:
      // An event mission without an event master gets an empty heading and still shows the event
      // label.
      m_missionText->SetText(mission->EventMaster() ? mission->EventMaster()->Title() : "");
      m_eventLabel->SetActive(true);
      break;
    case ViewType::Award:
      m_missionText->SetText(GetText("mission_detail_dialog/description"));
      m_awardLabel->SetActive(true);
      m_timeLimitText->SetActive(false);
      break;
  }

  m_taskText->SetText(MissionText::TaskLine(*mission, GetText(MUSIC_TITLE)));
  CreateRewardIcon(icons, m_itemIcon, reward);
  m_rewardItemName->SetText(MissionText::RewardNameLine(*reward));

  // Emptied first, so a mission that is not Challenging, or whose limit is 0, shows no date even
  // where the field is active.
  m_timeLimitText->SetText("");
  if (mission->Status() == MissionDTO::MissionStatus::Challenging && mission->LimitTime() > 0) {
    m_timeLimitText->SetText(GetText("mission_detail_dialog/time_limit", MissionText::Date(mission->LimitTime())));
  }
  m_clearIcon->SetActive(false);
  // The two buttons never show together: this one needs Detail mode, the other Received mode and a
  // reward that goes to the present box.
  m_challengeMusicButton->SetActive(!isReceived && mission->HasTArgetMusic());
  m_jumpPresentBox->SetActive(isReceived && reward->SendPresentBox());
}

DESCRIBE(MissionReceveItem) { REQUIRED_FIELDS(m_itemIcon, m_itemName, m_taskText); }

void MissionReceveItem::SetUP(UIIconBuilder& icons, const MissionDTO& mission) {
  const auto& reward = MissionText::ShownReward(*mission.MissionMaster());
  m_taskText->SetText(MissionText::TaskLine(mission, GetText(MUSIC_TITLE)));
  CreateRewardIcon(icons, m_itemIcon, reward);
  m_itemName->SetText(MissionText::RewardNameLine(*reward));
  // Switched on last, when its texts and icon are in place.
  Owner().SetActive(true);
}

DESCRIBE(MissionAllReceveDialog) {
  REQUIRED_FIELDS(m_receveCountText, m_jumpPresentBox, m_scroll, m_receveItem, m_noReceveText);
}

void MissionAllReceveDialog::Setup(UIIconBuilder& icons, const std::vector<Shared<MissionDTO>>& received,
                                   bool cantReceve) {
  m_receveCountText->SetText(GetText("mission_all_receve_dialog/receive_all", received.size()));
  bool toPresentBox = false;
  for (const auto& mission : received) {
    // Rows follow the order of `received`, one clone of m_receveItem each.
    Clone(m_receveItem, &m_scroll->Content()->Owner())->SetUP(icons, *mission);
    toPresentBox = toPresentBox || mission->MissionMaster()->Reward()->SendPresentBox();
  }
  // Has to come after the loop, when the rows exist.
  HoldListAtTop(m_scroll);
  m_jumpPresentBox->SetActive(toPresentBox);
  m_noReceveText->SetActive(cantReceve);
}

}  // namespace tunora
