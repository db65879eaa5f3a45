/*
 * Fills the panel that reports a finished purchase: the text, the object's name and number, the
 * currency used, the funds left and a copy of the object's icon. Setup can be called again for
 * each purchase, as it replaces everything the last one showed.
 */
#include "screens/room/camp_shop_purchase_result.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "screens/room/camp_main_menu.h"

namespace tunora {

DESCRIBE(CampShopPurchaseResult) {
  REQUIRED_FIELDS(m_PulseGemPurchaseIcon, m_Infomation, m_ObjectName, m_ObjectNum, m_CirrencyIcons, m_AfterFund,
                  m_ObjectImage);
}

void CampShopPurchaseResult::Setup(Ref<CampMainMenu> mainMenu, bool setPattern, const std::string& name, int num,
                                   bool isGoldPurchase, int fund, const Ref<GameObject>& iconObject) {
  m_MainMenu = std::move(mainMenu);
  m_BuyAndSet = setPattern;
  m_Infomation->SetText(LocalizationManager::GetText(
      setPattern ? "camp_shop_purchase_result/information_pattern" : "camp_shop_purchase_result/information", name));
  m_ObjectName->SetText(name);
  m_ObjectNum->SetText(CampMainMenu::GetValueText(num));
  m_PulseGemPurchaseIcon->SetActive(!isGoldPurchase);
  // Entry 0 is shown for gold and entry 1 for pulse gems; a shorter list is left untouched.
  if (m_CirrencyIcons.size() >= 2) {
    m_CirrencyIcons[0]->SetActive(isGoldPurchase);
    m_CirrencyIcons[1]->SetActive(!isGoldPurchase);
  }
  UpdateFund(fund);
  // The last purchase's copy goes first, or icons would pile up under m_ObjectImage. Without an
  // iconObject the picture stays empty.
  if (m_IconObject) m_IconObject->Destroy();
  m_IconObject = nullptr;
  if (iconObject) {
    m_IconObject = iconObject->Clone(m_ObjectImage);
    m_IconObject->GetTransform().SetLocalPosition(Vec3(0));
    m_IconObject->GetTransform().SetLocalScale(1);
  }
}

void CampShopPurchaseResult::UpdateFund(int fund) { m_AfterFund->SetText(CampMainMenu::GetValueText(fund)); }

}  // namespace tunora
