#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Text;
}

namespace tunora {

/// A copy of a list card's icon, centred in the frame of a purchase panel.
Ref<GameObject> CloneIconInto(const Ref<GameObject>& icon, const Ref<GameObject>& frame);

/// What a room purchase brought: the object, how many are now owned, and the funds left.
class CampShopPurchaseResult : public BaseView {
  COMPONENT(CampShopPurchaseResult, BaseView);

 public:
  void Setup(bool setPattern, const std::string& name, int num, bool isGoldPurchase, int fund,
             const Ref<GameObject>& iconObject);
  void UpdateFund(int fund);
  bool IsBuyAndSet() const { return m_BuyAndSet; }
  void SetIsBuyAndSet(bool value) { m_BuyAndSet = value; }
  Ref<GameObject> CloseButton() const { return m_CloseButton; }

 private:
  Ref<GameObject> m_PulseGemPurchaseIcon;
  Ref<GameObject> m_CloseButton;
  Ref<Text> m_Infomation;
  Ref<Text> m_ObjectName;
  Ref<Text> m_ObjectNum;
  std::vector<Ref<GameObject>> m_CirrencyIcons;
  Ref<Text> m_AfterFund;
  Ref<GameObject> m_ObjectImage;
  Ref<GameObject> m_IconObject;
  bool m_BuyAndSet = false;
};

}  // namespace tunora
