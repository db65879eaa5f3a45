/*
 * Builds the rows of a dialog that lists event rewards, each with its name, its icon and the
 * points it was reached at. The three `Setup` overloads choose the heading and description, then
 * pass each reward to `CreateRewardElement`, which clones a row and fills it. The overload taking
 * `EventRewardDTO` records only gathers their contents and hands them to the second. Rows pile up
 * in `m_content` until `ClosedCallback` removes them, so the dialog has to close between two
 * setups.
 */
#include "screens/events/common/event_point_reward_dialog.h"

#include "engine/format/format.h"
#include "foundation/localization/localization_manager.h"
#include "records/coop/event_coop_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_reward_dto.h"
#include "records/reward/reward_dto.h"
#include "records/story/story_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using Types = EventMasterDTO::Types;

// Type values count from 1, list positions from 0. A type of 0 would wrap round to the largest
// `size_t`, which matches no title label and makes `SetTitle` use the first unit.
size_t IndexOf(Types type) { return static_cast<size_t>(type) - 1; }

std::string TitleOf(const RewardDTO& reward) {
  // Leaves early, since the story case reads through `Reward()`.
  if (!reward.Reward()) return "";
  switch (reward.MasterType()) {
    using enum RewardDTO::Type;
    case ITEM:
    // A quantity of -1 means that no count is shown: a quantity of 3 gives the name followed by
    // ×3, and -1 the name alone.
    case ROOM: return Format(reward.GainQuantity() == -1 ? "{0}" : "{0}×{1}", reward.Name(), reward.GainQuantity());
    case VOICE: return GetText("common/reward_voice", reward.Name());
    case STORY: return GetText("common/reward_story", reward.Reward().As<StoryMasterDTO>()->Title());
    default: return reward.Name();
  }
}

// Returns a localization key, which `SetNode` turns into text. Items, rooms and voices share the
// default one.
const char* ExplanationOf(RewardDTO::Type type) {
  switch (type) {
    using enum RewardDTO::Type;
    case STORY: return "common/reward_story_description";
    case BG: return "common/reward_bg_image";
    case COSTUME: return "common/achieve_costume";
    case MUSIC: return "common/reward_music";
    case SIUATION_CARD: return "common/reward_situation_card";
    case DECORATION: return "common/reward_decoration";
    default: return "common/reward_sent_message";
  }
}

const char* DescriptionOf(Types type) {
  if (type == Types::SPECIAL || type == Types::VALENTINE) return "event_point_reward_dialog/special_description";
  if (type == Types::COOP) return "event_point_reward_dialog/coop_person_description";
  return "event_point_reward_dialog/description";
}

}  // namespace

DESCRIBE(EventPointRewardDialogItem) {
  REQUIRED_FIELDS(m_rewardIcon, m_achievementPointText, m_titleText, m_descriptionText, m_AchievementPointUnit);
}

void EventPointRewardDialogItem::SetTitle(size_t typeIndex, int64_t point,
                                          const Shared<EventDetailMasterDTO>& eventDetail) {
  // The bounds test must come first, as a type beyond the list has no entry to look at. With units
  // for positions 0 and 1 only, a type index of 4 falls back to position 0. Without an event
  // detail the list therefore needs at least one unit: `at` throws on an empty one.
  const bool hasOwnUnit = typeIndex < m_AchievementPointUnit.size() && !m_AchievementPointUnit[typeIndex].empty();
  const std::string unit =
      eventDetail ? eventDetail->ItemUnitName() : m_AchievementPointUnit.at(hasOwnUnit ? typeIndex : 0);
  const std::string achieved = GetText("event_point_reward_dialog_item/achieved", point, unit);
  m_achievementPointText->SetText(eventDetail ? Format("{0} {1}", eventDetail->EventItemName(), achieved) : achieved);
}

void EventPointRewardDialogItem::SetNode(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& iconBuilder,
                                         bool entirety) {
  iconBuilder->CreateIcon(m_rewardIcon, reward, UIIconBuilder::NO_COUNT);
  m_titleText->SetText(TitleOf(*reward));
  m_descriptionText->SetText(GetText(ExplanationOf(reward->MasterType())));
  m_descriptionText->SetActive(!entirety);
}

DESCRIBE(EventPointRewardDialog) {
  REQUIRED_FIELDS(m_TitleLabels, m_CoopLabels, m_content, m_dialogItem, m_ScrollRect, m_Description);
}

void EventPointRewardDialog::Setup(const std::vector<Shared<EventRewardDTO>>& rewards, Builder iconBuilder,
                                   Detail eventDetail) {
  std::vector<Shared<EventPointRewardMasterDTO>> pointRewards;
  std::vector<Shared<RepeatRewardDTO>> repeatRewards;
  for (const auto& reward : rewards) {
    std::ranges::copy(reward->EventPointRewardMasters(), std::back_inserter(pointRewards));
    std::ranges::copy(reward->RepeatRewards(), std::back_inserter(repeatRewards));
  }
  // Repeat rewards of several records are merged into point order; equal points keep the order
  // they came in. Point rewards are not sorted here and stay ahead of all repeat rewards.
  std::ranges::stable_sort(repeatRewards, {}, [](const auto& reward) { return reward->Point(); });
  Setup(pointRewards, repeatRewards, iconBuilder, *rewards.at(0)->EventMaster(), eventDetail);
}

void EventPointRewardDialog::Setup(const std::vector<Shared<EventPointRewardMasterDTO>>& pointRewards,
                                   const std::vector<Shared<RepeatRewardDTO>>& repeatRewards, Builder iconBuilder,
                                   const EventMasterDTO& eventMaster, Detail eventDetail) {
  const Types type = eventMaster.EventType();
  // A co-op event shows no title label at all; its heading is the first co-op label instead.
  for (size_t i = 0; i < m_TitleLabels.size(); ++i)
    m_TitleLabels[i]->SetActive(i == IndexOf(type) && type != Types::COOP);
  m_CoopLabels.at(0)->SetActive(type == Types::COOP);
  m_CoopLabels.at(1)->SetActive(false);
  m_Description->SetText(GetText(DescriptionOf(type)));
  for (const auto& master : pointRewards) {
    // An extra reward takes the place of the normal one in the list.
    const auto& reward = master->ExReward() ? master->ExReward() : master->Reward();
    CreateRewardElement(IndexOf(type), master->ReachPoint(), reward, eventDetail, iconBuilder);
  }
  for (const auto& reward : repeatRewards)
    CreateRewardElement(IndexOf(type), reward->Point(), reward, eventDetail, iconBuilder);
  ScrollToTop();
}

void EventPointRewardDialog::Setup(const std::vector<Shared<EventCoopPointRewardMasterDTO>>& coopRewards,
                                   Builder iconBuilder, Detail eventDetail) {
  m_CoopLabels.at(0)->SetActive(false);
  m_CoopLabels.at(1)->SetActive(true);
  m_Description->SetText(GetText("event_point_reward_dialog/coop_etirety_description"));
  for (const auto& master : coopRewards) {
    CreateRewardElement(IndexOf(Types::COOP), master->ReachPoint(), master->Reward(), eventDetail, iconBuilder, true);
  }
  ScrollToTop();
}

void EventPointRewardDialog::CreateRewardElement(size_t typeIndex, int64_t point, const Shared<RewardDTO>& reward,
                                                 Detail eventDetail, Builder iconBuilder, bool entirety) {
  const auto row = Clone(m_dialogItem, m_content);
  row->SetTitle(typeIndex, point, eventDetail);
  row->SetNode(reward, iconBuilder, entirety);
}

void EventPointRewardDialog::ScrollToTop() { HoldListAtTop(m_ScrollRect); }

void EventPointRewardDialog::ClosedCallback() {
  // Empties the list for the next opening, as `Setup` only ever adds rows.
  m_content->DestroyChildren();
  Super::ClosedCallback();
}

}  // namespace tunora
