#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

#include "scenes/view/base_view.h"
#include "screens/room/common/camp_object_data.h"

namespace engine {
class Text;
}

namespace tunora {

class CampFieldManager;
class CampShopPurchaseResult;

/// The question before a room purchase: the price, the funds before and after, the kind of payment, and whether a
/// second piece may follow at once.
class CampShopPurchaseCheck : public BaseView {
  COMPONENT(CampShopPurchaseCheck, BaseView);

 public:
  /// Takes the record and a copy of its entry's picture.
  void Initialize(const Shared<CampObjectData>& data, const Ref<GameObject>& iconObject);
  /// Whether the room takes one more piece of that many cells, with room under its object limit for two more.
  using RoomForAnother = std::function<bool(int cells)>;
  /// `setPattern`: the object stays where the player put it; otherwise it goes into the warehouse. Without
  /// `roomForAnother` no second piece is offered.
  void Setup(bool setPattern, int gold, int pulseGem, const RoomForAnother& roomForAnother);
  template <class Field>
    requires std::same_as<Field, CampFieldManager>
  static RoomForAnother RoomForAnotherOf(const Ref<Field>& field) {
    return [field](int cells) { return field && field->CheckUsefulCellNum(cells) && !field->CheckMaxObjectNum(2); };
  }
  void SetButtonActivate(bool isGold, bool canBuy);
  /// After gems were bought in the gem shop.
  void UpdatePGMenu(int pulseGem);
  bool IsBuyAndSet() const;
  void SetIsBuyAndSet(bool value);
  const std::vector<Ref<GameObject>>& TypeButtons() const { return m_TypeButtons; }

 private:
  Ref<Text> m_Header;
  Ref<Text> m_Infomation;
  Ref<Text> m_ObjectName;
  Ref<Text> m_ObjectNum;
  Ref<GameObject> m_ObjectImage;
  /// The gold mark and the gem mark.
  std::vector<Ref<GameObject>> m_CirrencyIcons;
  Ref<Text> m_Value;
  Ref<Text> m_CirrencyLabel;
  Ref<Text> m_BeforeFund;
  Ref<Text> m_AfterFund;
  /// Gold; gems enough; gems short; gold and another; gems and another.
  std::vector<Ref<GameObject>> m_TypeButtons;
  Ref<CampShopPurchaseResult> m_PurchaseResult;
  std::vector<Ref<GameObject>> m_AgreePurchaseContinueMasks;
  Shared<CampObjectData> m_ObjectData;
  Ref<GameObject> m_IconObject;
  Ref<Text> m_PurchaseWarning;
  int m_CurrentFund = -1;
  int m_PurchaseValue = -1;
};

}  // namespace tunora
