/*
 * Sets up a draw button from its server row: finds the masters of the pay items, wraps the bonuses
 * and picks the kind of button. The player's holdings are not stored in the course but looked up
 * in the shared ticket list at each call.
 */
#include "records/gacha/gacha_course_dto.h"

#include "records/item/item_dto.h"
#include "records/reward/reward_dto.h"
#include "server/vo/gacha_vo.h"

namespace tunora {

GachaOmakeDTO::GachaOmakeDTO(Shared<GachaOmakeVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_reward(RewardOfRow(*m_vo, finder)) {}

GachaCourseDTO::GachaCourseDTO(Shared<GachaCourseVO> vo, Owner owner, Shared<ItemsDTO> tickets, IMasterFinder& finder)
    : m_vo(std::move(vo)),
      m_owner(std::move(owner)),
      m_tickets(std::move(tickets)),
      m_useItemMaster(finder.FindMaster<ItemMasterDTO>(UseItemMasterCode())) {
  // The second pay item is optional. Without a code its master stays null, which
  // HasSecondaryUseItem() relies on.
  if (!SecondaryUseItemMasterCode().empty()) {
    m_secondaryUseItemMaster = finder.FindMaster<ItemMasterDTO>(SecondaryUseItemMasterCode());
  }
  for (const auto& bonus : m_vo->bonuses) m_omakeDTOs.push_back(MakeShared<GachaOmakeDTO>(bonus, finder));
}

Shared<ItemDTO> GachaCourseDTO::myTicketDTO() const { return m_tickets->GetItem(UseItemMasterCode()); }

Shared<ItemDTO> GachaCourseDTO::mySecondaryTicketDTO() const {
  return SecondaryUseItemMasterCode().empty() ? nullptr : m_tickets->GetItem(SecondaryUseItemMasterCode());
}

GachaCourseDTO::ButtonPrefabTypes GachaCourseDTO::ButtonPrefabType() const {
  // The first match wins. A daily course with a second pay item is CUSTOM at button type 1, but
  // SECONDARY_ITEM at type 0.
  if (ButtonType() > DEFAULT_BUTTON_TYPE) return ButtonPrefabTypes::CUSTOM;
  if (HasSecondaryUseItem()) return ButtonPrefabTypes::SECONDARY_ITEM;
  if (DrawLimitType() == DrawLimitTypes::TERM) return ButtonPrefabTypes::LIMITED_TERM;
  return DrawLimitType() == DrawLimitTypes::DAILY ? ButtonPrefabTypes::DAILY : ButtonPrefabTypes::DEFAULT;
}

}  // namespace tunora
