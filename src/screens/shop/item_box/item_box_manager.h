#pragma once

#include <map>

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "records/item/item_master_dto.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class ItemDTO;
class ItemsDTO;
class Slide;
class UIIconBuilder;

/// One item that the player holds: how many of how many, what it does, and until when it can be used.
class ItemBoxItem : public BaseView {
  COMPONENT(ItemBoxItem, BaseView);

 public:
  void SetItem(UIIconBuilder& icons, const ItemDTO& item);

 private:
  Ref<GameObject> m_Icon;
  Ref<Text> m_contentsItemName;
  Ref<Text> m_itemValue;
  /// Its parent holds the label, and shows only for an item that ends.
  Ref<Text> m_periodValue;
  Ref<Text> m_Description;
};

/// The held items in four tabs, by the kind of item.
class ItemBoxManager : public UIBasePage {
  COMPONENT(ItemBoxManager, UIBasePage);

 public:
  using TabType = ItemMasterDTO::TabTypeKind;
  static constexpr char PrefabName[] = "out_game/itembox/item_box_manager.prefab";

  /// Groups the items by tab, and shows the first tab.
  void SetData(const ItemsDTO& items);

  void OnTabChangeTraining(bool isOn) { OnTabChange(TabType::TRAINING, isOn); }
  void OnTabChangeSpecialTraining(bool isOn) { OnTabChange(TabType::SPECIALTRAINING, isOn); }
  void OnTabChangeApRecover(bool isOn) { OnTabChange(TabType::RECOVER, isOn); }
  void OnTabChangeOther(bool isOn) { OnTabChange(TabType::OTHER, isOn); }
  void OnTabDefault();

 private:
  void OnStart() override;
  void OnTabChange(TabType tab, bool isOn);
  void ShowList(TabType tab);

  Ref<ItemBoxItem> m_ItemList;
  /// For items that end.
  Ref<ItemBoxItem> m_LimitItemList;
  Ref<Slide> m_Slide;
  Ref<ScrollView> m_scrollRect;
  Ref<GameObject> m_NotItemText;
  Ref<Toggle> m_trainingTab;
  Ref<Toggle> m_specialTrainingTab;
  Ref<Toggle> m_apRecoverTab;
  Ref<Toggle> m_otherTab;

  std::map<TabType, std::vector<Shared<ItemDTO>>> m_items;
  std::vector<Ref<ItemBoxItem>> m_rows;
};

}  // namespace tunora
