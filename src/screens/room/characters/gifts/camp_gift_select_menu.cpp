/*
 * Builds the scrolling grid of gifts and keeps its rows in step with what the player holds. Rows
 * are cloned from a template, sorted by their gain and placed by hand in lines of COLUMNS, and the
 * parent is sized to fit them. OnUpdate then keeps active just the rows near the visible page.
 * Counts are changed by master code, and an item without a row can be added later.
 */
#include "screens/room/characters/gifts/camp_gift_select_menu.h"

#include "screens/room/characters/gifts/camp_gift_content.h"

#include "records/item/item_dto.h"
#include "records/item/item_master_dto.h"
#include "scenes/lists/scroll_rect_2_button.h"
#include "screens/room/characters/camp_characters.h"

namespace tunora {

// ---- The list

DESCRIBE(CampGiftSelectMenu) {
  REQUIRED_FIELDS(m_ContentParent, m_GiftContent, m_ScrollRect, m_Empty);
  FIELDS(m_ContentSize, m_ContentSpace, m_ContentPadding);
}

void CampGiftSelectMenu::Initialize(CampGiftPages pages) {
  m_pages = std::move(pages);
  // A page of the scroll is one line high, gap included; OnUpdate relies on this when it turns the
  // page index into row indices.
  m_ScrollRect->SetPageHeight(m_ContentSize.y + m_ContentSpace.y);
}

bool CampGiftSelectMenu::Listed(const ItemDTO& item) const {
  // A gift with none held is still listed if its master has a ListViewType other than 0.
  return item.Quantity() > 0 || (item.ItemMaster() && item.ItemMaster()->ListViewType() != 0);
}

void CampGiftSelectMenu::ContentSetup(const std::vector<Shared<ItemDTO>>& items) {
  // The rows' objects are destroyed before the vector is cleared, as the vector is how they are
  // found.
  for (const auto& row : m_GiftContents) row->Owner().Destroy();
  m_GiftContents.clear();
  for (const Shared<ItemDTO>& item : items) {
    if (item && Listed(*item)) CreateContent(item);
  }
  ContentsAdjust();
  m_IsSetupEnd = true;
  // Forgets the last page, so the next OnUpdate sets afresh which rows are active; new rows all
  // start active.
  m_BeforePage = -1;
}

void CampGiftSelectMenu::AddContent(const Shared<ItemDTO>& item) {
  if (!item || !Listed(*item)) return;
  CreateContent(item);
  ContentsAdjust();
  m_BeforePage = -1;
}

void CampGiftSelectMenu::CreateContent(const Shared<ItemDTO>& item) {
  const Ref<CampGiftContent> row = Clone(m_GiftContent, m_ContentParent);
  row->GetTransform().SetLocalScale(1);
  row->SetActive(true);
  row->Setup(item, m_pages);
  m_GiftContents.push_back(row);
}

void CampGiftSelectMenu::SortingGiftContent() {
  // The smallest gain first; gifts of one gain keep the order in which they came.
  std::ranges::stable_sort(m_GiftContents, {}, [](const Ref<CampGiftContent>& row) { return row->EffectValue(); });
  // The order in the scene follows the sorted vector.
  for (size_t i = 0; i < m_GiftContents.size(); ++i) m_GiftContents[i]->Owner().SetSiblingIndex(static_cast<int>(i));
}

void CampGiftSelectMenu::ContentsAdjust() {
  SortingGiftContent();
  const Vec2 step = m_ContentSize + m_ContentSpace;
  for (size_t n = 0; n < m_GiftContents.size(); ++n) {
    const auto column = static_cast<float>(n % COLUMNS);
    const auto line = static_cast<float>(n / COLUMNS);
    m_GiftContents[n]->GetTransform().SetAnchoredPosition(
        Vec2(column * step.x + m_ContentPadding[0], -m_ContentPadding[2] - line * step.y));
  }
  // Rounds up, so a part-filled line counts: 7 rows in 3 columns give (7 + 2) / 3 = 3 lines, with
  // 2 gaps between them.
  const auto lines = static_cast<float>((m_GiftContents.size() + COLUMNS - 1) / COLUMNS);
  Transform& parent = m_ContentParent->GetTransform();
  parent.SetSize(Vec2(parent.Size().x, m_ContentPadding[2] + m_ContentPadding[3] + lines * m_ContentSize.y +
                                           (lines - 1) * m_ContentSpace.y));
  // An empty list says so, and where gifts come from, rather than stand blank.
  m_Empty->SetActive(m_GiftContents.empty());
}

void CampGiftSelectMenu::OnUpdate() {
  if (!m_IsSetupEnd) return;
  const int page = m_ScrollRect->PageIndex();
  // Nothing is switched while the page stays the same, so the loop does not run every frame.
  if (page == m_BeforePage) return;
  m_BeforePage = page;
  // The line before the page and the two from it.
  for (size_t n = 0; n < m_GiftContents.size(); ++n) {
    const int at = static_cast<int>(n);
    m_GiftContents[n]->SetActive(at >= COLUMNS * page - COLUMNS && at < COLUMNS * page + 2 * COLUMNS);
  }
}

Ref<CampGiftContent> CampGiftSelectMenu::GetGiftContent(const std::string& code) const {
  for (const auto& row : m_GiftContents) {
    if (row->IsGiftExistMasterCode(code)) return row;
  }
  return nullptr;
}

// Adds `change` to the row's count; false means that no row has this code.
bool CampGiftSelectMenu::UpdateGiftQuantity(const std::string& code, int change) {
  const auto row = GetGiftContent(code);
  if (row) row->UpdateQuantity(change);
  return static_cast<bool>(row);
}

// Sets the count outright. A count of 0 keeps the row and shows its modal.
bool CampGiftSelectMenu::UpdateGiftTotalQuantity(const std::string& code, int count) {
  const auto row = GetGiftContent(code);
  if (row) row->UpdateTotalQuantity(count);
  return static_cast<bool>(row);
}

void CampGiftSelectMenu::ShowItemsHeld(const std::vector<Shared<ItemDTO>>& items) {
  // Items with a row get their new total, and the others get a row if Listed allows it. Rows whose
  // item is not in `items` stay as they are.
  for (const Shared<ItemDTO>& item : items)
    if (item && !UpdateGiftTotalQuantity(item->MasterCode(), item->Quantity())) AddContent(item);
}

}  // namespace tunora
