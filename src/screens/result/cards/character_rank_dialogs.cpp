/*
 * Fills two reward dialogs: one for a character's rise in rank, with a row for each reward, and
 * one for a situation card with the item that comes with it. Setup adds icons and rows as
 * children, and ClosedCallback removes them, so each opening should be followed by a close before
 * the next Setup. RewardText picks the wording of a row from the reward's type.
 */
#include "screens/result/cards/character_rank_dialogs.h"

#include "engine/format/format.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/logging/debug.h"
#include "records/card/card_dto.h"
#include "records/card/situation_card_master_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/story/story_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

constexpr float FACE_SCALE = 1.3f;  // a factor

// A single piece needs no count: 1 gives an empty text, 3 gives ×3.
std::string QuantityString(int quantity) { return quantity < 2 ? "" : Format("×{0}", quantity); }

// Costume types other than these two yield an empty text, so their row shows the icon alone.
std::string CostumeText(const CostumeMasterDTO& costume) {
  using enum CostumeMasterDTO::CostumeTypes;
  if (costume.CostumeType() == Live2D) return GetText("rankup_reward_dialog_item/live2d_costume", costume.Name());
  if (costume.CostumeType() == Chibichara)
    return GetText("rankup_reward_dialog_item/chibichara_costume", costume.Name());
  return "";
}

std::string RewardText(const RewardDTO& reward) {
  // Without a master there is nothing to name, and the STORY and COSTUME cases below would
  // dereference an empty reference.
  if (!reward.Reward()) return "";
  const std::string name = reward.Name();
  switch (reward.MasterType()) {
    using enum RewardDTO::Type;
    case ITEM: return GetText("rankup_reward_dialog_item/item", name, reward.GainQuantity());
    case VOICE: return GetText("rankup_reward_dialog_item/voice", name);
    // Stories are announced by their description, not by the reward's name. The cast relies on
    // MasterType matching the kind of master that the reward holds.
    case STORY: return GetText("rankup_reward_dialog_item/story", reward.Reward().As<StoryMasterDTO>()->Description());
    case COSTUME: return CostumeText(*reward.Reward().As<CostumeMasterDTO>());
    case CARD: return GetText("rankup_reward_dialog_item/card", name);
    case BG: return GetText("rankup_reward_dialog_item/bg_image", name);
    case ROOM: return GetText("rankup_reward_dialog_item/room_object", name, QuantityString(reward.GainQuantity()));
    case SIUATION_CARD: return GetText("rankup_reward_dialog_item/situation_card", name);
    case MUSIC: return GetText("rankup_reward_dialog_item/music_profile", name);
    // An unknown type is logged and gives an empty text. The row itself still appears, because its
    // icon is made separately; a new reward type needs a case here.
    default:
      Debug::LogError(Format("Not Support Reward Type. (Reward code:{0}, name:{1})", reward.GainMasterCode(), name));
      return "";
  }
}

}  // namespace

DESCRIBE(RankupRewardDialogItem) { REQUIRED_FIELDS(m_rewardIcon, m_rewardText); }

void RankupRewardDialogItem::Setup(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& iconBuilder) {
  iconBuilder->CreateIconS(m_rewardIcon, reward, UIIconBuilder::NO_COUNT);
  m_rewardText->SetText(RewardText(*reward));
}

DESCRIBE(RankupRewardDialog) {
  REQUIRED_FIELDS(m_characterIcon, m_content, m_characterName, m_beforeRank, m_afterRank, m_dialogItem, m_ScrollRect);
}

// The rank passed in is the one just reached: 8 shows a rise from 7 to 8.
void RankupRewardDialog::Setup(int rank, const CardDTO& card, const std::vector<Shared<RewardDTO>>& rewards,
                               const Ref<UIIconBuilder>& iconBuilder) {
  iconBuilder->CreateCharacterFace(m_characterIcon, card.Character()->CharacterMaster());
  m_characterIcon->GetTransform().SetLocalScale(FACE_SCALE);
  m_characterName->SetText(card.Character()->CharacterMaster()->Name());
  m_beforeRank->SetText(std::to_string(rank - 1));
  m_afterRank->SetText(std::to_string(rank));
  for (const auto& reward : rewards) Clone(m_dialogItem, m_content)->Setup(reward, iconBuilder);
  HoldListAtTop(m_ScrollRect);
}

// Clears the face and the rows that Setup added. Otherwise the next rise in rank would list its
// rewards below the old ones.
void RankupRewardDialog::ClosedCallback() {
  m_characterIcon->DestroyChildren();
  m_content->DestroyChildren();
  Super::ClosedCallback();
}

DESCRIBE(SituationCardDialog) { REQUIRED_FIELDS(m_cardThumbnailImage, m_pulseGemGroup, m_cardText, m_itemText); }

void SituationCardDialog::Setup(const std::vector<Shared<RewardDTO>>& rewards, const Ref<UIIconBuilder>& iconBuilder) {
  // The rewards may hold a card, an item, both or neither, so both parts start out hidden or empty
  // and appear only when the loop finds a match.
  m_pulseGemGroup->SetActive(false);
  m_cardText->SetText("");
  for (const auto& reward : rewards) {
    // The cast doubles as the test: it is empty when the reward's master is not a situation card,
    // and the reward is then tried as an item. Rewards of other types are passed over.
    if (const auto card = reward->Reward().As<SituationCardMasterDTO>()) {
      iconBuilder->CreateSituationCardThumbnail(m_cardThumbnailImage, card, false, false)->LoadTexture();
      m_cardText->SetText(GetText("situation_card_dialog/card", card->Name()));
    } else if (reward->Reward() && reward->MasterType() == RewardDTO::Type::ITEM) {
      // There is one text for items, so if several are given, the last one is shown.
      m_itemText->SetText(GetText("situation_card_dialog/item", reward->Name(), reward->GainQuantity()));
      m_pulseGemGroup->SetActive(true);
    }
  }
}

void SituationCardDialog::ClosedCallback() {
  // Setup adds a thumbnail without removing an earlier one, so it has to go when the dialog
  // closes.
  m_cardThumbnailImage->DestroyChildren();
  Super::ClosedCallback();
}

}  // namespace tunora
