#include "screens/room/camp_shop_menu.h"

#include "engine/text/text.h"
#include "screens/room/camp_main_menu.h"
#include "screens/room/camp_manager.h"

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
  // The purchase that places its object comes with the placement of a later step; nothing is placed by the shop yet.
}

void CampShopMenu::ButtonAction(const Shared<CampObjectData>& data, const Shared<Texture>& texture) {
  if (data && texture && !data->iconTexture) data->iconTexture = texture;
}

}  // namespace tunora
