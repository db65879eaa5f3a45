/*
 * Fills one row with a reward. SetData turns the reward's type into the localization key of a
 * category, takes the name from the reward and puts an icon under the row's icon node. The icon
 * builder has to arrive through Initialize before SetData for the icon to appear; without it the
 * row still gets both texts.
 */
#include "screens/room/characters/gifts/camp_reward_content.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/character/character_dto.h"
#include "records/character/character_rank_reward_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(CampRewardContent) { REQUIRED_FIELDS(m_CategoryName, m_ItemName, m_IconNode); }

bool CampRewardContent::SetData(const Shared<RewardDTO>& reward) {
  if (!reward) return false;
  std::string category;
  std::string name = reward->Name();
  using Type = RewardDTO::Type;
  switch (reward->MasterType()) {
    case Type::VOICE: category = "camp_gift_result/category_voice"; break;
    case Type::STORY: category = "camp_gift_result/category_story"; break;
    // Live2D costumes get a category of their own. Other costume types, and a reward that yields
    // no costume record, fall to the chibi category.
    case Type::COSTUME: {
      const auto costume = reward->Reward().As<CostumeMasterDTO>();
      category = costume && costume->CostumeType() == CostumeMasterDTO::CostumeTypes::Live2D
                     ? "camp_gift_result/category_costume"
                     : "camp_gift_result/category_chibi_costume";
      break;
    }
    case Type::ITEM:
      category = "camp_gift_result/category_item";
      // Three of an item named "Gem" read "Gem × 3".
      name = fmt::format("{} × {}", reward->Name(), reward->GainQuantity());
      break;
    case Type::ROOM: category = "camp_gift_result/category_room_ojbect"; break;
    case Type::BG: category = "camp_gift_result/category_bg_image"; break;
    // Leaves before any text is set, so a refused reward changes nothing in the row.
    default: return false;
  }
  m_CategoryName->SetText(GetText(category));
  m_ItemName->SetText(name);
  if (!m_icons) return true;
  if (const auto icon = m_icons->CreateIconS(m_IconNode, reward, reward->IconGainQuantity())) {
    icon->GetTransform().SetLocalPosition(Vec3(0));
    icon->GetTransform().SetLocalScale(1);
  }
  return true;
}

}  // namespace tunora
