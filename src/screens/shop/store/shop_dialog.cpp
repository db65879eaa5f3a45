/*
 * Shows a store that works through the purchase library's events. Shop opens ShopDialog, which
 * starts the library's store; the listener answers a successful start by fetching the products,
 * and turns the product list into rows whose buttons buy directly. Failures come back through the
 * same listener and end by running the dialog's closing action. The modal panel and the purchase
 * result dialogs at the end are separate helpers that the store's own flow doesn't call.
 */
#include "screens/shop/store/shop_dialog.h"

#include "engine/assets/prefab.h"
#include "engine/core/scene.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/settings/settings.h"
#include "records/shop/shop_product_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "screens/shop/gems/pg_shop_dialog.h"
#include "server/vo/shop_vo.h"

namespace tunora {
namespace {

using namespace Pursely;

constexpr char ROW_RESOURCE[] = "UI/Shop/prefabs/ShopListItem";

PurselyManager& Manager() { return PurselyManager::Instance(); }

}  // namespace

DESCRIBE(Shop) {}

void Shop::SceneIn() {
  Super::SceneIn();
  ShowBg();
  // Once the dialog has closed, the header's back button is the way out.
  ShopDialog::Open(GetObject(), Bind(this, [this] {
                     ShowHeader(LocalizationManager::GetText("shop_dialog/title"), Bind(this, &Shop::OnBack));
                   }));
}

void Shop::OnBack() { ReturnScene(false); }

DESCRIBE(ShopDialog) {
  REQUIRED_FIELDS(m_ageInput, m_ageConfirm, m_shopList);
  ACTIONS(onAgeInput, onAgeConfirmCancel, onAgeConfirm, onClosed);
}

Ref<ShopDialog> ShopDialog::Open(const Ref<GameObject>& parent, Action<> closed) {
  const Ref<ShopDialog> dialog =
      Instantiate<ShopDialog>(LocalizationManager::LoadResource<Prefab>(ResourceName), parent);
  dialog->SetActive(true);
  // The caller's action runs first, while the dialog still exists. It may take the dialog down
  // itself, for instance by leaving the scene, so the reference is tested again before the dialog
  // is destroyed.
  dialog->m_closedCallBack = [dialog, closed = std::move(closed)] {
    if (closed) closed();
    if (dialog) dialog->Owner().Destroy();
  };
  return dialog;
}

void ShopDialog::RunClosedCallBack() {
  if (m_closedCallBack) m_closedCallBack();
}

void ShopDialog::OnStart() {
  // Lets the setup run once, even if OnStart is called again.
  if (std::exchange(m_isInit, true)) return;
  m_ageInput->SetActive(false);
  m_ageConfirm->SetActive(false);
  StartShop();
}

// Reached from OnStart and from the age confirmation. The list is made visible before the library
// starts, so it is there when the products arrive.
void ShopDialog::StartShop() {
  m_shopList->SetActive(true);
  // The local store has one key, the one that signs its receipts.
  PurselyBinding::initStore(Settings::Current().storeKey);
}

// The age questions form a small cycle: input leads to confirmation, cancelling leads back to
// input, and confirming hides both and starts the store.
void ShopDialog::onAgeInput() {
  m_ageInput->SetActive(false);
  m_ageConfirm->SetActive(true);
}

void ShopDialog::onAgeConfirmCancel() {
  m_ageInput->SetActive(true);
  m_ageConfirm->SetActive(false);
}

void ShopDialog::onAgeConfirm() {
  m_ageInput->SetActive(false);
  m_ageConfirm->SetActive(false);
  StartShop();
}

DESCRIBE(ShopPurselyEventListener) { REQUIRED_FIELDS(content); }

void ShopPurselyEventListener::OnEnable() {
  PurselyManager& manager = Manager();
  manager.enable();
  // Stores a removal next to every subscription, so OnDisable needs no list of its own to keep in
  // step. The removal refers to the manager's own signal, so the manager must outlive this
  // component.
  const auto keep = [this](auto& signal, auto handler) {
    const int id = signal.Add(Bind(this, std::move(handler)));
    m_unsubscribers.push_back([&signal, id] { signal.Remove(id); });
  };
  // Fetching waits for this event, because the products can be asked for only once the store has
  // started.
  keep(manager.initStoreSucceededEvent, [] { PurselyBinding::fetchProducts(); });
  keep(manager.initStoreFailedEvent, [this](const std::string& error) { Fail("initStoreFailed.", error); });
  keep(manager.fetchProductIdsSucceededEvent, [this](const std::string& json) { OnFetchProductIds(json); });
  keep(manager.productListRequestSucceededEvent,
       [this](const std::vector<Shared<PurselyProduct>>& products) { OnProductList(products); });
  keep(manager.productListRequestFailedEvent,
       [this](const std::string& error) { Fail("productListReqeustFailed.", error); });
  keep(manager.purchaseProductFailedEvent, [this](const std::string& error) { Fail("purchaseProductFailed.", error); });
}

void ShopPurselyEventListener::OnDisable() {
  // The list is emptied as it is run, so enabling the component again starts afresh and no handler
  // is removed twice.
  for (const Action<>& unsubscribe : std::exchange(m_unsubscribers, {})) unsubscribe();
}

void ShopPurselyEventListener::OnFetchProductIds(const std::string& json) {
  ShopProductsVO list;
  // An unreadable answer ends in the failure dialog instead of an exception that escapes into the
  // signal's caller. Parsing is finished before the loop, so a failure adds no products.
  try {
    list = FromJsonText<ShopProductsVO>(json);
  } catch (const std::exception& error) {
    return Fail("productListReqeustFailed.", error.what());
  }
  for (const auto& product : list.product_list) {
    // The sale and the bonus belong to the whole list and are handed to each product along with
    // its own data.
    Manager().Products.push_back(MakeShared<ShopProductDTO>(product, list.shop_sale, list.shop_bonus));
  }
}

void ShopPurselyEventListener::OnProductList(const std::vector<Shared<PurselyProduct>>& products) {
  const auto prefab = LocalizationManager::LoadResource<Prefab>(ROW_RESOURCE);
  for (const Shared<PurselyProduct>& product : products) {
    const Ref<ShopListItem> row = Instantiate<ShopListItem>(prefab, content);
    row->Owner().SetName(product->productId);
    row->Setup(*product);
  }
  // Transactions left unfinished are offered for restoring once the rows are there. Yes restarts
  // one of them, while No takes the same way out as an error and closes the store.
  if (Manager().RemainTransactions.empty()) return;
  DialogBuilder::OpenYesNoDialog(LocalizationManager::GetText("shop_pursely_event_listener/title"),
                                 LocalizationManager::GetText("shop_pursely_event_listener/description"),
                                 Bind(this, &Self::restoreButtonAction), Bind(this, &Self::errorButtonAction));
}

// Every failure reported here closes the store when its dialog is confirmed, a failed purchase
// included.
void ShopPurselyEventListener::Fail(const std::string& title, const std::string& error) {
  DialogBuilder::OpenOkDialog(title, error, Bind(this, &Self::errorButtonAction));
}

void ShopPurselyEventListener::errorButtonAction() {
  // The dialog is looked up on this component's own object, so the listener must sit beside
  // ShopDialog; without one there, nothing happens.
  if (const auto dialog = GetComponent<ShopDialog>()) dialog->RunClosedCallBack();
}

void ShopPurselyEventListener::restoreButtonAction() {
  // Checked again because the list may have changed while the question was open, and front() on an
  // empty list is undefined. One call restarts the first transaction only.
  if (Manager().RemainTransactions.empty()) return;
  PurselyBinding::restartTransaction(PurselyTransaction(Manager().RemainTransactions.front(), false));
}

DESCRIBE(ShopListItem) { REQUIRED_FIELDS(m_title, m_description, m_price, m_purchase); }

// Meant to be called once for each row: the click handler is added, not replaced, so a second call
// would make one click buy twice. The handler copies the product's id, as the product itself need
// not outlive this call.
void ShopListItem::Setup(const PurselyProduct& product) {
  m_title->SetText(product.title);
  m_description->SetText(product.description);
  m_price->SetText(product.formattedPrice);
  m_purchase->OnClick().Add([id = product.productId] { PurselyBinding::purchaseProduct(id); });
}

DESCRIBE(ModalPanelController) {
  REQUIRED_FIELDS(ModalPanelObject, LoadingPanelObject, ErrorPanelObject, CancelPanelObject, RestorePanelObject);
  REQUIRED_FIELDS(m_errorText, m_errorButton, m_cancelButton, m_restoreButton);
}

// The panel found is kept, and the scene is searched again only while there is none. The result
// can be null after the error is logged, so callers must test it.
Ref<ModalPanelController> ModalPanelController::Instance() {
  if (!mInstance) mInstance = Scene::FindComponent<ModalPanelController>();
  if (!mInstance) Debug::LogError("There needs to be one active ModalPanel script on a GameObject in your scene.");
  return mInstance;
}

void ModalPanelController::OnDestroy() {
  // Only the panel in use clears the reference; destroying another one must not make the scene
  // forget it.
  if (mInstance == this) mInstance = nullptr;
}

// Call once, since the handlers add up. Cancel just hides the panel, and the other two buttons do
// only what the given actions do.
void ModalPanelController::Setup(Action<> errorAction, Action<> restoreAction) {
  m_errorButton->OnClick().Add(std::move(errorAction));
  m_cancelButton->OnClick().Add(Bind(this, &Self::Close));
  m_restoreButton->OnClick().Add(std::move(restoreAction));
}

void ModalPanelController::Show(const Ref<GameObject>& state) {
  ModalPanelObject->SetActive(true);
  // Activates the panel that matches the state and hides the other three, so two states never show
  // together.
  for (const auto& each : {LoadingPanelObject, ErrorPanelObject, CancelPanelObject, RestorePanelObject}) {
    each->SetActive(each == state);
  }
}

void ModalPanelController::ErrorPanel(const std::string& text) {
  Show(ErrorPanelObject);
  m_errorText->SetText(text);
}

DESCRIBE(ShopPurchaseDailog) { REQUIRED_FIELDS(m_PurchaseSuccess, m_PurchaseFailed, m_FanClubAdmissonDailog); }

void ShopPurchaseDailog::onPulseGemSuccessOpen(const Shared<ShopProductDTO>& product, Action<> opened) {
  m_PurchaseSuccess->Open(product, std::move(opened));
}

// Cancelling hides the dialog before the action runs, so the action can open the next view without
// this one in the way. An empty action is allowed. The failure and fan club dialogs below follow
// the same order.
void ShopPurchaseDailog::SetPulseGemSuccessClose(Action<> closed) {
  m_PurchaseSuccess->SetCancelCallback(Bind(this, [this, closed = std::move(closed)] {
    m_PurchaseSuccess->SetActive(false);
    if (closed) closed();
  }));
}

void ShopPurchaseDailog::onFailedOpen(Action<> opened) { m_PurchaseFailed->ShowAndOpen(std::move(opened)); }

void ShopPurchaseDailog::SetFailedClose(Action<> closed) {
  m_PurchaseFailed->SetCancelCallback(Bind(this, [this, closed = std::move(closed)] {
    m_PurchaseFailed->SetActive(false);
    if (closed) closed();
  }));
}

void ShopPurchaseDailog::onFanClubSuccessOpen(Action<> opened) {
  m_FanClubAdmissonDailog->ShowAndOpen(std::move(opened));
}

void ShopPurchaseDailog::SetFanClubSuccessClose(Action<> closed) {
  m_FanClubAdmissonDailog->SetCancelCallback(Bind(this, [this, closed = std::move(closed)] {
    m_FanClubAdmissonDailog->SetActive(false);
    if (closed) closed();
  }));
}

}  // namespace tunora
