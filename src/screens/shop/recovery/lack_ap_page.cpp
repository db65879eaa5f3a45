/*
 * Leads the player through recovery as a chain of dialogs joined by view events: the opening
 * dialog branches to gems or to items, and each branch runs as a task that asks the item proxy and
 * then opens its result dialog. OpenApRecovery is the way in, and the registration at the end puts
 * it into FeatureHooks, so that a caller can reach the page through the hook. Both branches read
 * the action points before their request, because the result dialogs show them as the value before
 * the recovery.
 */
#include "screens/shop/recovery/lack_ap_page.h"

#include "engine/assets/prefab.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/item/item_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/item/item_dto.h"
#include "records/settings/system_config_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/feature_dialogs/recovery_dialogs.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "screens/shop/recovery/lack_ap_dialogs.h"
#include "screens/shop/recovery/select_using_item_dialog.h"
#include "server/vo/item_vo.h"

namespace tunora {
namespace {

// Passed for both states on reopening, when there is nothing new to tell about gems or items. It
// differs from the 0 and 1 that OpenApRecovery passes at the first opening.
constexpr int UNCHANGED = -1;

}  // namespace

DESCRIBE(LackAPPage) {
  REQUIRED_FIELDS(lackAP, m_selectuseItemDialog, m_afterUseItemDialog, m_usePulseGemDialog, m_afterUsePulseGemDialog,
                  m_lackPulseGemDialog);
}

Ref<LackAPPage> LackAPPage::Of(const Ref<GameObject>& host, const Shared<IAssetsBinder>& assetsBinder) {
  if (const auto page = host->GetComponentInChildren<LackAPPage>()) return page;
  return Instantiate<LackAPPage>(assetsBinder->LoadAsset<Prefab>(PrefabName), host);
}

void LackAPPage::OnCreate() {
  AddViewEventHandler(RecoveryEvent::ReopenLackAP, [this] { lackAP->Open(UNCHANGED, UNCHANGED); });
  AddViewEventHandler(RecoveryEvent::ShowUsePulseGem, &LackAPPage::ShowUsePulseGemDialog);
  AddViewEventHandler(RecoveryEvent::UsePulseGem, [this] { StartTask(RecoveryActionPointByPulseGem()); });
  AddViewEventHandler(RecoveryEvent::ShowSelectUseItem, [this] { StartTask(ShowSelectUseItem()); });
  AddViewEventHandler(SelectUsingItemDialog::RequestUseItemEvent,
                      [this](std::vector<Shared<ItemVO>> chosen, Shared<ItemsDTO> held) {
                        StartTask(UseItems(std::move(chosen), std::move(held)));
                      });
}

void LackAPPage::SetCloseAfterUseItemDialogCallback(Action<> callback) {
  m_afterUseItemDialog->CloseCallback = std::move(callback);
}

void LackAPPage::SetCloseAfterUsePulseGemDialog(Action<> callback) {
  m_afterUsePulseGemDialog->CloseCallback = std::move(callback);
}

Shared<UserDTO> LackAPPage::User() { return GetProxy<UserProxy>().LoginInfo()->User(); }

void LackAPPage::ShowLackAP(int gemState, int itemState) {
  PlaySe(SE::COM_OK);
  lackAP->Open(gemState, itemState);
}

void LackAPPage::ShowUsePulseGemDialog() {
  const int cost = RootProxy()->SystemConfig()->ActionPointRecoveryCost();
  // Gems equal to the cost are enough: at a cost of 50, a player with 50 goes on to the
  // confirmation, and one with 49 gets the shortage dialog.
  if (User()->PulseGemNum() < cost) return m_lackPulseGemDialog->Open(*User());
  m_usePulseGemDialog->Open(User(), cost);
}

Task LackAPPage::RecoveryActionPointByPulseGem() {
  // Must be read before the request, since the user's points may already be the recovered ones
  // when it returns.
  const int beforeAP = User()->CurrentActionPoint();
  LoadingViewHold loading = HoldLoadingView();
  // A failed request ends the task here, so neither the header nor the result dialog changes.
  if (!co_await GetProxy<ItemProxy>().RecoveryActionPointByPulseGem(User())) co_return;
  loading.Release();
  UpdateHeader();
  m_afterUsePulseGemDialog->Open(RootProxy()->SystemConfig()->ActionPointRecoveryCost(), *User(), beforeAP);
}

Task LackAPPage::ShowSelectUseItem() {
  ItemProxy& proxy = GetProxy<ItemProxy>();
  // The masters tell which items exist, the request below which ones the player holds. Both must
  // name the same category, because the dialog looks up each master's code among the held items.
  const auto masters = proxy.MasterFinder().FindMasters<ItemMasterDTO>("category", "AP_RECOVER_ITEM");
  PackPaths icons;
  for (const auto& master : masters) icons.push_back(master->AssetBundleName());
  LoadingViewHold loading = HoldLoadingView();
  // Awaited before the dialog opens, as its rows create their icons at once while they are built.
  co_await RequestPreload(icons);
  const auto held = co_await proxy.RequestItems(ItemMasterDTO::Categories::AP_RECOVER_ITEM);
  if (!held) co_return;
  loading.Release();
  m_selectuseItemDialog->Open(masters, *held, *IconBuilder(), User()->CurrentActionPoint(),
                              User()->UserRankMaster()->ActionPointMax(), ServerTime());
}

Task LackAPPage::UseItems(std::vector<Shared<ItemVO>> chosen, Shared<ItemsDTO> held) {
  LoadingViewHold loading = HoldLoadingView();
  const int beforeAP = User()->CurrentActionPoint();
  const auto recovery = co_await GetProxy<ItemProxy>().RecoveryActionPointByItem(User(), chosen);
  // There are two kinds of failure. No answer at all ends the task without a dialog from this
  // page, while an answer with an error text is shown to the player; the result is read only after
  // both checks.
  if (!recovery) co_return;
  loading.Release();
  if (!recovery->error.empty()) {
    DialogBuilder::OpenOkDialog(LocalizationManager::GetText("common/error"), recovery->error);
    co_return;
  }
  // The held list is the one that the selection was made from, carried through the event instead
  // of being requested again.
  m_afterUseItemDialog->Open(*recovery->result, *held, *User(), beforeAP);
  UpdateHeader();
}

namespace {

// The same action goes to both result dialogs, as the player may recover by either way. The page
// is reused for a host, so the actions are set at each opening; otherwise those of an earlier
// caller would still run.
void OpenApRecovery(const FeatureHooks::Request& request, bool hasRecoveryItem, const Action<>& onRecovered) {
  const Ref<LackAPPage> page = LackAPPage::Of(request.parent, request.binder);
  page->SetCloseAfterUseItemDialogCallback(onRecovered);
  page->SetCloseAfterUsePulseGemDialog(onRecovered);
  page->ShowLackAP(1, hasRecoveryItem ? 1 : 0);
  // Runs once the first dialog has been opened, not when a recovery is done.
  request.onOpened();
}

// Constructed with the program's other static objects, so no code has to call it, but this source
// must be linked in for the hook to be set.
const FeatureHooks::Registration HOOKS([](FeatureHooks& hooks) { hooks.openApRecovery = &OpenApRecovery; });

}  // namespace

}  // namespace tunora
