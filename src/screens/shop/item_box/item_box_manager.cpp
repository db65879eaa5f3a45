/*
 * Sorts the player's items into lists by tab, and shows one tab at a time. ShowList destroys the
 * rows of the tab before and clones new ones from one of two templates. SetData drops items
 * without master data, so the rows can read it unchecked.
 */
#include "screens/shop/item_box/item_box_manager.h"

#include "records/item/item_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"

namespace tunora {

DESCRIBE(ItemBoxItem) { REQUIRED_FIELDS(m_Icon, m_contentsItemName, m_itemValue, m_periodValue, m_Description); }

void ItemBoxItem::SetItem(UIIconBuilder& icons, const ItemDTO& item) {
  const ItemMasterDTO& master = *item.ItemMaster();
  m_itemValue->SetText(fmt::format("{}/{}", item.Quantity(), master.LimitQuantuty()));
  m_Description->SetText(master.Description());
  m_contentsItemName->SetText(master.Name());
  icons.CreateItem(m_Icon, item.ItemMaster(), UIIconBuilder::NO_COUNT, SizeType::SIZE_L);
  m_periodValue->Owner().Parent()->SetActive(master.HasPeriodEnd());
  if (master.HasPeriodEnd()) m_periodValue->SetText(master.PeriodEndDetailText());
}

DESCRIBE(ItemBoxManager) {
  REQUIRED_FIELDS(m_ItemList, m_LimitItemList, m_Slide, m_scrollRect, m_NotItemText, m_trainingTab,
                  m_specialTrainingTab, m_apRecoverTab, m_otherTab);
  ACTIONS(OnTabChangeTraining, OnTabChangeSpecialTraining, OnTabChangeApRecover, OnTabChangeOther, OnTabDefault);
}

void ItemBoxManager::SetData(const ItemsDTO& items) {
  m_items.clear();
  for (const Shared<ItemDTO>& item : items.Items()) {
    if (item->ItemMaster()) m_items[item->ItemMaster()->TabType()].push_back(item);
  }
  OnTabDefault();
}

void ItemBoxManager::OnStart() { m_Slide->onRightIn(); }

void ItemBoxManager::OnTabDefault() {
  // When the first tab is already on, turning it on again would report no change, so the list is
  // drawn directly; otherwise the tab's own action leads to ShowList.
  if (m_trainingTab->IsOn()) return ShowList(TabType::TRAINING);
  m_trainingTab->SetIsOn(true);
}

void ItemBoxManager::OnTabChange(TabType tab, bool isOn) {
  if (!isOn) return;
  PlaySe(SE::COM_OK_S);
  ShowList(tab);
}

void ItemBoxManager::ShowList(TabType tab) {
  for (const auto& row : std::exchange(m_rows, {})) row->Owner().Destroy();
  // A tab without items gets an empty list here, which shows the note in place of rows.
  std::vector<Shared<ItemDTO>>& items = m_items[tab];
  m_NotItemText->SetActive(items.empty());
  if (tab == TabType::RECOVER) {
    // Sorted in place and stably: items with the same order index keep the order they came in.
    std::ranges::stable_sort(items, {}, [](const Shared<ItemDTO>& item) { return item->ItemMaster()->APOrderIndex(); });
  }
  for (const Shared<ItemDTO>& item : items) {
    const auto& source = item->ItemMaster()->HasPeriodEnd() ? m_LimitItemList : m_ItemList;
    const Ref<ItemBoxItem> row = m_rows.emplace_back(Clone(source, &m_scrollRect->Content()->Owner()));
    row->SetActive(true);
    row->SetItem(*IconBuilder(), *item);
  }
  m_scrollRect->SetVerticalNormalizedPosition(1);
}

}  // namespace tunora
