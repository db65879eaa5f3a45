/*
 * Fills an event's repeat-reward row and, when the repeat is a lottery, opens a dialog that lists
 * the prizes with their chances. SetInfo stores the master and the icon builder before anything
 * else, because the later steps and the button handler read them from the members. The dialog is
 * cloned on each press and receives the same master and builder. The character variant reuses this
 * flow and swaps only the header, through the virtual SetupHeaderLabel.
 */
#include "screens/events/common/repeat_reward_node.h"

#include "engine/format/format.h"
#include "engine/graphics/canvas_group.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localization/localization_manager.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "records/reward/repeat_reward_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

using LocalizationManager::GetText;

// The code null-checks the optional fields before use, but uses the required ones without a check.
DESCRIBE(RepeatRewardNode) {
  REQUIRED_FIELDS(m_header, m_multiRewards);
  FIELDS(m_description, m_singleRewardIconFrame, m_repeatRewardDialogPrefab);
  ACTIONS(OnLotteryRewardsButton);
}
DESCRIBE(RepeatRewardDialogContent) { REQUIRED_FIELDS(m_rewardIconFrame, m_name, m_rate, m_rateValue); }
DESCRIBE(RepeatRewardDialog) {
  REQUIRED_FIELDS(m_popUp, m_scrollRect, m_contentBase, m_contentTemplate);
  ACTIONS(OnCloseButton);
}
DESCRIBE(CharacterEventRepeatRewardNode) { FIELDS(m_Condition, m_Unit, m_InsertComma); }

// A null master returns before anything changes, so the row keeps its earlier content and
// visibility.
void RepeatRewardNode::SetInfo(Shared<EventRepeatMasterDTO> repeatMaster, Ref<UIIconBuilder> builder) {
  if (!repeatMaster) return;
  m_eventRepeatMaster = std::move(repeatMaster);
  m_builder = std::move(builder);
  SetupHeaderLabel();
  if (m_eventRepeatMaster->RewardRepeat() == EventRepeatMasterDTO::RewardRepeatType::LOTTERY) {
    SetupForMulti();
  } else {
    SetupForSingle();
  }
  SetActive(true);
}

void RepeatRewardNode::SetupForMulti() { m_multiRewards->SetActive(true); }

// An empty reward list must return here, since front() on an empty vector is undefined; SetInfo
// still shows the row, with its header. Of several rewards only the first is shown.
void RepeatRewardNode::SetupForSingle() {
  m_multiRewards->SetActive(false);
  if (m_eventRepeatMaster->RepeatRewardMasters().empty()) return;
  CreateItemIcon();
  if (m_description)
    m_description->SetText(m_eventRepeatMaster->RepeatRewardMasters().front()->Reward()->GetRewardName());
}

void RepeatRewardNode::CreateItemIcon() {
  if (!m_singleRewardIconFrame || m_eventRepeatMaster->RepeatRewardMasters().empty()) return;
  // Clears the earlier icon, so that a second SetInfo does not stack a new one on top of it.
  m_singleRewardIconFrame->DestroyChildren();
  m_builder->CreateIcon(m_singleRewardIconFrame, m_eventRepeatMaster->RepeatRewardMasters().front()->Reward(),
                        UIIconBuilder::NO_COUNT);
}

void RepeatRewardNode::OnLotteryRewardsButton() {
  if (!m_eventRepeatMaster || !m_repeatRewardDialogPrefab) return;
  const Ref<RepeatRewardDialog> dialog = Clone(m_repeatRewardDialogPrefab, GetRootView()->GetObject());
  dialog->Open(m_eventRepeatMaster, m_builder);
  PlaySe(SE::COM_OK);
}

void RepeatRewardDialogContent::Setup(Shared<RepeatRewardMasterDTO> repeatRewardMaster, float totalRate,
                                      bool isSameRate, const Ref<UIIconBuilder>& builder) {
  m_repeatRewardMaster = std::move(repeatRewardMaster);
  builder->CreateIcon(m_rewardIconFrame, m_repeatRewardMaster->Reward(), UIIconBuilder::NO_COUNT);
  SetupRewardName();
  SetupRewardRate(totalRate, isSameRate);
}

void RepeatRewardDialogContent::SetupRewardName() { m_name->SetText(m_repeatRewardMaster->Reward()->GetRewardName()); }

// Hides the whole rate part when the weights are equal; the text is then left unset.
void RepeatRewardDialogContent::SetupRewardRate(float totalRate, bool isSameRate) {
  m_rate->SetActive(!isSameRate);
  if (!isSameRate) m_rateValue->SetText(Format("{0:#0.##0}%", m_repeatRewardMaster->GetPercentRate(totalRate)));
}

// The master is kept in a member because CreateContents goes on reading it in later frames.
void RepeatRewardDialog::Open(Shared<EventRepeatMasterDTO> eventRepeatMaster, Ref<UIIconBuilder> builder) {
  m_eventRepeatMaster = std::move(eventRepeatMaster);
  Show();
  StartTask(CreateContents(std::move(builder)));
  m_popUp->onOpen();
}

void RepeatRewardDialog::Show() {
  SetActive(true);
  const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
  group->SetAlpha(1);
  group->SetInteractable(true);
  group->SetBlocksRaycasts(true);
}

// The builder is taken by value so that the coroutine holds its own handle across the frames it
// waits.
Task RepeatRewardDialog::CreateContents(Ref<UIIconBuilder> builder) {
  m_scrollRect->SetVerticalNormalizedPosition(1);
  co_await NextFrame{};
  int built = 0;
  for (const auto& prize : m_eventRepeatMaster->RepeatRewardMasters()) {
    const Ref<RepeatRewardDialogContent> entry = Clone(m_contentTemplate, m_contentBase);
    entry->GetTransform().SetLocalPosition(Vec3{});
    entry->GetTransform().SetLocalScale({1, 1, 1});
    entry->Setup(prize, m_eventRepeatMaster->TotalRate(), m_eventRepeatMaster->IsSameRate(), builder);
    entry->SetActive(true);
    // Spreads the cloning over frames: 25 prizes are built as 10, 10 and 5, with a wait after the
    // 10th and the 20th.
    if (++built % ENTRIES_PER_FRAME == 0) co_await NextFrame{};
  }
}

void RepeatRewardDialog::OnCloseButton() {
  // The object is destroyed in the callback handed to the pop-up, not at the press itself.
  m_popUp->onClose(Bind(this, [this] { Owner().Destroy(); }));
  PlaySe(SE::COM_CANCEL);
}

void RepeatRewardNode::SetupHeaderLabel() {
  m_header->SetText(
      GetText("repeat_reward_node/header", m_eventRepeatMaster->StartPoint(), m_eventRepeatMaster->RepetitionValue()));
}

void CharacterEventRepeatRewardNode::SetInfo(Shared<EventRepeatMasterDTO> repeatMaster,
                                             Shared<EventDetailMasterDTO> eventDetailMaster,
                                             Ref<UIIconBuilder> builder) {
  // Must be stored before the base SetInfo, which calls SetupHeaderLabel and so reads it.
  m_eventDetailMaster = std::move(eventDetailMaster);
  RepeatRewardNode::SetInfo(std::move(repeatMaster), std::move(builder));
}

// With commas on, 12500 becomes "12,500"; otherwise it stays "12500".
std::string CharacterEventRepeatRewardNode::Number(int value) const {
  return m_InsertComma ? Format(CommaFormat, value) : std::to_string(value);
}

// Without an event detail the item name and unit are empty strings, and the header is still
// written.
void CharacterEventRepeatRewardNode::SetupHeaderLabel() {
  const std::string itemName = m_eventDetailMaster ? m_eventDetailMaster->EventItemName() : "";
  const std::string unit = m_eventDetailMaster ? m_eventDetailMaster->ItemUnitName() : "";
  m_header->SetText(GetText("character_event_repeat_reward_node/header", Format(m_Condition, itemName), unit,
                            Number(m_eventRepeatMaster->StartPoint()), Number(m_eventRepeatMaster->RepetitionValue())));
}

}  // namespace tunora
