/*
 * Shows the goals of a song with their rewards: AchievementDialog explains a single goal, and
 * AchievementRewardDialog clones one AchieveRewardListItem for each goal it is given. Texts are
 * built from the goal's reward master, so a unit must have one before it reaches Open or Create.
 */
#include "screens/result/achievements/achievement_dialogs.h"

#include "engine/format/format.h"
#include "foundation/localization/localization_manager.h"
#include "records/music/music_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using RewardUnitDTO = ResultDTO::GameRewardDTO::RewardUnitDTO;

std::string ConditionText(const RewardUnitDTO& unit) {
  const MusicMissionTypes type = unit.RewardMaster()->MusicMissionType();
  // Clear goals use a wording of their own. The mission type also serves as the index into
  // ResultKinds, so the enum and that table must keep the same order.
  return GetText(type == MusicMissionTypes::Clear ? "common/achievement_dialog_condition_times"
                                                  : "common/achievement_dialog_condition",
                 ResultDTO::ResultKinds[static_cast<int>(type)], unit.Value());
}

}  // namespace

DESCRIBE(AchievementDialog) { REQUIRED_FIELDS(m_ConditionText, m_ContentText, m_ItemIcon); }

void AchievementDialog::Open(const RewardUnitDTO& unit, const Ref<UIIconBuilder>& iconBuilder) {
  SetActive(true);
  const Shared<RewardDTO> reward = unit.Reward();
  m_ConditionText->SetText(ConditionText(unit));
  // The same dialog is opened for one goal after another; without this, the icon of the previous
  // goal would remain beside the new one.
  m_ItemIcon->DestroyChildren();
  iconBuilder->CreateIcon(m_ItemIcon, reward, UIIconBuilder::NO_COUNT);
  m_ContentText->SetText(Format("{0}<color=#505050>×{1:#,0}</color>", reward->Name(), reward->GainQuantity()));
  SetCloseCallback(Bind(this, [this] { CloseAndHide(); }));
  Super::Open();
}

DESCRIBE(AchieveRewardListItem) { REQUIRED_FIELDS(m_TitleText, m_QuantityText, m_ItemIcon); }

void AchieveRewardListItem::Create(const RewardUnitDTO& unit, const Ref<UIIconBuilder>& iconBuilder) {
  // Kind and rank are used as plain indices into the ResultDTO tables below, so their enum values
  // must match the table order.
  const auto kind = static_cast<int>(unit.RewardMaster()->MusicMissionType());
  const auto rank = static_cast<int>(unit.RewardMaster()->MusicRank());
  m_TitleText->SetText(GetText("achieve_reward_list_item/title", ResultDTO::ResultKindColors[kind],
                               ResultDTO::ResultKinds[kind], ResultDTO::ResultRanks[rank]));
  iconBuilder->CreateIconS(m_ItemIcon, unit.Reward(), UIIconBuilder::NO_COUNT);
  const int quantity = unit.Reward()->GainQuantity();
  // A quantity of 0 or less leaves the text empty instead of showing ×0, while 1500 is shown as
  // ×1,500.
  m_QuantityText->SetText(quantity < 1 ? "" : Format("×{0:#,0}", quantity));
}

DESCRIBE(AchievementRewardDialog) { REQUIRED_FIELDS(m_content, m_itemPrefab); }

void AchievementRewardDialog::Setup(const std::vector<Shared<RewardUnitDTO>>& units,
                                    const Ref<UIIconBuilder>& iconBuilder) {
  for (const auto& unit : units) {
    // Goals without a reward master get no row, since Create reads the kind and rank from it.
    if (unit->RewardMaster()) Clone(m_itemPrefab, m_content)->Create(*unit, iconBuilder);
  }
}

}  // namespace tunora
