#pragma once

#include "engine/text/text.h"
#include "records/item/item_dto.h"
#include "scenes/view/base_view.h"

namespace tunora {

struct ItemVO;

/// A row in which the player chooses how many of one recovery item to use. Its buttons repeat while held.
class ItemContents : public BaseView {
  COMPONENT(ItemContents, BaseView);

 public:
  /// The dialog keeps the total of all rows: it takes a change of action points and agrees, or refuses it.
  void SetCheckAP(std::function<bool(int change)> checkAP) { m_checkAP = std::move(checkAP); }
  void SetItem(const Shared<ItemDTO>& item, bool hasPeriod, int nowAP, int maxAP);
  /// For an item that the player does not own.
  void SetBlankItem(const Shared<ItemMasterDTO>& master, bool hasPeriod);
  /// Called on every row after the total has changed.
  void DisablePlusButton(int totalAP);
  ItemVO GetUseItem() const;
  const Shared<ItemDTO>& GetItemDTO() const { return m_item; }

  void onPlus();
  void onMinus();
  void onPlusLongTap() { m_LongTapPlus = true; }
  void onMinusLongTap() { m_LongTapMinus = true; }
  void LongTapEnd();
  void onClick();

 private:
  void OnUpdate() override;
  void OnDisable() override { LongTapEnd(); }
  void Fill(const Shared<ItemMasterDTO>& master, int quantity, bool hasPeriod);
  void SetUseNumber(int number);

  Ref<Text> m_contentsItemName;
  Ref<Text> m_itemValue;
  Ref<Text> m_periodValue;
  Ref<Text> m_descriptionText;
  /// A button is disabled while its cover shows.
  Ref<GameObject> m_DisablePlus;
  Ref<GameObject> m_DisableMinus;
  Ref<Text> m_UseItemValue;

  std::function<bool(int)> m_checkAP;
  Shared<ItemMasterDTO> m_master;
  Shared<ItemDTO> m_item;
  int m_UseItemNumber = 0;
  int m_MaxAP = 0;
  bool m_LongTapPlus = false;
  bool m_LongTapMinus = false;
  float m_LongTapTime = 0;
};

}  // namespace tunora
