#pragma once

#include "scenes/view/base_view.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/common/camp_object_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tunora {

class LongPressButton;
class UIIconBuilder;
class UIObjectsIcon;

/// What the player receives for selling some pieces of an object: the count is stepped with plus and minus, which
/// repeat while held.
class CampObjectSellCheckPopup : public BaseView {
  COMPONENT(CampObjectSellCheckPopup, BaseView);

 public:
  /// What the sale's group hands its check: the count chosen, each time it changes, and the sale when it is made.
  void Initialize(Action<int> onCount, Action<int> onSell);
  /// The record to sell, and the builder of its picture.
  void SetObjectData(Shared<CampObjectData> data, Ref<UIIconBuilder> icons);
  /// `onReady` runs once the picture is in place.
  void Setup(int goldBefore, Action<> onReady);
  void SellNumPlus();
  void SellNumMinus();
  void OnSellClick();

 private:
  void ShowCount();

  Action<int> m_onCount;
  Action<int> m_onSell;
  Shared<CampObjectData> m_data;
  Ref<UIIconBuilder> m_icons;
  Ref<Text> m_ObjectName;
  Ref<Text> m_PositionQuantity;
  Ref<Text> m_PurchaseMoney;
  Ref<Text> m_SellQuantity;
  Ref<Text> m_GetSellMoney;
  Ref<GameObject> m_DisablePlus;
  Ref<GameObject> m_DisableMinus;
  Ref<LongPressButton> m_PlusButton;
  Ref<LongPressButton> m_MinusButton;
  Ref<Text> m_BeforeMoney;
  Ref<Text> m_AfterGetMoney;
  Ref<GameObject> m_IconNode;
  int m_GetMoney = 0;
  int m_SellNum = 1;
  int m_PossessionNum = 0;
  int m_BeforePossessionMoney = 0;
  Ref<UIObjectsIcon> m_Icon;
  bool m_IsSold = true;
};

/// The word after a sale; its button closes it through the sale's group.
class CampObjectSellResultPopup : public BaseView {
  COMPONENT(CampObjectSellResultPopup, BaseView);

 public:
  void Setup(const std::string& name);

 private:
  Ref<Text> m_ObjectName;
};

/// The sale of owned objects: its check and its result, and the record and count that wait to be sold.
class CampObjectSellPopup : public BaseView {
  COMPONENT(CampObjectSellPopup, BaseView);

 public:
  /// The main menu's state switch, which the group's pages ask for the result and for closing, and the builder of the
  /// pictures.
  void Initialize(CampMenuStateSwitch switchState, Ref<UIIconBuilder> icons);
  Ref<CampObjectSellCheckPopup> SellCheckPopup() const { return m_SellCheckPopup; }
  Ref<CampObjectSellResultPopup> SellResultPopup() const { return m_SellResultPopup; }
  const Shared<CampObjectData>& SellObjectData() const { return m_CurrentCampObjectData; }
  void SetSellObjectData(Shared<CampObjectData> data);
  /// The check of a sale of the record's free pieces opens, with the gold that the player has now.
  void StartSale(Shared<CampObjectData> data, int goldBefore);
  int SellObjectQuantity() const { return m_CurrentCampObjectSellQuantity; }
  void Reset();
  void SwitchCampMenuState(int type);

 protected:
  void OnCreate() override;

 private:
  Ref<CampObjectSellCheckPopup> m_SellCheckPopup;
  Ref<CampObjectSellResultPopup> m_SellResultPopup;
  CampMenuStateSwitch m_switchState;
  Ref<UIIconBuilder> m_icons;
  Shared<CampObjectData> m_CurrentCampObjectData;
  int m_CurrentCampObjectSellQuantity = 0;
};

}  // namespace tunora
