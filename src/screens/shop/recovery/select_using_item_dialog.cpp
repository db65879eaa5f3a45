/*
 * Lists the recovery items that can be used now and keeps a running total of the action points
 * that the choice would give. The rows report each change to CheckAP, which accepts or refuses it
 * for the whole list. OnUse then gathers the chosen quantities from the rows and dispatches them
 * together with the held items; the request itself is left to the event's handler.
 */
#include "screens/shop/recovery/select_using_item_dialog.h"

#include "engine/assets/prefab.h"
#include "scenes/feature_dialogs/item_contents.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/shop/recovery/lack_ap_dialogs.h"
#include "server/vo/item_vo.h"

namespace tunora {
namespace {

constexpr int LISTED_ONLY_WHEN_HELD = 1;

// Both ends of the period count as inside it: with a period from 100 to 200, an item is usable at
// 100 and at 200, but not at 99 or 201. A missing start or end leaves that side open.
bool IsUsable(const ItemMasterDTO& master, int64_t now) {
  if (master.UseType() != ItemMasterDTO::UseTypeKind::NORMAL) return false;
  if (master.HasPeriodStart() && now < master.PeriodStartDate_long()) return false;
  return !master.HasPeriodEnd() || now <= master.PeriodEndDate_long();
}

}  // namespace

DESCRIBE(SelectUsingItemDialog) { REQUIRED_FIELDS(m_ScrollRect, m_ListItemPrefab, m_BeforeAP, m_AfterAP, m_UseButton); }

void SelectUsingItemDialog::Open(std::vector<Shared<ItemMasterDTO>> masters, const Shared<ItemsDTO>& items,
                                 UIIconBuilder& icons, int nowAP, int maxAP, int64_t serverTime) {
  m_Items = items;
  m_NowAP = nowAP;
  // The total starts at the current points, so a total equal to m_NowAP means that nothing is
  // chosen.
  m_UseItemAP = nowAP;
  m_MaxAP = maxAP;
  SetOkCallback(Bind(this, &SelectUsingItemDialog::OnUse));
  HideOnCancel();
  ShowAndOpen();

  // The dialog can be opened again, and rows left from the last time would still be counted by
  // OnUse. The list is emptied first, so it never holds destroyed rows.
  for (const auto& row : std::exchange(m_NodeList, {})) row->Owner().Destroy();
  // Stable, so masters with the same order index stay in the order in which they were given.
  std::ranges::stable_sort(masters, {}, [](const auto& master) { return master->APOrderIndex(); });
  for (const auto& master : masters) {
    if (IsUsable(*master, serverTime)) AddRow(master, icons);
  }
  m_ScrollRect->SetVerticalNormalizedPosition(1);
  m_BeforeAP->SetText(ActionPointText(nowAP, maxAP));
  ShowTotal();
}

void SelectUsingItemDialog::AddRow(const Shared<ItemMasterDTO>& master, UIIconBuilder& icons) {
  const Shared<ItemDTO> item = m_Items->GetItem(master->Code());
  // An item that is not held is either left out or, for the other list types, shown as a blank
  // row.
  if (!item && master->ListViewType() == LISTED_ONLY_WHEN_HELD) return;
  const auto row = m_NodeList.emplace_back(Clone(m_ListItemPrefab, &m_ScrollRect->Content()->Owner()));
  row->SetCheckAP([dialog = Ref<SelectUsingItemDialog>(this)](int change) { return dialog->CheckAP(change); });
  if (item) {
    row->SetItem(item, master->HasPeriodEnd(), m_NowAP, LimitMaxAP());
  } else {
    row->SetBlankItem(master, master->HasPeriodEnd());
  }
  icons.CreateItem(row->Owner().Find("Icon"), master, UIIconBuilder::NO_COUNT, SizeType::SIZE_L);
}

// With 30 points and a maximum of 100, the total may run from 30 to 200: at 180, a change of 20 is
// taken and one of 21 is refused. A refusal returns false and leaves total, texts and rows as they
// were.
bool SelectUsingItemDialog::CheckAP(int change) {
  const int total = m_UseItemAP + change;
  if (total > LimitMaxAP() || total < m_NowAP) return false;
  m_UseItemAP = total;
  ShowTotal();
  // Every row gets the new total, because a choice in one row leaves less room for the others.
  for (const auto& row : m_NodeList) row->DisablePlusButton(total);
  return true;
}

void SelectUsingItemDialog::ShowTotal() {
  const bool isChanged = m_UseItemAP != m_NowAP;
  m_AfterAP->SetText(ActionPointText(m_UseItemAP, m_MaxAP, isChanged));
  m_UseButton->SetInteractable(isChanged);
}

void SelectUsingItemDialog::OnUse() {
  SetActive(false);
  std::vector<Shared<ItemVO>> chosen;
  for (const auto& row : m_NodeList) {
    if (const ItemVO use = row->GetUseItem(); use.quantity > 0) chosen.push_back(MakeShared<ItemVO>(use));
  }
  DispatchViewEvent(RequestUseItemEvent, chosen, m_Items);
}

}  // namespace tunora
