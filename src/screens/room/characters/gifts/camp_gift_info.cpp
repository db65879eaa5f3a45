/*
 * Fills the info page from an item's master and then runs the caller's completion, which is how
 * the page gets opened.
 */
#include "screens/room/characters/gifts/camp_gift_info.h"

#include "engine/text/text.h"
#include "records/item/item_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

// ---- Info

DESCRIBE(CampGiftInfo) { REQUIRED_FIELDS(m_GiftName, m_IconNode, m_Description); }

void CampGiftInfo::SetGiftData(const Shared<ItemMasterDTO>& item, Action<> completion) {
  if (!item) return;
  m_GiftName->SetText(item->Name());
  m_Description->SetText(item->Description());
  // Clears the icon of the gift shown before; without this the icons would add up.
  m_IconNode->DestroyChildren();
  if (m_icons) m_icons->CreateItem(m_IconNode, item, UIIconBuilder::NO_COUNT, SizeType::SIZE_L);
  if (completion) completion();
}

}  // namespace tunora
