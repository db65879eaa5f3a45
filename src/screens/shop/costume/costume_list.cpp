/*
 * Shows the costume sets on sale as rows and turns a press on a row into a move to the character
 * page with the chosen currency. The list orders the sets, makes a row for those that have
 * entries, and hands the row the first entry, whose product and prices stand for the whole set.
 * Init builds the rows, and UpdateCostumeProduct later refreshes them by category code. The
 * derived lists decide when the tabs and the empty notices appear.
 */
#include "screens/shop/costume/costume_list.h"

#include "engine/format/date_time.h"
#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "records/item/item_master_dto.h"
#include "records/shop/game_shop_dto.h"
#include "records/shop/shop_product_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/shop/costume/costume_shop.h"

namespace tunora {
namespace {

// One entry not yet received keeps the set on sale. An empty set would count as sold out, but
// InDisplayOrder has dropped those before this is asked.
bool IsSoldOut(const CostumeSet& set) {
  return std::ranges::all_of(set.entries, [](const auto& entry) { return entry->Received(); });
}

/// In ascending order index; sets of one index keep their order.
std::vector<const CostumeSet*> InDisplayOrder(const CostumeProductMap& products) {
  // The pointers lead into products, so the result is good only while that list lives and does not
  // change.
  std::vector<const CostumeSet*> sets;
  for (const CostumeSet& set : products) {
    // The rows read the category and entries.front() without asking, and rely on this filter for
    // it.
    if (set.category && !set.entries.empty()) sets.push_back(&set);
  }
  std::ranges::stable_sort(sets, {}, [](const CostumeSet* set) { return set->category->OrderIndex(); });
  return sets;
}

}  // namespace

DESCRIBE(ChibiCharaCostumeListNode) {
  REQUIRED_FIELDS(m_Title, m_CostumeBase, m_NewLabel, m_Period, m_PeriodLabel, m_ButtonGroup, m_Purchase1,
                  m_Purchase1Icon, m_Purchase1Price, m_Purchase2, m_Purchase2Icon, m_Purchase2Price, m_SoldOutFrame);
  FIELDS(m_DateUntilStr);
  ACTIONS(GotoCharaSelect);
}

void ChibiCharaCostumeListNode::Setup(const Shared<ShopCategoryMasterDTO>& category,
                                      const Shared<GameShopListDTO>& entry, UIIconBuilder& iconBuilder, int64_t now,
                                      bool isSoldOut, const PriceIcons& priceIcons) {
  m_Category = category;
  // Set before IsPeriodLimited is asked below, which reads m_Product and answers false while it is
  // empty.
  m_Product = entry->ShopProductMaster();
  Owner().SetName(category->Code());
  m_Title->SetText(category->Name());
  m_CostumeBase->DestroyChildren();
  if (category->CostumeMaster()) iconBuilder.CreateCostume(m_CostumeBase, category->CostumeMaster(), false, false);
  m_NewLabel->SetActive(m_Product->IsNew(now));
  const bool isLimited = IsPeriodLimited();
  m_PeriodLabel->SetActive(isLimited);
  m_Period->SetActive(isLimited);
  if (isLimited) {
    const DateTime end = DateTime::LocalFromUnix(m_Product->ReleaseEndTime().UnixSeconds());
    m_Period->SetText(end.ToString("yyyy/MM/dd HH:mm") + m_DateUntilStr);
  }
  UpdateProductInfo(entry, isSoldOut, priceIcons);
}

void ChibiCharaCostumeListNode::UpdateProductInfo(const Shared<GameShopListDTO>& entry, bool isSoldOut,
                                                  const PriceIcons& priceIcons) {
  m_IsSoldOut = isSoldOut;
  m_ButtonGroup->SetActive(!isSoldOut);
  m_SoldOutFrame->SetActive(isSoldOut);
  // A sold-out row keeps its old currencies behind the hidden group, since GotoCharaSelect sends
  // none for it. Without icons the prices are likewise left as they were.
  if (isSoldOut || priceIcons.empty()) return;
  m_Currency1 = entry->Currency1();
  m_Currency2 = entry->Currency2();
  if (m_Currency1 && m_Currency2) {
    SetPriceButton1(m_Currency1, priceIcons);
    SetPriceButton2(m_Currency2, priceIcons);
  } else if (m_Currency1) {
    // A single currency goes on the second button and the first is hidden. DressButton shows its
    // button again, so a later update with two currencies brings the first one back.
    m_Purchase1->SetActive(false);
    SetPriceButton2(m_Currency1, priceIcons);
  } else {
    // Sold for nothing that the shop lists: there is no way to buy it.
    m_ButtonGroup->SetActive(false);
  }
}

void ChibiCharaCostumeListNode::SetPriceButton1(const Shared<GameShopCurrencyDTO>& currency,
                                                const PriceIcons& priceIcons) {
  DressButton(m_Purchase1, m_Purchase1Icon, m_Purchase1Price, currency, priceIcons);
}

void ChibiCharaCostumeListNode::SetPriceButton2(const Shared<GameShopCurrencyDTO>& currency,
                                                const PriceIcons& priceIcons) {
  DressButton(m_Purchase2, m_Purchase2Icon, m_Purchase2Price, currency, priceIcons);
}

void ChibiCharaCostumeListNode::DressButton(const Ref<Button>& button, const Ref<Image>& icon, const Ref<Text>& price,
                                            const Shared<GameShopCurrencyDTO>& currency, const PriceIcons& priceIcons) {
  const std::string& code = currency->ItemMaster()->Code();
  const auto sprite = priceIcons.find(code);
  icon->SetSprite(sprite == priceIcons.end() ? nullptr : sprite->second);
  price->SetText(Format("{0:#,0}", currency->Price()));
  button->SetActive(true);
  // GotoCharaSelect reads this name to learn which currency was pressed; with another name here
  // the press would find no match.
  button->Owner().SetName(code);
}

void ChibiCharaCostumeListNode::GotoCharaSelect(int button) {
  PlaySe(SE::COM_OK_S);
  // Asked before the button number, so a sold-out row opens whichever button was pressed, with an
  // empty currency. On a row still for sale, 0 does nothing beyond the sound.
  if (m_IsSoldOut) {
    return DispatchViewEvent(CostumeShopScene::GotoCharaSelect, m_Category, Shared<GameShopCurrencyDTO>());
  }
  if (button == 0) return;
  // The button number does not tell the currency: a single currency is m_Currency1 but sits on
  // button 2. Press 2 then reads that button's name, which equals m_Currency1's item code, and
  // m_Currency1 is sent.
  const std::string& name = (button == 1 ? m_Purchase1 : m_Purchase2)->Owner().Name();
  const auto named = [&](const Shared<GameShopCurrencyDTO>& currency) {
    return currency && currency->ItemMaster()->Code() == name;
  };
  if (named(m_Currency1)) return DispatchViewEvent(CostumeShopScene::GotoCharaSelect, m_Category, m_Currency1);
  if (named(m_Currency2)) return DispatchViewEvent(CostumeShopScene::GotoCharaSelect, m_Category, m_Currency2);
}

bool ChibiCharaCostumeListNode::IsPeriodLimited() const { return m_Product && m_Product->IsPeriodLimited(); }

std::string ChibiCharaCostumeListNode::CategoryMasterCode() const { return m_Category->Code(); }

int ChibiCharaCostumeListNode::OrderIndex() const { return m_Category->OrderIndex(); }

DESCRIBE(CostumeList) {
  REQUIRED_FIELDS(m_TabGroup, m_ProductList, m_ProductNode);
  ACTIONS(OnAllTabChanged, OnPeriodLimitedTabChanged);
}

// Rows are added without looking for earlier ones; later lists go through UpdateCostumeProduct.
// OnBuilt comes last because the derived lists look at the finished rows.
void CostumeList::Init(const CostumeProductMap& products, int64_t now, const PriceIcons& priceIcons) {
  for (const CostumeSet* set : InDisplayOrder(products)) AddRow(*set, now, priceIcons);
  SortRows();
  OnBuilt();
}

void CostumeList::UpdateCostumeProduct(const CostumeProductMap& products, int64_t now, const PriceIcons& priceIcons) {
  for (const CostumeSet* set : InDisplayOrder(products)) {
    // The category code ties a set to its row. A known row changes its prices and sold-out state
    // alone; title, icon, new mark and period stay as Setup made them, and a row whose set is no
    // longer listed is left as it is.
    const auto row = std::ranges::find(m_CostumeNodeList, set->category->Code(),
                                       [](const auto& node) { return node->CategoryMasterCode(); });
    if (row == m_CostumeNodeList.end()) {
      AddRow(*set, now, priceIcons);
    } else {
      (*row)->UpdateProductInfo(set->entries.front(), IsSoldOut(*set), priceIcons);
    }
  }
  SortRows();
}

Ref<ChibiCharaCostumeListNode> CostumeList::AddRow(const CostumeSet& set, int64_t now, const PriceIcons& priceIcons) {
  const Ref<ChibiCharaCostumeListNode> row = Clone(m_ProductNode, &m_ProductList->Content()->Owner());
  row->SetActive(true);
  row->Setup(set.category, set.entries.front(), *IconBuilder(), now, IsSoldOut(set), priceIcons);
  return m_CostumeNodeList.emplace_back(row);
}

// Orders the rows on screen and leaves m_CostumeNodeList in order of creation. Rows with indexes
// 10, 30 and a later 20 get the sibling places 0, 2 and 1.
void CostumeList::SortRows() {
  std::vector<Ref<ChibiCharaCostumeListNode>> rows = m_CostumeNodeList;
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->OrderIndex(); });
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->Owner().SetSiblingIndex(static_cast<int>(i));
}

bool CostumeList::AnyPeriodLimited() const {
  return std::ranges::any_of(m_CostumeNodeList, [](const auto& row) { return row->IsPeriodLimited(); });
}

void CostumeList::OnAllTabChanged(bool isOn) {
  if (!isOn) return;
  PlaySe(SE::COM_OK_S);
  OnAllTab();
  for (const auto& row : m_CostumeNodeList) row->SetActive(true);
}

// Hides rows and shows none; OnAllTabChanged is what brings them back.
void CostumeList::OnPeriodLimitedTabChanged(bool isOn) {
  if (!isOn) return;
  PlaySe(SE::COM_OK_S);
  OnLimitedTab(AnyPeriodLimited());
  for (const auto& row : m_CostumeNodeList) {
    if (!row->IsPeriodLimited()) row->SetActive(false);
  }
}

DESCRIBE(ChibiCharaCostumeList) { REQUIRED_FIELDS(m_NoCostumeLimited); }

void ChibiCharaCostumeList::OnBuilt() {
  // The answer is kept from the time of building, and OnLimitedTab goes by it and not by its
  // argument.
  m_IsExistsLimitedCostume = AnyPeriodLimited();
  m_TabGroup->SetActive(m_IsExistsLimitedCostume);
  m_NoCostumeLimited->SetActive(false);
}

void ChibiCharaCostumeList::OnLimitedTab(bool) { m_NoCostumeLimited->SetActive(!m_IsExistsLimitedCostume); }

void ChibiCharaCostumeList::OnAllTab() { m_NoCostumeLimited->SetActive(false); }

DESCRIBE(Live2DCostumeList) { REQUIRED_FIELDS(m_NoCostume); }

void Live2DCostumeList::OnBuilt() {
  const bool isEmpty = Rows().empty();
  m_NoCostume->SetActive(isEmpty);
  m_TabGroup->SetActive(!isEmpty && AnyPeriodLimited());
}

}  // namespace tunora
