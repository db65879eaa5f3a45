/*
 * Runs the gem shop from opening to closing. Init wires the dialogs' events and requests the
 * product list; the first answer leads to the age input or the shop, and later answers refresh the
 * rows. A tap on a pack passes the limit and parent checks, then a confirmation by the server, and
 * then the purchase. Purchases and restores both end in OnPurchaseEnded, and closing a result
 * dialog requests the list again. Two loading holds, one for the list and one for purchases, cover
 * the waits and are released when answers are handled or the page is disabled.
 */
#include "screens/shop/gems/pg_shop_manager.h"

#include "engine/assets/prefab.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/tracking/event_tracker.h"
#include "proxies/user/user_proxy.h"
#include "records/shop/shop_product_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "scenes/web_view/web_view_manager.h"
#include "screens/shop/gems/pg_shop_age_dialogs.h"
#include "screens/shop/gems/pg_shop_dialog.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

struct RequestError {
  std::string error;
  RECORD_FIELDS(error)
};

/// The server's own words, if the detail holds any.
std::string ServerErrorOf(const std::string& detail) {
  try {
    return FromJsonText<RequestError>(detail).error;
  } catch (const JsonError&) {
    // Detail that is not the expected JSON counts as having no server message, so the caller falls
    // back to its own text.
    return "";
  }
}

}  // namespace

DESCRIBE(PGShopManager) {
  REQUIRED_FIELDS(m_PGShopDialog, m_PurchaseSuccess, m_PurchaseFailed, m_AgeInputDialog, m_AgeConfDialog,
                  m_ParentConfDialog, m_PurchaseLimitDialog);
}

Ref<PGShopManager> PGShopManager::CreatePGShop(const Shared<IAssetsBinder>& assetsBinder,
                                               const Ref<GameObject>& parent) {
  const auto page = Instantiate<PGShopManager>(assetsBinder->LoadAsset<Prefab>(PrefabName), parent);
  page->Init();
  return page;
}

void PGShopManager::CreatePGShop(const Shared<IAssetsBinder>& assetsBinder, const Ref<GameObject>& parent,
                                 const Action<Ref<PGShopManager>>& callback) {
  callback(CreatePGShop(assetsBinder, parent));
}

void PGShopManager::Init() {
  // The former setting is kept for OnDestroy, since it may have been off before the shop opened.
  m_IsMultiTapEnabled = Input::MultiTouchEnabled();
  Input::SetMultiTouchEnabled(false);

  m_PGShopDialog->SetCancelCallback(Bind(this, &PGShopManager::OnCloseButton));
  // Both results lead back to a fresh list, so that bought counts and sold-out packs are up to
  // date.
  for (const Ref<BaseDialog>& result : {Ref<BaseDialog>(m_PurchaseSuccess), m_PurchaseFailed}) {
    result->SetCancelCallback(Bind(this, [this, result] {
      UpdateShopList();
      result->CloseAndHide();
    }));
  }
  AddViewEventHandler(PGShopEvent::CheckPurchase, &PGShopManager::CheckPurchase);
  AddViewEventHandler(PGShopEvent::PurchaseGems, &PGShopManager::Purchase);
  AddViewEventHandler(PGShopEvent::ProductZero, &PGShopManager::OnProductZero);
  AddViewEventHandler(PGShopEvent::TermsOfUse, [this] { OpenLegalText(&WebViewManager::OpenTermsOfUse); });
  AddViewEventHandler(PGShopEvent::PaymentServicesAct,
                      [this] { OpenLegalText(&WebViewManager::OpenPaymentServicesAct); });
  AddViewEventHandler(PGShopEvent::SpecifiedCommercialAct,
                      [this] { OpenLegalText(&WebViewManager::OpenSpecifiedCommercialAct); });
  // Stays set until the first list or start error arrives; while it is set, disabling the page
  // destroys it.
  m_isOpening = true;
  UpdateShopList();
}

// A scene put away in the cache stops the shop's tasks with it, so the loading view is not left to their answers. A
// shop put away before it stands goes with its opening and does not come back with its scene.
void PGShopManager::OnDisable() {
  m_listLoading.Release();
  m_purchaseLoading.Release();
  if (std::exchange(m_isOpening, false)) Owner().Destroy();
}

// However the page ends: a play needs its several fingers back.
void PGShopManager::OnDestroy() { Input::SetMultiTouchEnabled(m_IsMultiTapEnabled); }

const UserDTO& PGShopManager::User() { return *GetProxy<UserProxy>().LoginInfo()->User(); }

void PGShopManager::UpdateShopList() {
  m_listLoading = HoldLoadingView();
  StartTask(ListProducts());
}

Task PGShopManager::ListProducts() {
  const auto started = co_await GetProxy<ShopProxy>().RequestStart();
  if (!started) co_return;
  started->error ? OnStartError(*started->error, started->detail) : OnShopList(started->products);
}

void PGShopManager::OnShopList(const ShopProxy::ProductList& products) {
  m_listLoading.Release();
  m_isOpening = false;
  m_Products = products;
  // Keeps the products that are displayable, within their display term and not monthly.
  std::erase_if(m_Products, [](const auto& product) {
    return !product->IsDisplayable() || !product->IsDisplayTerm() || product->IsMonthly();
  });
  // No rows yet means the shop has not been shown with products, so this answer opens it. Once
  // there are rows, the age question is not asked again and the list is updated in place.
  if (!m_PGShopDialog->IsCreatedProducts())
    return GetProxy<ShopProxy>().NeedsToAgeVerification() ? OpenAgeInput() : ShowShopDialog();

  m_PGShopDialog->UpdateShopProduct(m_Products);
  UserProxy::ShopSale = std::ranges::any_of(m_Products, [](const auto& product) { return product->HasSale(); });
  UserProxy::ShopBonus = std::ranges::any_of(m_Products, [](const auto& product) { return product->HasBonus(); });
}

void PGShopManager::ShowShopDialog() {
  m_PGShopDialog->Open(User(), m_Products);
  // OnCloseButton subtracts this from the game time to report how long the shop was open.
  m_shopOpenTime = Time::Game();
}

void PGShopManager::OpenAgeInput() {
  // The age input stays open beneath the confirmation, so cancelling the latter returns to the
  // chosen values. OK on the confirmation saves them, hides both dialogs and opens the shop.
  // Cancelling the input closes the shop.
  m_AgeInputDialog->SetOkCallback(Bind(
      this, [this] { m_AgeConfDialog->Open(m_AgeInputDialog->SelectedYear(), m_AgeInputDialog->SelectedMonth()); }));
  m_AgeInputDialog->SetCancelCallback(
      Bind(this, [this] { m_AgeInputDialog->Close(Bind(this, &PGShopManager::CloseShop)); }));
  m_AgeConfDialog->SetOkCallback(Bind(this, [this] {
    GetProxy<ShopProxy>().SaveAgeVerification(m_AgeInputDialog->SelectedYear(), m_AgeInputDialog->SelectedMonth());
    m_AgeInputDialog->CloseAndHide();
    m_AgeConfDialog->CloseAndHide();
    ShowShopDialog();
  }));
  m_AgeInputDialog->Open(DateTime::LocalFromUnix(ServerTime()));
}

void PGShopManager::OnStartError(ShopProxy::StartErrors error, const std::string& detail) {
  m_listLoading.Release();
  m_isOpening = false;
  const std::string title = ShopProxy::GetErrorTitle(error);
  const std::string message = ShopProxy::GetErrorMessage(error);
  const Action<> close = Bind(this, &PGShopManager::CloseShop);
  // Unfinished purchases come first: OK on this notice starts a restore instead of closing the
  // shop. For other errors the server's own message wins, then the standard text, with any raw
  // detail in brackets below it.
  if (error == ShopProxy::StartErrors::RemainTransactions) {
    // A purchase that the server refused but kept would be refused again, so it waits for the player's next visit.
    if (m_isRestoreRefused) return CloseShop();
    DialogBuilder::OpenOkDialog(title, message, Bind(this, &PGShopManager::Restore));
  } else if (const std::string serverError = ServerErrorOf(detail); !serverError.empty()) {
    DialogBuilder::OpenNoTitleOkDialog(serverError, close);
  } else {
    DialogBuilder::OpenOkDialog(title, detail.empty() ? message : message + Format("\n({0})", detail), close);
  }
}

void PGShopManager::Restore() { StartTask(RestorePurchase()); }

Task PGShopManager::RestorePurchase() {
  m_purchaseLoading = HoldLoadingView();
  const auto restored = co_await GetProxy<ShopProxy>().RequestRestore(GetProxy<UserProxy>().LoginInfo());
  if (!restored) co_return;
  // Set before the error is shown, because closing the error dialog requests the list again. If
  // that reports the same unfinished purchase, OnStartError closes the shop instead of offering
  // the restore in an endless circle.
  if (restored->error) m_isRestoreRefused = true;
  OnPurchaseEnded(*restored);
}

void PGShopManager::CheckPurchase(Shared<ShopProductDTO> product) {
  // A tap that arrives while a request is still running is dropped, which keeps a double tap from
  // buying twice.
  if (IsLoadingViewShowing()) return;
  PlaySe(SE::COM_OK);
  const ShopProxy& proxy = GetProxy<ShopProxy>();
  // The limit is checked before consent, so no parent is asked about a purchase that cannot go
  // through. After consent the dialog sends PurchaseGems, which enters at Purchase and skips these
  // checks.
  if (!proxy.CanSale()) return m_PurchaseLimitDialog->Open(proxy.GetBirthday(), User().MonthlyBilling());
  if (proxy.NeedsToParentalAuthorityAgreement()) return m_ParentConfDialog->Open(product);
  Purchase(std::move(product));
}

void PGShopManager::Purchase(Shared<ShopProductDTO> product) {
  // Consent may arrive once the shop has begun to close; no purchase is started then.
  if (m_IsClosing) return;
  StartTask(ConfirmAndPurchase(std::move(product)));
}

Task PGShopManager::ConfirmAndPurchase(Shared<ShopProductDTO> product) {
  m_purchaseLoading = HoldLoadingView();
  const auto canBuy = co_await GetProxy<ShopProxy>().RequestShopConfirm(product);
  // The loading view is given up here unless the answer is yes. On a yes it stays up through the
  // purchase request, leaving no gap for another tap, and OnPurchaseEnded's handlers release it.
  if (!canBuy || !*canBuy) m_purchaseLoading.Release();
  if (!canBuy) co_return;
  // A refusal by the server is told apart from no answer: the player gets a notice, and OK on it
  // reloads the list.
  if (!*canBuy) {
    DialogBuilder::OpenOkDialog(GetText("pg_shop_manager/confirmation_failure_dialog_title"),
                                GetText("pg_shop_manager/confirmation_failure_dialog_message"),
                                Bind(this, &PGShopManager::UpdateShopList));
    co_return;
  }
  const auto purchased =
      co_await GetProxy<ShopProxy>().RequestPurchase(product->ProductId(), GetProxy<UserProxy>().LoginInfo());
  if (purchased) OnPurchaseEnded(*purchased);
}

// The product may be none after a restore, and the success dialog has a text for that.
void PGShopManager::OnPurchaseEnded(const ShopProxy::Purchased& purchased) {
  if (purchased.error) return OnPurchaseError(*purchased.error, purchased.detail);
  OnPurchased(purchased.product);
}

void PGShopManager::OnPurchased(const Shared<ShopProductDTO>& product) {
  m_purchaseLoading.Release();
  // The header, the opener and the shop's own gem counts are brought up to date before the success
  // dialog covers them.
  UpdateHeader();
  if (m_onPurchased) m_onPurchased();
  m_PGShopDialog->UpdatePulseGemValue(User());
  m_PurchaseSuccess->Open(product);
}

void PGShopManager::OnPurchaseError(ShopProxy::PurchaseErrors error, const std::string& detail) {
  using enum ShopProxy::PurchaseErrors;
  m_purchaseLoading.Release();
  // This error has its own dialog, whose cancel callback reloads the list. The others use a plain
  // notice that does the same on OK, and PurchaseProductAPI shows the detail in place of a
  // standard text.
  if (error == PurchaseProduct) return m_PurchaseFailed->ShowAndOpen();
  DialogBuilder::OpenOkDialog(ShopProxy::GetErrorTitle(error),
                              error == PurchaseProductAPI ? detail : ShopProxy::GetErrorMessage(error),
                              Bind(this, &PGShopManager::UpdateShopList));
}

void PGShopManager::OnProductZero() {
  // With nothing to sell, the page leaves by its own callback and not through CloseShop, so the
  // closed callback and CloseEvent are not sent.
  const Action<> leave = Bind(this, [this] {
    if (m_onProductZero) m_onProductZero();
    Owner().Destroy();
  });
  DialogBuilder::OpenOkDialog(GetText("pg_shop_manager/title"), GetText("pg_shop_manager/description"),
                              Bind(this, [this, leave] { m_PGShopDialog->Close(leave); }));
}

void PGShopManager::OpenLegalText(void (WebViewManager::*open)(Action<>, Action<>)) {
  PlaySe(SE::COM_OK);
  // The hold on the loading view travels as the web page's opened callback, so the view covers the
  // wait until the page reports that it is open.
  const Action<> opened = HoldLoadingView().AsCallback();
  WebViewManager::Create(AssetsBinder(), GetObject(), [=](Ref<WebViewManager> page) { ((*page).*open)(opened, {}); });
}

void PGShopManager::OnCloseButton() {
  // The flag is never reset, so a second tap neither closes the shop twice nor sends a second
  // tracking event. It also stops Purchase from starting anything new.
  if (std::exchange(m_IsClosing, true)) return;
  m_PGShopDialog->Close(Bind(this, &PGShopManager::CloseShop));
  EventTracker::Send(EventTypes::ExitShop, static_cast<float>(Time::Game() - m_shopOpenTime));
}

void PGShopManager::CloseShop() {
  // The page is destroyed last, after the closed callback and the event, since both are reached
  // through it.
  UnloadUnusedAssets([this] {
    if (m_PGShopClosedCallback) m_PGShopClosedCallback();
    DispatchOptionalViewEvent(CloseEvent);
    Owner().Destroy();
  });
}

namespace {

void OpenGemShop(const FeatureHooks::Request& request, const Action<>& onPurchased) {
  PGShopManager::CreatePGShop(request.binder, request.parent, [request, onPurchased](Ref<PGShopManager> page) {
    // Callbacks are attached after the page is created and before the opener hears that it is
    // open. An empty shop and a normal closing both report to onClosed.
    page->SetOnPurchased(onPurchased);
    page->SetPGShopClosedCallback(request.onClosed);
    page->SetOnProductZero(request.onClosed);
    request.onOpened();
  });
}

// Registers the opener during static initialisation, so that other screens can open the shop
// through the hook without including this page.
const FeatureHooks::Registration HOOKS([](FeatureHooks& hooks) { hooks.openGemShop = &OpenGemShop; });

}  // namespace

}  // namespace tunora
