/*
 * Fills one row of the gift list and keeps its count. Setup stores the page callbacks, writes name
 * and count and builds the icon; later changes touch the count and end in WriteQuantity, which
 * also sets the modal. The two button handlers pass the row's item to another page through the
 * callbacks before that page is asked for.
 */
#include "screens/room/characters/gifts/camp_gift_content.h"

#include "screens/room/characters/gifts/camp_gift_menu.h"

#include "engine/text/text.h"
#include "records/item/item_dto.h"
#include "records/item/item_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/room/characters/camp_characters.h"

namespace tunora {

namespace {

// The old icon's object is destroyed first, so a row that is set up again does not pile up icons.
void Replace(Ref<UIIcon>& icon, Ref<UIIcon> made) {
  if (icon) icon->Owner().Destroy();
  icon = std::move(made);
}

}  // namespace

// ---- A row of the list

DESCRIBE(CampGiftContent) {
  REQUIRED_FIELDS(m_GiftName, m_GiftNum, m_IconNode, m_PresentModal, m_GiveButton);
  ACTIONS(Present, OpenInfo);
}

void CampGiftContent::Setup(const Shared<ItemDTO>& item, const CampGiftPages& pages) {
  m_pages = pages;
  UpdateQuantity(item);
  const auto& icons = m_pages.icons;
  if (icons && item->ItemMaster()) {
    Replace(m_GiftIcon, icons->CreateItem(m_IconNode, item->ItemMaster(), UIIconBuilder::NO_COUNT, SizeType::SIZE_L));
    m_GiftIcon->Owner().SetSiblingIndex(0);
  }
}

void CampGiftContent::UpdateQuantity(const Shared<ItemDTO>& item) {
  m_ContentDTO = item;
  m_GiftName->SetText(item->ItemMaster() ? item->ItemMaster()->Name() : "");
  m_PossesionNum = item->Quantity();
  WriteQuantity();
}

// `change` is signed: with 5 held, UseGift(2) passes -2 and leaves 3.
void CampGiftContent::UpdateQuantity(int change) {
  m_PossesionNum += change;
  WriteQuantity();
}

void CampGiftContent::UpdateTotalQuantity(int count) {
  m_PossesionNum = count;
  WriteQuantity();
}

void CampGiftContent::WriteQuantity() {
  m_GiftNum->SetText("×" + std::to_string(m_PossesionNum));
  // The modal covers the row at a count of 0 and goes away once the count is 1 or more.
  SetModal(m_PossesionNum < 1);
}

void CampGiftContent::SetModal(bool show) { m_PresentModal->SetActive(show); }

bool CampGiftContent::IsGiftExistMasterCode(const std::string& code) const {
  return m_ContentDTO && m_ContentDTO->MasterCode() == code;
}

int CampGiftContent::EffectValue() const {
  return m_ContentDTO && m_ContentDTO->ItemMaster() ? m_ContentDTO->ItemMaster()->EffectValue() : 0;
}

void CampGiftContent::Present() {
  if (!m_pages.choose || m_PossesionNum < 1) return;
  // The row and item are handed over before the page changes, so the count page already knows its
  // gift when a figure is picked.
  m_pages.choose(this, m_ContentDTO);
  m_pages.ChangePage(CampGiftMenu::PAGE_TARGET);
}

void CampGiftContent::OpenInfo() {
  if (!m_pages.showInfo || !m_ContentDTO) return;
  // The page change travels as the completion, so the info page opens once its texts are filled,
  // and not at all for an item without a master.
  m_pages.showInfo(m_ContentDTO->ItemMaster(), Bind(this, [this] { m_pages.ChangePage(CampGiftMenu::PAGE_INFO); }));
}

}  // namespace tunora
