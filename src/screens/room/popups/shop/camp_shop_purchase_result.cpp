/*
 * Shows the outcome of a purchase from figures that the purchase check hands over beforehand, and
 * keeps the flag telling whether the piece stays where it stands. The funds can be corrected on
 * their own afterwards. The icon helper serves both panels.
 */
#include "screens/room/popups/shop/camp_shop_purchase_result.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "screens/room/menus/camp_main_menu.h"

namespace tunora {

// Both references have to be set, as neither is tested here.
Ref<GameObject> CloneIconInto(const Ref<GameObject>& icon, const Ref<GameObject>& frame) {
  const Ref<GameObject> copy = icon->Clone(frame);
  // Centred in its frame, whatever corner the list's card pinned it to.
  Transform& at = copy->GetTransform();
  at.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  at.SetPivot(Vec2(0.5f));
  at.SetAnchoredPosition(Vec2(0));
  const Vec2 room = frame->GetTransform().Size();
  const Vec2 size = at.Size();
  // The smaller ratio keeps the whole icon inside the frame, with a tenth left as margin: a 100 x
  // 100 icon in a 200 x 100 frame gets min(2, 1) * 0.9 = 0.9. An icon without a size keeps a scale
  // of 1, which avoids dividing by zero.
  at.SetLocalScale(size.x > 0 && size.y > 0 ? std::min(room.x / size.x, room.y / size.y) * 0.9f : 1.0f);
  return copy;
}

DESCRIBE(CampShopPurchaseResult) {
  REQUIRED_FIELDS(m_PulseGemPurchaseIcon, m_Infomation, m_ObjectName, m_ObjectNum, m_CirrencyIcons, m_AfterFund,
                  m_ObjectImage, m_CloseButton);
}

void CampShopPurchaseResult::Setup(bool setPattern, const std::string& name, int num, bool isGoldPurchase, int fund,
                                   const Ref<GameObject>& iconObject) {
  m_BuyAndSet = setPattern;
  m_Infomation->SetText(LocalizationManager::GetText(
      setPattern ? "camp_shop_purchase_result/information_pattern" : "camp_shop_purchase_result/information", name));
  m_ObjectName->SetText(name);
  m_ObjectNum->SetText(CampMainMenu::GetValueText(num));
  m_PulseGemPurchaseIcon->SetActive(!isGoldPurchase);
  if (m_CirrencyIcons.size() >= 2) {
    m_CirrencyIcons[0]->SetActive(isGoldPurchase);
    m_CirrencyIcons[1]->SetActive(!isGoldPurchase);
  }
  UpdateFund(fund);
  if (m_IconObject) m_IconObject->Destroy();
  m_IconObject = nullptr;
  if (iconObject) {
    // A copy of its own, so that the check can destroy its icon without emptying this panel.
    m_IconObject = CloneIconInto(iconObject, m_ObjectImage);
  }
}

void CampShopPurchaseResult::UpdateFund(int fund) { m_AfterFund->SetText(CampMainMenu::GetValueText(fund)); }

}  // namespace tunora
