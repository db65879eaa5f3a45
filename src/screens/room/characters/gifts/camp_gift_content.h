#pragma once

#include "scenes/view/base_view.h"
#include "screens/room/characters/gifts/camp_gift_pages.h"

namespace engine {
class Text;
}  // namespace engine

namespace tunora {

class ItemDTO;
class UIIcon;

/// One gift in the list: its name, how many the player holds, its info button and the button that gives it.
class CampGiftContent : public BaseView {
  COMPONENT(CampGiftContent, BaseView);

 public:
  /// For the lesson to point at.
  Ref<GameObject> GiveButton() const { return m_GiveButton; }
  void Setup(const Shared<ItemDTO>& item, const CampGiftPages& pages);
  void UpdateQuantity(int change);
  void UpdateQuantity(const Shared<ItemDTO>& item);
  void UpdateTotalQuantity(int count);
  void UseGift(int count) { UpdateQuantity(-count); }
  bool IsGiftExistMasterCode(const std::string& code) const;
  void SetModal(bool show);
  // Bound to buttons.
  void Present();
  void OpenInfo();

  int PossesionNum() const { return m_PossesionNum; }
  /// The master's gain of rank experience, by which the list is ordered.
  int EffectValue() const;

 private:
  Ref<GameObject> m_GiveButton;
  void WriteQuantity();

  CampGiftPages m_pages;
  Ref<Text> m_GiftName;
  Ref<Text> m_GiftNum;
  Ref<GameObject> m_IconNode;
  Ref<GameObject> m_PresentModal;
  Shared<ItemDTO> m_ContentDTO;
  Ref<UIIcon> m_GiftIcon;
  int m_PossesionNum = 0;
};

}  // namespace tunora
