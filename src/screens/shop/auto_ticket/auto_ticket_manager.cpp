/*
 * Runs the shop that trades gems for auto tickets: a list of bundles, a confirmation, and the page
 * that owns both. Rows and pop-ups send no requests themselves; they dispatch view events, and the
 * page's handlers open the confirmation, the gem shop or the exchange. The page loads the list
 * once and keeps the ticket count in m_HaveTicket, while gem amounts are read from the logged-in
 * user at the time they are shown. After an exchange the count and the user's gems are updated
 * first, and then the views are redrawn from them.
 */
#include "screens/shop/auto_ticket/auto_ticket_manager.h"

#include "engine/assets/prefab.h"
#include "engine/format/format.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/item/auto_ticket_dto.h"
#include "records/reward/reward_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/shop/funds/funds_change.h"
#include "screens/shop/gems/pg_shop_manager.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

std::string Amount(int value) { return Format("{0:#,0}", value); }

int TicketsOf(const AutoTicketListDTO::Product& product) { return product.goods->Reward()->GainQuantity(); }

// A product without a price entry costs 0.
int PriceOf(const AutoTicketListDTO::Product& product) { return product.price ? product.price->RequiredQuantity() : 0; }

}  // namespace

DESCRIBE(AutoTicketProductNode) {
  REQUIRED_FIELDS(m_TicketIcon, m_Quantity, m_ProductName, m_Price, m_DisableCover);
  ACTIONS(OnBuy);
}

void AutoTicketProductNode::Setup(const AutoTicketListDTO::Product& product, int haveTicket, UIIconBuilder& icons) {
  m_product = product;
  icons.CreateIcon(m_TicketIcon, product.goods->Reward(), UIIconBuilder::NO_COUNT);
  m_Quantity->SetText(fmt::format("×{}", TicketsOf(product)));
  // Done after CreateIcon, so that the label comes behind anything the icon added among the same
  // siblings.
  m_Quantity->Owner().SetAsLastSibling();
  m_ProductName->SetText(GetText("auto_ticket_product_node/product_name", TicketsOf(product)));
  m_Price->SetText(GetText("auto_ticket_product_node/price", Amount(PriceOf(product))));
  UpdateCover(haveTicket);
}

void AutoTicketProductNode::UpdateCover(int haveTicket) {
  const auto item = m_product.goods->Reward()->Reward().As<ItemMasterDTO>();
  // Reaching the limit exactly is allowed: with a limit of 100 and 95 held, a bundle of 5 stays
  // open and one of 10 is covered, as 100 < 105. A reward that is not an item has no limit to pass
  // and is left uncovered.
  m_DisableCover->SetActive(item && item->LimitQuantuty() < haveTicket + TicketsOf(m_product));
}

void AutoTicketProductNode::OnBuy() {
  PlaySe(SE::COM_OK_S);
  // Nothing is bought yet: the page answers by opening the confirmation with this product.
  DispatchViewEvent(AutoTicketEvent::ShowConfirExchange, m_product);
}

DESCRIBE(ExchangeAutoTicketPopup) {
  REQUIRED_FIELDS(m_HaveTicket, m_HavePulseGem, m_PaidValue, m_FreeValue, m_ProductList, m_ProductNode, m_Spacer);
  ACTIONS(OnBuyGems);
}

void ExchangeAutoTicketPopup::Open(const AutoTicketListDTO& list, const UserDTO& user, UIIconBuilder& icons) {
  SetActive(true);
  m_HaveTicket->SetText(std::to_string(list.HaveTicketQuantity()));
  ShowPulseGems(user);
  // The exchange sets the flag and returns its old value, so the rows are built on the first call
  // and skipped on later ones.
  if (!std::exchange(m_IsAlreadyOpen, true)) {
    for (const auto& product : list.Products()) {
      const auto node = m_Nodes.emplace_back(Clone(m_ProductNode, &m_ProductList->Content()->Owner()));
      // Switched on explicitly, so the row that serves as the template can itself stay inactive.
      node->SetActive(true);
      node->Setup(product, list.HaveTicketQuantity(), icons);
    }
    // The new rows were added after the spacer, so it has to be moved to the end again.
    m_Spacer->SetAsLastSibling();
  }
  HoldListAtTop(m_ProductList);
  SetCancelCallback(Bind(this, [this] {
    // Closing the list ends the whole shop. The page is destroyed from the callback of Close,
    // because this dialog is one of its children and has to last until it has closed.
    Close(Bind(this, [this] { Owner().GetComponentInParent<AutoTicketManager>()->Owner().Destroy(); }));
  }));
  Super::Open();
}

void ExchangeAutoTicketPopup::Refresh(int haveTicket, const UserDTO& user) {
  m_HaveTicket->SetText(std::to_string(haveTicket));
  // The covers depend on the tickets held, so a bundle that could be bought before an exchange may
  // be covered after it.
  for (const auto& node : m_Nodes) node->UpdateCover(haveTicket);
  ShowPulseGems(user);
}

void ExchangeAutoTicketPopup::ShowPulseGems(const UserDTO& user) {
  m_HavePulseGem->SetText(Amount(user.PulseGemNum()));
  m_PaidValue->SetText(Amount(user.PaidPulseGem()));
  m_FreeValue->SetText(Amount(user.FreePulseGem()));
}

void ExchangeAutoTicketPopup::OnBuyGems() {
  PlaySe(SE::COM_OK);
  // False marks the list as the origin, so no confirmation is opened again afterwards.
  DispatchViewEvent(AutoTicketEvent::PurchasePulseGem, false);
}

DESCRIBE(ConfirExchangeAutoTicketPopup) {
  REQUIRED_FIELDS(m_ConfirLabel, m_BeforePulseGem, m_PulseGemArrow, m_AfterPulseGem, m_ShortageLabel);
}

void ConfirExchangeAutoTicketPopup::OnCreate() {
  // The page closes the pop-up once the exchange is done.
  SetOkCallback(Bind(this, [this] {
    // One button serves two cases: with too few gems it leads to the gem shop, otherwise it starts
    // the exchange. The flag comes from the last ShowPulseGems.
    if (m_IsShortagePulseGem) return DispatchViewEvent(AutoTicketEvent::PurchasePulseGem, true);
    DispatchViewEvent(AutoTicketEvent::ExchangeAutoTicket, m_MasterCode);
  }));
  HideOnCancel();
}

void ConfirExchangeAutoTicketPopup::Open(const AutoTicketListDTO::Product& product, const UserDTO& user) {
  SetActive(true);
  // Code and price are stored because they are needed after this call: the code when OK is
  // pressed, the price when the gems are shown again after a visit to the gem shop.
  m_MasterCode = product.goods->Code();
  m_Price = PriceOf(product);
  m_ConfirLabel->SetText(
      GetText("confir_exchange_auto_ticket_popup/confirm_label", Amount(m_Price), TicketsOf(product)));
  // Must follow the assignment of m_Price, which it compares with the player's gems.
  ShowPulseGems(user);
  Super::Open();
}

void ConfirExchangeAutoTicketPopup::ShowPulseGems(const UserDTO& user) {
  // Worked out again at each call, so the OK button follows the present balance: after enough gems
  // are bought, the same button exchanges.
  m_IsShortagePulseGem =
      ShowFunds({m_BeforePulseGem, m_PulseGemArrow, m_AfterPulseGem, m_ShortageLabel}, user.PulseGemNum(), m_Price,
                GetText("confir_exchange_auto_ticket_popup/shortage"), GetText("auto_ticket_manager/gems"));
}

DESCRIBE(AutoTicketManager) { REQUIRED_FIELDS(m_ExchangeTicket, m_ConfirExchange); }

void AutoTicketManager::Create(const Shared<IAssetsBinder>& assetsBinder, const Ref<GameObject>& parent,
                               const Action<Ref<AutoTicketManager>>& callback) {
  const auto page = Instantiate<AutoTicketManager>(assetsBinder->LoadAsset<Prefab>(PrefabName), parent);
  // The handlers are in place before the caller receives the page.
  page->Init();
  if (callback) callback(page);
}

// Looked up at each use rather than stored, so callers see the balance as it is now.
const UserDTO& AutoTicketManager::User() { return *GetProxy<UserProxy>().LoginInfo()->User(); }

void AutoTicketManager::Init() {
  AddViewEventHandler(AutoTicketEvent::ShowConfirExchange,
                      [this](const AutoTicketListDTO::Product& product) { m_ConfirExchange->Open(product, User()); });
  AddViewEventHandler(AutoTicketEvent::PurchasePulseGem,
                      [this](bool isFromConfirmation) { StartTask(PurchasePulseGem(isFromConfirmation)); });
  AddViewEventHandler(AutoTicketEvent::ExchangeAutoTicket,
                      [this](const std::string& code) { StartTask(Exchange(code)); });
  StartTask(SetUp());
}

Task AutoTicketManager::SetUp() {
  const LoadingViewHold loading = HoldLoadingView();
  const auto list = co_await GetProxy<MusicSelectProxy>().RequestAutoTicketList();
  if (!list) co_return;
  m_AutoTicketListDTO = *list;
  m_HaveTicket = m_AutoTicketListDTO->HaveTicketQuantity();
  PackPaths icons;
  for (const auto& product : m_AutoTicketListDTO->Products()) icons.push_back(product.goods->Reward()->AssetName());
  // Rewards without an asset name have nothing to preload.
  std::erase(icons, "");
  // The icons are loaded before the list opens and its rows create them.
  co_await RequestPreload(icons);
  m_ExchangeTicket->Open(*m_AutoTicketListDTO, User(), *IconBuilder());
}

Task AutoTicketManager::PurchasePulseGem(bool isFromConfirmation) {
  LoadingViewHold loading = HoldLoadingView();
  // The confirmation has to close before the gem shop opens; if it does not, the shop is not
  // opened.
  if (isFromConfirmation && !co_await m_ConfirExchange->RequestClose()) co_return;
  PGShopManager::CreatePGShop(AssetsBinder(), Owner().Parent(), [&](const Ref<PGShopManager>& shop) {
    shop->SetOnPurchased(Bind(this, [this] { m_ExchangeTicket->Refresh(m_HaveTicket, User()); }));
    // The origin is captured by value, because the shop is closed after this task has ended.
    shop->SetPGShopClosedCallback(Bind(this, [this, isFromConfirmation] {
      if (!isFromConfirmation) return m_ExchangeTicket->Refresh(m_HaveTicket, User());
      // Updates the amounts and the shortage flag before the dialog shows again. The Open without
      // arguments keeps the product and price chosen earlier.
      m_ConfirExchange->ShowPulseGems(User());
      m_ConfirExchange->Open();
    }));
    loading.Release();
  });
}

// The code is taken by value so that the task holds its own copy while it waits for the answer.
Task AutoTicketManager::Exchange(std::string code) {
  const LoadingViewHold loading = HoldLoadingView();
  const auto answer = co_await GetProxy<MusicSelectProxy>().RequestExchangeAutoTicket(code);
  // On failure nothing has changed yet, and the confirmation stays open.
  if (!answer) co_return;
  const Shared<ExchangedAutoTicketDTO> exchanged = *answer;
  m_HaveTicket = exchanged->AutoTicket()->Quantity();
  // Has to come before Refresh, which reads the gems from this same user.
  GetProxy<UserProxy>().LoginInfo()->User()->UpdatePulseGem(exchanged->PGUpdateData());
  UpdateHeader();
  m_ExchangeTicket->Refresh(m_HaveTicket, User());
  if (m_ExchangedCallback) m_ExchangedCallback(m_HaveTicket);
  m_ConfirExchange->CloseAndHide();
}

}  // namespace tunora
