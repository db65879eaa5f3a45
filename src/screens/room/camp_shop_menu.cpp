/*
 * Shows the player's gold and pulse gems beside the shop's goods, and saves the room after a
 * purchase that also placed its object. UpdateFundInfomation reads both balances from
 * m_CampManager when called, so a changed balance shows only after another call.
 */
#include "screens/room/camp_shop_menu.h"

#include "engine/text/text.h"
#include "screens/room/camp_main_menu.h"
#include "screens/room/camp_manager.h"
#include "screens/room/camp_object_manager.h"
#include "screens/room/camp_shop_purchase_check.h"

namespace tunora {

DESCRIBE(CampShopMenu) { REQUIRED_FIELDS(m_GoldNumText, m_PulseGemNumText); }

void CampShopMenu::UpdateFundInfomation() {
  m_GoldNumText->SetText(CampMainMenu::GetValueText(m_CampManager->GoldNum()));
  m_PulseGemNumText->SetText(CampMainMenu::GetValueText(m_CampManager->PulseGemNum()));
}

void CampShopMenu::ContentSetup(const Records& records) {
  SetPageWidth();
  ShopSetup(records);
}

void CampShopMenu::SaveCheck() {
  // The flag is cleared below, so one purchase leads to one save however often this is called.
  if (!m_PurchaseCheck || !m_PurchaseCheck->IsBuyAndSet()) return;
  if (m_ObjectManager) m_ObjectManager->SaveCampData({});
  m_PurchaseCheck->SetIsBuyAndSet(false);
}

void CampShopMenu::ButtonAction(const Shared<CampObjectData>& data, const Shared<Texture>& texture) {
  if (data && texture && !data->iconTexture) data->iconTexture = texture;
}

}  // namespace tunora
