/*
 * Fills the item shop and item-pack shop pages with a row for each product and passes a pressed
 * buy button on to the count dialog. A page's SetData destroys the old rows, builds sorted new
 * ones while hidden, then shows them: by tab in the item shop, all together in the pack shop. A
 * row keeps its product and, by slot, the currency of each button in use, which onBuyButton later
 * hands to the dialog. Pack rows share the lock, stock and button-hiding steps but choose their
 * own period text and button rule.
 */
#include "screens/shop/items/item_shop_manager.h"

#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/root/root_proxy.h"
#include "proxies/shop/game_shop_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/item/item_master_dto.h"
#include "records/item/item_pack_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/settings/system_config_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "screens/shop/items/item_shop_dialogs.h"

namespace tunora {
namespace {

using Type = GameShopCurrencyDTO::Type;
using LIMIT_TYPE = ShopProductMasterDTO::LIMIT_TYPE;

// Groups the digits by thousands: 12500 shows as 12,500, and 0 still shows as 0.
constexpr char MONEY_FORMAT[] = "{0:#,0}";

/// The slot of a currency's buy button in the item shop, or none.
std::optional<int> SlotOf(Type type) {
  // PAID_PULSE_GEM falls to the default, so the item shop shows no button for it; ItemPackShopNode
  // names that slot itself.
  switch (type) {
    case Type::PULSE_GEM: return ItemShopNode::PULSE_GEM_SLOT;
    case Type::GOLD: return ItemShopNode::GOLD_SLOT;
    case Type::SOLBRITE_COIN: return ItemShopNode::SOLBRITE_COIN_SLOT;
    default: return std::nullopt;
  }
}

// The view must already sit under a BasePage, and the login must be loaded, because the user is
// reached through the page's proxies.
const UserDTO& CurrentUser(BaseView& view) {
  return *view.GetComponentInParent<BasePage>()->GetProxy<UserProxy>().LoginInfo()->User();
}

}  // namespace

DESCRIBE(ItemShopNode) {
  // m_ItemShopNumberSelect is not listed because BuildRows hands it over with SetNumberSelect;
  // until then onBuyButton does nothing.
  REQUIRED_FIELDS(m_ItemName, m_ItemNumber, m_ItemResetText, m_PeriodText, m_LockText, m_Icon, m_NewObject, m_Period,
                  m_CoverObject, m_LockObject, m_BuyButton, m_PriceTextList, m_HaveMaxImage);
  FIELDS(m_ItemNumberMes, m_LockMes, m_ResetMesList);
  ACTIONS(onBuyButton);
}

std::string ItemShopNode::PeriodText(const DateTime& time, const std::string& after) {
  // Only the minutes are padded, as in 2030/3/5 9:07. The text after is appended outside the
  // format, so braces in it are not read as placeholders.
  return Format("{0}/{1}/{2} {3}:{4:D2}", time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute()) + after;
}

std::string ItemShopNode::ResetText(const std::vector<std::string>& texts, LIMIT_TYPE type) {
  // The enum's value is the index into the list. A negative value would turn into a huge index and
  // so also give the empty text.
  const auto index = static_cast<size_t>(type);
  return index < texts.size() ? texts[index] : "";
}

void ItemShopNode::SetData(const Shared<GameShopListDTO>& product, int64_t now, int rank) {
  // Stored first, because SetUpCommon and SetUpBuyButton read the product from this field.
  m_GameShopList = product;
  const ShopProductMasterDTO& master = *product->ShopProductMaster();
  const bool isPeriod =
      master.ShopCategoryMaster() && master.ShopCategoryMaster()->SubType() == ShopCategoryMasterDTO::SUB_TYPE::PERIOD;
  m_Period->SetActive(isPeriod);
  if (isPeriod) m_PeriodText->SetText(PeriodText(master.ReleaseEndTime(), LocalizationManager::GetText("common/till")));
  m_Icon->DestroyChildren();
  if (master.Reward())
    GetComponentInParent<UIBasePage>()->IconBuilder()->CreateIcon(m_Icon, master.Reward(), UIIconBuilder::NO_COUNT);
  SetUpCommon(rank, now);
  // Must run before any SetUpBuyButton: it sizes m_SaveCurrencyNumber, which that method writes by
  // index.
  HideBuyButtons();
  for (const auto& currency : {product->Currency1(), product->Currency2()}) {
    if (!currency) continue;
    if (const auto slot = SlotOf(currency->CurrencyType())) SetUpBuyButton(*slot, currency);
  }
}

void ItemShopNode::SetUpCommon(int rank, int64_t now) {
  const ShopProductMasterDTO& master = *m_GameShopList->ShopProductMaster();
  // The required rank itself is enough: with 10 required, rank 9 is locked and rank 10 is not. The
  // lock takes precedence over the sold-out check, which runs only for unlocked rows.
  if (rank < master.RequsetUserRank()) {
    m_CoverObject->SetActive(true);
    m_LockObject->SetActive(true);
    m_LockText->SetText(Format(m_LockMes, master.RequsetUserRank()));
  } else {
    m_LockObject->SetActive(false);
    m_NewObject->SetActive(master.IsNew(now));
    const bool isSoldOut = m_GameShopList->LestQuantity() < 1;
    m_CoverObject->SetActive(isSoldOut);
    // Overrides the mark set above, so a product that is both new and sold out shows only the
    // cover.
    if (isSoldOut) m_NewObject->SetActive(false);
  }
  m_ItemName->SetText(Format("{0} ×{1}", master.Name(), master.GainQuantity()));
  m_ItemNumber->SetText(Format(m_ItemNumberMes, m_GameShopList->LestQuantity()));
  m_ItemResetText->SetText(ResetText(m_ResetMesList, master.Limit_type()));
}

void ItemShopNode::HideBuyButtons() {
  for (const auto& button : m_BuyButton) button->SetActive(false);
  for (const auto& picture : m_HaveMaxImage) picture->SetActive(false);
  // One entry for each button; null means that the slot sells nothing, which onBuyButton checks.
  m_SaveCurrencyNumber.assign(m_BuyButton.size(), nullptr);
}

void ItemShopNode::SetUpBuyButton(int slot, const Shared<GameShopCurrencyDTO>& currency) {
  const auto index = static_cast<size_t>(slot);
  if (index >= m_BuyButton.size()) return;
  const Ref<Button>& button = m_BuyButton[index];
  button->SetActive(true);
  button->SetInteractable(true);
  m_PriceTextList[index]->SetText(Format(MONEY_FORMAT, currency->Price()));
  m_SaveCurrencyNumber[index] = currency;

  const UserDTO& user = CurrentUser(*this);
  // Gold and coins must cover the price of one purchase. Gems are not checked here, because the
  // confirmation dialog leads to the gem shop when they are short.
  if (currency->CurrencyType() == Type::GOLD) button->SetInteractable(user.Gold() >= currency->Price());
  if (currency->CurrencyType() == Type::SOLBRITE_COIN) {
    button->SetInteractable(user.SolbriteCoin() >= currency->Price());
  }
  const ShopProductMasterDTO& master = *m_GameShopList->ShopProductMaster();
  const auto item = master.Reward() ? master.Reward()->Reward().As<ItemMasterDTO>() : nullptr;
  if (!item || master.Reward()->MasterType() != RewardDTO::Type::ITEM) return;
  const int64_t held = m_GameShopList->ItemQuantity();
  // The holding checks can only disable the button, so a refusal for lack of funds stands. With a
  // limit of 100 and 10 gained per purchase, holding 100 shows the maximum picture, 95 only
  // disables the button since 105 is too many, and 90 passes since it ends exactly at 100.
  if (held >= item->LimitQuantuty()) {
    button->SetInteractable(false);
    if (index < m_HaveMaxImage.size()) m_HaveMaxImage[index]->SetActive(true);
  } else if (held + master.GainQuantity() > item->LimitQuantuty()) {
    button->SetInteractable(false);
  }
}

void ItemShopNode::onBuyButton(int slot) {
  const auto index = static_cast<size_t>(slot);
  // A slot out of range, one without a currency, or a row without a dialog is ignored before the
  // sound plays.
  if (index >= m_SaveCurrencyNumber.size() || !m_SaveCurrencyNumber[index] || !m_ItemShopNumberSelect) return;
  PlaySe(SE::COM_OK);
  m_ItemShopNumberSelect->onOpen(m_GameShopList, m_SaveCurrencyNumber[index]);
}

DESCRIBE(ItemShopManager) {
  REQUIRED_FIELDS(m_Slide, m_Content, m_ScrolRect, m_ItemShopNode, m_NoItemImage, m_ItemShopNumberSelect);
  ACTIONS(onPeriodItem, onTraingItem, onSpecialItem, onHealItem, onOtherItem);
}

void ItemShopManager::OnStart() { m_Slide->onRightIn(); }

void ItemShopManager::OnRightOut() { m_Slide->onRightOut(); }

// Goes from the weakest criterion to the strongest; each pass is stable and so keeps the order
// made before it. At rank 5, take A with order 3, B with order 1 that needs rank 9, and C with
// order 2 that is sold out: the sort gives B, C, A, the rank pass C, A, B, and the stock pass A,
// B, C.
std::vector<Shared<GameShopListDTO>> ItemShopManager::SortedProducts(std::vector<Shared<GameShopListDTO>> products,
                                                                     int rank) {
  std::ranges::stable_sort(products, {}, [](const auto& entry) { return entry->ShopProductMaster()->OrderIndex(); });
  std::ranges::stable_partition(
      products, [rank](const auto& entry) { return entry->ShopProductMaster()->RequsetUserRank() <= rank; });
  std::ranges::stable_partition(products, [](const auto& entry) { return entry->LestQuantity() != 0; });
  return products;
}

void ItemShopManager::DestroyRows() {
  // The exchange empties the member before the first row is destroyed, so nothing can reach a
  // dying row through m_ItemNodeLsit.
  for (const auto& row : std::exchange(m_ItemNodeLsit, {})) row->Owner().Destroy();
}

void ItemShopManager::BuildRows(const GameShopDTO& shop) {
  // Rank and server time are read once, so all the rows are judged by the same values.
  const int rank = GetProxy<UserProxy>().LoginInfo()->User()->Rank();
  const int64_t now = GetProxy<GameShopProxy>().CurrentServerTime();
  for (const auto& product : SortedProducts(shop.ShopListData(), rank)) {
    // Cloned straight under m_Content, since the row's SetData looks up its page through its
    // parents. Rows are appended, so callers run DestroyRows first.
    const auto row = m_ItemNodeLsit.emplace_back(Clone(m_ItemShopNode, m_Content));
    row->Owner().SetName(product->ShopProductMaster()->Code());
    row->SetActive(false);
    row->Owner().GetTransform().SetLocalPosition(Vec3(0, 0, 0));
    row->Owner().GetTransform().SetLocalScale(Vec3(1, 1, 1));
    row->SetNumberSelect(m_ItemShopNumberSelect);
    row->SetData(product, now, rank);
  }
}

void ItemShopManager::SetData(const Shared<GameShopDTO>& shop, SUB_TYPE tab) {
  const LoadingViewHold loading = HoldLoadingView();
  DestroyRows();
  BuildRows(*shop);
  SetList(tab);
}

void ItemShopManager::SetList(SUB_TYPE tab) {
  // The picture can appear only on the PERIOD tab, and the first matching row hides it again. A
  // product without a category shows on no tab.
  m_NoItemImage->SetActive(tab == SUB_TYPE::PERIOD);
  for (const auto& row : m_ItemNodeLsit) {
    const auto& category = row->GameShopList()->ShopProductMaster()->ShopCategoryMaster();
    const bool isShown = category && category->SubType() == tab;
    row->SetActive(isShown);
    if (isShown) m_NoItemImage->SetActive(false);
  }
  m_TagType = tab;
  ScrollToTop();
}

void ItemShopManager::ScrollToTop() { m_ScrolRect->SetVerticalNormalizedPosition(1); }

void ItemShopManager::OnTab(SUB_TYPE tab, bool isOn) {
  if (!isOn) return;
  // Compared before SetList stores the new tab. Choosing the current tab again is silent but still
  // scrolls to the top.
  if (tab != m_TagType) PlaySe(SE::COM_OK_S);
  SetList(tab);
}

DESCRIBE(ItemPackShopNode) {
  REQUIRED_FIELDS(m_PackImage);
  ACTIONS(onDetail);
}

void ItemPackShopNode::SetData(const Shared<GameShopListDTO>& product, int64_t now, int rank) {
  m_GameShopList = product;
  const ShopProductMasterDTO& master = *product->ShopProductMaster();
  const auto pack = master.ItemPackMaster();
  // Clears the old banner so that it does not show while the new one loads, or when there is no
  // pack.
  m_PackImage->SetTexture(nullptr);
  if (pack) {
    LoadAssetAsync<Texture>(pack->GetBannerName(),
                            [this](Shared<Texture> texture) { m_PackImage->SetTexture(std::move(texture)); });
  }

  m_Period->SetActive(true);
  const auto& config = GetComponentInParent<BasePage>()->RootProxy()->SystemConfig();
  // The sale's end wins over a reset: a period-limited pack with a daily limit shows when the sale
  // ends. With neither a period nor a known reset time the whole period part is hidden.
  if (master.IsPeriodLimited()) {
    m_PeriodText->SetText(PeriodText(master.ReleaseEndTime(), LocalizationManager::GetText("common/till")));
  } else if (master.Limit_type() == LIMIT_TYPE::DAY && config) {
    m_PeriodText->SetText(PeriodText(config->DailyResetDateTime(),
                                     LocalizationManager::GetText("item_pack_shop/item_pack_node/reset_description")));
  } else if (master.Limit_type() == LIMIT_TYPE::WEEK && config) {
    m_PeriodText->SetText(PeriodText(config->WeeklyResetTime(),
                                     LocalizationManager::GetText("item_pack_shop/item_pack_node/reset_description")));
  } else if (master.Limit_type() == LIMIT_TYPE::MONTH && config) {
    m_PeriodText->SetText(PeriodText(config->MonthlyResetTime(),
                                     LocalizationManager::GetText("item_pack_shop/item_pack_node/reset_description")));
  } else {
    m_Period->SetActive(false);
  }

  SetUpCommon(rank, now);
  HideBuyButtons();
  const auto& currency = product->Currency1();
  // Only the first currency is looked at, and only paid gems get a button; otherwise the row has
  // none.
  if (currency && currency->CurrencyType() == Type::PAID_PULSE_GEM) SetUpBuyButton(PAID_PULSE_GEM_SLOT, currency);
}

// Unlike the base method, checks neither funds nor holdings, so the button stays usable whatever
// the balance.
void ItemPackShopNode::SetUpBuyButton(int slot, const Shared<GameShopCurrencyDTO>& currency) {
  const auto index = static_cast<size_t>(slot);
  if (index >= m_BuyButton.size()) return;
  m_BuyButton[index]->SetActive(true);
  m_BuyButton[index]->SetInteractable(true);
  m_PriceTextList[index]->SetText(Format(MONEY_FORMAT, currency->Price()));
  m_SaveCurrencyNumber[index] = currency;
}

void ItemPackShopNode::onDetail() {
  const auto pack = m_GameShopList ? m_GameShopList->ShopProductMaster()->ItemPackMaster() : nullptr;
  if (!pack) return;
  PlaySe(SE::COM_OK);
  // The row has no reference to the popup; the handler that ItemPackShopManager adds in OnStart
  // opens it.
  DispatchViewEvent(ItemPackShopManager::OpenDetailEvent, pack);
}

DESCRIBE(ItemPackShopManager) { REQUIRED_FIELDS(m_ItemPackDetailPopup); }

void ItemPackShopManager::OnStart() {
  Super::OnStart();
  AddViewEventHandler(OpenDetailEvent,
                      [this](const Shared<ItemPackMasterDTO>& pack) { m_ItemPackDetailPopup->Open(pack); });
}

void ItemPackShopManager::SetData(const Shared<GameShopDTO>& shop, SUB_TYPE) {
  const LoadingViewHold loading = HoldLoadingView();
  DestroyRows();
  BuildRows(*shop);
  // BuildRows leaves the rows hidden and SetList, which would filter them by tab, is not called
  // here.
  for (const auto& row : m_ItemNodeLsit) row->SetActive(true);
  m_NoItemImage->SetActive(m_ItemNodeLsit.empty());
  ScrollToTop();
}

}  // namespace tunora
