#pragma once

#include "scenes/view/base_view.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/common/camp_object_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tunora {

class UIIconBuilder;
class UIObjectsIcon;

/// One object explained: picture, name, size, effect, owned count and price. It opens over the shop and the warehouse
/// and over the command bar; in the shop it offers a try, which starts the purchase with a preview in the room, and in
/// the warehouse the sale of the pieces that are free.
class CampObjectInfo : public BaseView {
  COMPONENT(CampObjectInfo, BaseView);

 public:
  /// `sell` starts the sale of the record's free pieces.
  void Initialize(CampMenuStateSwitch switchState, Ref<UIIconBuilder> icons, Action<Shared<CampObjectData>> sell);
  /// Fills the popup; `onReady` runs once the picture is in place, and opens it.
  void SetObjectData(bool isShop, const Shared<CampObjectData>& data, Action<> onReady);
  void SetObjectName(const std::string& name);
  void SetEffect(const std::string& effect);
  void SetSizeInfo(int targetType, float x, float y);
  void SetValue(bool isShop, int gold, int gem);
  void SetOwnNumber(int number);
  void SetIconTexture(Action<> onReady);
  void SetTryAction(Action<> action);
  /// Empties the texts and the price.
  void Reset();

  bool ToObjectController() const { return m_ToObjectController; }
  void SetToObjectController(bool value) { m_ToObjectController = value; }
  const Ref<Button>& TryButton() const { return m_SetTry; }

  // Bound to the popup's buttons.
  void OnClose();
  void OnTry();
  void OnSell();

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool m_ToObjectController = false;
  Ref<Text> m_ObjectName;
  Ref<GameObject> m_IconNode;
  Ref<Text> m_SizeType;
  Ref<Text> m_Size;
  Ref<Text> m_Effect;
  Ref<GameObject> m_ValueBox;
  Ref<Text> m_ValueTag;
  Ref<Text> m_Value;
  Ref<Text> m_OwnNumber;
  Ref<GameObject> m_CurrencyBase;
  /// The gold mark and the gem mark.
  std::vector<Ref<GameObject>> m_CurrencyIcons;
  Ref<GameObject> m_EffectIcon;
  Ref<GameObject> m_ActionIcon;
  Ref<GameObject> m_SpecialIcon;
  Ref<GameObject> m_SizeBox;
  Ref<Button> m_SetTry;
  Ref<Button> m_Sell;
  Ref<GameObject> m_Trade;
  Ref<GameObject> m_OwnNumberBox;
  CampMenuStateSwitch m_switchState;
  Ref<UIIconBuilder> m_icons;
  Ref<UIObjectsIcon> m_Icon;
  Shared<CampObjectData> m_ObjectData;
  std::string TextColor = "#D9035EFF";
  Color pink{0.85f, 0.01f, 0.37f, 1};
  Action<> m_TryAction;
  Action<Shared<CampObjectData>> m_sell;
};

}  // namespace tunora
