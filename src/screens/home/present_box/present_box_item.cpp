/*
 * Fills the rows of the present box and its history, and the dialog that sums up what a
 * receive-all brought. Both kinds of row share ShowReward and ShowTime, but only a waiting present
 * is remembered, because OnOpen sends it out with EventOpen. The row itself requests nothing;
 * whoever handles that event does the receiving.
 */
#include "screens/home/present_box/present_box_item.h"

#include "engine/format/strings.h"
#include "foundation/localization/localization_manager.h"
#include "records/present/present_box_dto.h"
#include "records/present/present_box_open_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

void ShowTime(Text& day, Text& time, const DateTime& moment) {
  // Month, day and hour have no leading zero: 5 March, 09:07 gives "3/5" and "9:07".
  day.SetText(moment.ToString("M/d"));
  time.SetText(moment.ToString("H:mm"));
}

}  // namespace

DESCRIBE(PresentBoxItem) {
  REQUIRED_FIELDS(m_Icon, m_ItemName, m_Description, m_GetDay, m_GetTime, m_LimitDay, m_LimitTime);
  ACTIONS(OnOpen);
}

void PresentBoxItem::SetData(UIIconBuilder& icons, const Shared<PresentBoxDTO>& present) {
  m_PresentBoxDTO = present;
  ShowReward(icons, present->Reward(), present->Quantity(), present->Body());
  ShowTime(*m_GetDay, *m_GetTime, present->Send());
  // A present that never expires has a blank day, and the placeholder text stands in the time
  // field.
  if (present->HasExpireTime()) return ShowTime(*m_LimitDay, *m_LimitTime, present->ExpireTime());
  m_LimitDay->SetText("");
  m_LimitTime->SetText(GetText("common/empty_description"));
}

// Leaves m_PresentBoxDTO and the limit texts untouched. The history row's prefab still needs those
// texts, since the field list requires them for both kinds of row.
void PresentBoxItem::SetData(UIIconBuilder& icons, const PresentReceivedBoxDTO& present) {
  ShowReward(icons, present.Reward(), present.Quantity(), present.Body());
  ShowTime(*m_GetDay, *m_GetTime, present.Received());
}

void PresentBoxItem::ShowReward(UIIconBuilder& icons, const Shared<RewardDTO>& reward, int quantity,
                                const std::string& message) {
  const bool isMessage = reward->MasterType() == RewardDTO::Type::MESSAGE;
  // A message has no amount to show. Three of a reward named "Gem" read "Gem  x3", which is why
  // the icon below is drawn without a count.
  m_ItemName->SetText(isMessage ? reward->Name() : fmt::format("{}  x{}", reward->Name(), quantity));
  m_Description->SetText(message);
  icons.CreateIcon(m_Icon, reward, UIIconBuilder::NO_COUNT);
}

void PresentBoxItem::OnOpen() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EventOpen, m_PresentBoxDTO);
}

DESCRIBE(PresentRewardIcon) { REQUIRED_FIELDS(m_Icon, m_Text); }

void PresentRewardIcon::SetUp(const Shared<RewardDTO>& reward, UIIconBuilder& icons) {
  m_Text->SetText(fmt::format("×{}", reward->GainQuantity()));
  icons.CreateIconS(m_Icon, reward, UIIconBuilder::NO_COUNT);
}

DESCRIBE(PresentAllReceveDialog) { REQUIRED_FIELDS(m_receveCountText, m_scroll, m_cantReceveText, m_rewardIconPrefab); }

void PresentAllReceveDialog::SetUp(UIIconBuilder& icons, const PresentBoxOpenAllDTO& result) {
  m_receveCountText->SetText(GetText("present_box_manager/receive_all", result.ReceiveCount()));
  // Line breaks are removed to keep the note in one run: "a\nb" becomes "※ab". Without an error
  // the text is emptied.
  m_cantReceveText->SetText(result.HasErrorMessage() ? "※" + ReplaceAll(result.ErrorMessage(), "\n", "") : "");
  for (const auto& reward : result.RewardsDTO())
    Clone(m_rewardIconPrefab, &m_scroll->Content()->Owner())->SetUp(reward, icons);

  // The object is destroyed from the callback of Close, not beside it, so the closing can finish
  // first.
  SetCancelCallback(Bind(this, [this] { Close(Bind(this, [this] { Owner().Destroy(); })); }));
  // The clone is shown first: an object that is not shown hosts no task, so the list would not be held.
  ShowAndOpen();
  HoldListAtTop(m_scroll);
}

}  // namespace tunora
