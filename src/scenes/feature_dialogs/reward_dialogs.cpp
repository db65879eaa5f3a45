/*
 * Turns rewards into texts and icons. Two helpers choose a title and a description by the reward's
 * type; the row classes write them to their labels and have the icon builder fill the icon slot. A
 * reward without a title leaves the title label as it was. The extra reward dialog shows icons
 * without texts, and empties its slots first so that it can be set up again.
 */
#include "scenes/feature_dialogs/reward_dialogs.h"

#include "foundation/localization/localization_manager.h"
#include "records/costume/costume_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using enum RewardDTO::Type;

// The rows pass this to the icon builder in place of an amount.
constexpr int NO_QUANTITY = -1;

/// None for a reward that has no title here.
std::optional<std::string> TitleOf(const RewardDTO& reward) {
  // Tested before the switch, because several cases read the name through this pointer.
  if (!reward.Reward()) return std::nullopt;
  switch (reward.MasterType()) {
    case MESSAGE:
    case ITEM:
    // An item named Ticket with a gain of 3 reads Ticket×3.
    case ROOM: return fmt::format("{}×{}", reward.Reward()->Name(), reward.GainQuantity());
    // Voices and stories take their name from the reward itself, and not from the record behind
    // it.
    case VOICE: return GetText("common/reward_voice", reward.Name());
    case STORY: return GetText("common/reward_story", reward.Name());
    case ITEM_PACK: return std::nullopt;
    default: return reward.Reward()->Name();
  }
}

// An empty wearer selects a wording without a name. Costumes of other types get one general text,
// even when the wearer is known.
std::string DescribeCostume(const CostumeMasterDTO& costume, const std::string& wearer) {
  switch (costume.CostumeType()) {
    case CostumeMasterDTO::CostumeTypes::Live2D:
      if (wearer.empty()) return GetText("achievement_reward_dialog_item_base/costume_live2d");
      return GetText("common/achieve_live2d_costume", wearer);
    case CostumeMasterDTO::CostumeTypes::Chibichara:
      if (wearer.empty()) return GetText("achievement_reward_dialog_item_base/costume_chibichara");
      return GetText("common/achieve_chibichara_costume", wearer);
    default: return GetText("common/achieve_costume");
  }
}

std::string DescriptionOf(const RewardDTO& reward, const std::string& wearer) {
  // A reward without a record counts as MESSAGE, which has no case below and so gets the default
  // text. This also keeps the costume case from reading through a null record.
  switch (reward.Reward() ? reward.MasterType() : MESSAGE) {
    case STORY: return GetText("common/reward_story_description");
    case BG: return GetText("common/reward_bg_image");
    case COSTUME: return DescribeCostume(*reward.Reward().As<CostumeMasterDTO>(), wearer);
    case MUSIC: return GetText("common/reward_music");
    case SIUATION_CARD: return GetText("common/reward_situation_card");
    case DECORATION: return GetText("common/reward_decoration");
    default: return GetText("common/reward_sent_message");
  }
}

}  // namespace

DESCRIBE(AchievementRewardDialogBase) {}
DESCRIBE(AchievementRewardDialogItemBase) {
  REQUIRED_FIELDS(m_rewardIcon, m_achievementPointText, m_titleText, m_descriptionText);
}
DESCRIBE(SimpleRewardDialogBase) {}
DESCRIBE(SimpleRewardDialogItemBase) { REQUIRED_FIELDS(m_Icon, m_Text); }
DESCRIBE(ExtraRewardDialog) { REQUIRED_FIELDS(m_rewardIcon, m_exRewardIcon); }

void AchievementRewardDialogItemBase::Setup(const std::string& achievementPointWord, const Shared<RewardDTO>& reward,
                                            const Ref<UIIconBuilder>& iconBuilder,
                                            const std::string& costumeCharaName) {
  m_achievementPointText->SetText(achievementPointWord);
  m_descriptionText->SetText(DescriptionOf(*reward, costumeCharaName));
  if (const auto title = TitleOf(*reward)) m_titleText->SetText(*title);
  iconBuilder->CreateIcon(m_rewardIcon, reward, NO_QUANTITY);
}

void SimpleRewardDialogItemBase::Setup(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& iconBuilder) {
  if (const auto title = TitleOf(*reward)) m_Text->SetText(*title);
  iconBuilder->CreateIcon(m_Icon, reward, NO_QUANTITY);
}

void ExtraRewardDialog::Setup(const Ref<UIIconBuilder>& iconBuilder, const Shared<RewardDTO>& reward,
                              const Shared<RewardDTO>& exReward) {
  m_rewardIcon->DestroyChildren();
  m_exRewardIcon->DestroyChildren();
  // Unlike the rows, this gives the builder the reward's own icon quantity, as the dialog has no
  // label to name an amount.
  iconBuilder->CreateIcon(m_rewardIcon, reward, reward->IconGainQuantity());
  iconBuilder->CreateIcon(m_exRewardIcon, exReward, exReward->IconGainQuantity());
  SetActive(true);
}

}  // namespace tunora
