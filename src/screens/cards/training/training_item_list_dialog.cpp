/*
 * Sorts the player's training items into a normal and a limited list and lays each out under its
 * header, in rows of up to three icons. Setup builds both lists with the static filters and hands
 * them to OnSetup, which reports that setup is finished, adds the rows and then starts a delayed
 * task that resets the scroll position. The icons come from the icon builder, so it has to be
 * stored before OnSetup runs.
 */
#include "screens/cards/training/training_item_list_dialog.h"

#include "engine/core/transform.h"
#include "engine/widgets/scroll_view.h"
#include "records/item/item_dto.h"
#include "scenes/icons/item_icons.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {
namespace {

// A row prefab needs at least this many slots, since AddRows reads them with at(), which throws
// past the end.
constexpr int ITEMS_PER_ROW = 3;
constexpr double SCROLL_RESET_DELAY = 0.1;  // seconds

}  // namespace

DESCRIBE(TrainingItemRow) { REQUIRED_FIELDS(m_slots); }

DESCRIBE(TrainingItemListDialog) {
  REQUIRED_FIELDS(m_normalCategoryPrefab, m_limitedCategoryPrefab, m_itemListRowPrefab, m_content);
}

// Goes through the masters, so the list keeps their order and an item that the player lacks still
// gets an entry, with a null item and count 0. Only the first held item with a matching code is
// used.
std::vector<TrainingItemListDialog::TrainingItemData> TrainingItemListDialog::NormalItems(
    const std::vector<Shared<ItemDTO>>& items, const std::vector<Shared<ItemMasterDTO>>& itemMasters) {
  std::vector<TrainingItemData> entries;
  for (const auto& master : itemMasters) {
    if (master->UseType() != ItemMasterDTO::UseTypeKind::NORMAL) continue;
    const auto held =
        std::ranges::find_if(items, [&](const auto& item) { return item->MasterCode() == master->Code(); });
    const Shared<ItemDTO> item = held == items.end() ? nullptr : *held;
    entries.push_back({master, item, item ? item->Quantity() : 0});
  }
  return entries;
}

// Goes through the held items instead, so an event item with quantity 0 does not appear. The
// master is tested for null before its use type is read.
std::vector<TrainingItemListDialog::TrainingItemData> TrainingItemListDialog::LimitedItems(
    const std::vector<Shared<ItemDTO>>& items) {
  std::vector<TrainingItemData> entries;
  for (const auto& item : items) {
    const auto& master = item->ItemMaster();
    if (item->Quantity() > 0 && master && master->UseType() == ItemMasterDTO::UseTypeKind::EVENT)
      entries.push_back({master, item, item->Quantity()});
  }
  return entries;
}

void TrainingItemListDialog::Setup(const std::vector<Shared<ItemDTO>>& items,
                                   const std::vector<Shared<ItemMasterDTO>>& itemMasters,
                                   Action<> setupFinishedCallback, Ref<UIIconBuilder> iconBuilder) {
  SetCancelCallback(Bind(this, [this] {
    Close(Bind(this, [this] {
      if (m_closeCallback) m_closeCallback();
      Owner().Destroy();
    }));
  }));
  m_setupFinishedcallback = std::move(setupFinishedCallback);
  m_iconBuilder = std::move(iconBuilder);
  OnSetup(NormalItems(items, itemMasters), LimitedItems(items));
}

void TrainingItemListDialog::OnSetup(const std::vector<TrainingItemData>& normalItems,
                                     const std::vector<TrainingItemData>& limitedItems) {
  // Runs before any row exists, so the callback can't count on finding the icons.
  if (m_setupFinishedcallback) m_setupFinishedcallback();
  AddRows(m_normalCategoryPrefab, normalItems);
  AddRows(m_limitedCategoryPrefab, limitedItems);
  StartTask(ResetScrollPosition());
}

void TrainingItemListDialog::AddRows(const Ref<GameObject>& header, const std::vector<TrainingItemData>& entries) {
  // An empty list gets no header either.
  if (entries.empty()) return;
  const auto place = [this](const Ref<GameObject>& prefab) {
    const Ref<GameObject> made = prefab->Clone(m_content);
    made->GetTransform().SetLocalScale(1);
    made->SetActive(true);
    return made;
  };
  place(header);
  // Seven entries start rows at 0, 3 and 6; the inner bound stops the last row after one icon and
  // leaves its other two slots empty.
  for (size_t first = 0; first < entries.size(); first += ITEMS_PER_ROW) {
    const auto& slots = place(m_itemListRowPrefab)->GetComponent<TrainingItemRow>()->Slots();
    for (size_t slot = 0; slot < ITEMS_PER_ROW && first + slot < entries.size(); ++slot) {
      const TrainingItemData& entry = entries[first + slot];
      m_iconBuilder->CreateTrainingItem(slots.at(slot))->Setup(entry.ItemMaster, entry.Item);
    }
  }
}

Task TrainingItemListDialog::ResetScrollPosition() {
  co_await Seconds{SCROLL_RESET_DELAY};
  if (const auto scroll = GetScrollRect(GetObject())) scroll->SetVerticalNormalizedPosition(1);
}

// Searches depth first, the object itself before its children, and returns the first match. Null
// means that the whole subtree has none, which the caller checks.
Ref<ScrollView> TrainingItemListDialog::GetScrollRect(const Ref<GameObject>& object) {
  if (const auto scroll = object->GetComponent<ScrollView>()) return scroll;
  for (const auto& child : object->Children()) {
    if (const auto scroll = GetScrollRect(child)) return scroll;
  }
  return nullptr;
}

}  // namespace tunora
