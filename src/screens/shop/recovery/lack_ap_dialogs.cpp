/*
 * Runs the dialogs around recovering action points: the offer of gems or items, the notice that
 * gems are short, and the two results. The offer and the notice do not open the next dialog
 * themselves; they close first and then dispatch a RecoveryEvent for the host to act on. The
 * results compare values from before the recovery, passed in by the caller, with the state after
 * it.
 */
#include "screens/shop/recovery/lack_ap_dialogs.h"

#include "engine/assets/prefab.h"
#include "foundation/localization/localization_manager.h"
#include "records/item/item_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "scenes/feature_dialogs/recovery_dialogs.h"
#include "screens/shop/gems/pg_shop_manager.h"

namespace tunora {

using LocalizationManager::GetText;

// Points may exceed the maximum, as in 70/50. Only the points are wrapped in the colour tag, not
// the maximum.
std::string ActionPointText(int points, int max, bool isChanged) {
  return isChanged ? fmt::format("<color=#16ade7>{}</color>/{}", points, max) : fmt::format("{}/{}", points, max);
}

DESCRIBE(LackAPDialog) {
  REQUIRED_FIELDS(m_UsePulseGemModal, m_UseItemModal);
  ACTIONS(OnUsePulseGem, OnUseItem);
}

void LackAPDialog::Open(int gemState, int itemState) {
  // Open(0, -1) shows the gem modal, which blocks that choice, and leaves the item modal as it
  // was; a positive state hides the modal.
  if (gemState >= 0) m_UsePulseGemModal->SetActive(gemState == 0);
  if (itemState >= 0) m_UseItemModal->SetActive(itemState == 0);
  HideOnCancel();
  ShowAndOpen();
}

void LackAPDialog::OnUsePulseGem() { LeaveWith(RecoveryEvent::ShowUsePulseGem); }

void LackAPDialog::OnUseItem() { LeaveWith(RecoveryEvent::ShowSelectUseItem); }

void LackAPDialog::LeaveWith(ViewEvent<> event) {
  PlaySe(SE::COM_OK);
  // The event goes out from the close callback, so the next dialog does not open over this one.
  CloseAndHide(Bind(this, [this, event] { DispatchViewEvent(event); }));
}

DESCRIBE(LackPulseGemDialog) { REQUIRED_FIELDS(m_UsePulseGemText); }

void LackPulseGemDialog::Open(const UserDTO& user) {
  m_UsePulseGemText->SetText(std::to_string(user.PulseGemNum()));
  // Both answers close the dialog first; OK then opens the gem shop, and cancel returns to the
  // offer.
  SetOkCallback(Bind(this, [this] { CloseAndHide(Bind(this, &LackPulseGemDialog::OpenShop)); }));
  SetCancelCallback(
      Bind(this, [this] { CloseAndHide(Bind(this, [this] { DispatchViewEvent(RecoveryEvent::ReopenLackAP); })); }));
  ShowAndOpen();
}

void LackPulseGemDialog::OpenShop() {
  // Created under the root view because this dialog is already hidden by now. Closing the shop
  // leads back to the gem recovery, whether or not gems were bought.
  PGShopManager::CreatePGShop(AssetsBinder(), GetRootView()->GetObject(), [this](Ref<PGShopManager> shop) {
    shop->SetPGShopClosedCallback(Bind(this, [this] { DispatchViewEvent(RecoveryEvent::ShowUsePulseGem); }));
  });
}

DESCRIBE(RecoveryResultDialog) { REQUIRED_FIELDS(m_Ap, m_ChangeAp); }

void RecoveryResultDialog::OnCreate() {
  // CloseCallback is read when the player cancels, so the host may set it after creation.
  SetCancelCallback(Bind(this, [this] { CloseAndHide(CloseCallback); }));
}

DESCRIBE(AfterUsePulseGemDialog) { REQUIRED_FIELDS(m_PulseGem, m_ChangePulseGem); }

void AfterUsePulseGemDialog::Open(int recoverCost, const UserDTO& user, int beforeAP) {
  const int max = user.UserRankMaster()->ActionPointMax();
  // The user already has the gems deducted, so the cost is added back: 40 left after a cost of 10
  // shows 50, then 40.
  m_PulseGem->SetText(GetText("common/stone_count", user.PulseGemNum() + recoverCost));
  m_ChangePulseGem->SetText(GetText("common/stone_count", user.PulseGemNum()));
  m_Ap->SetText(ActionPointText(beforeAP, max));
  m_ChangeAp->SetText(ActionPointText(user.CurrentActionPoint(), max));
  ShowAndOpen();
}

DESCRIBE(AfterUseItemNone) { REQUIRED_FIELDS(m_ItemName, m_BeforeNumber, m_AfterNumber); }

void AfterUseItemNone::SetData(const std::string& name, int before, int after) {
  m_ItemName->SetText(name);
  m_BeforeNumber->SetText(std::to_string(before));
  m_AfterNumber->SetText(std::to_string(after));
}

DESCRIBE(AfterUseItemDialog) { REQUIRED_FIELDS(m_ScrollRect, m_Node); }

void AfterUseItemDialog::Open(const RecoveryActionPointByItemDTO& result, const ItemsDTO& heldBefore,
                              const UserDTO& user, int beforeAP) {
  const int max = user.UserRankMaster()->ActionPointMax();
  m_Ap->SetText(ActionPointText(beforeAP, max));
  m_ChangeAp->SetText(ActionPointText(result.CurrentActionPoint(), max, true));
  // Removes the rows of an earlier Open, which would otherwise stay above the new ones.
  for (const auto& row : std::exchange(m_rows, {})) row->Owner().Destroy();
  for (const auto& item : result.ItemList()) {
    const Shared<ItemDTO> before = heldBefore.GetItem(item->MasterCode());
    // Unchanged items get no row: 5 before and 3 after shows 5 and 3, while 5 and 5 is skipped. An
    // item missing from heldBefore counts as 0. heldBefore must hold the counts from before the
    // recovery, or used items would look unchanged.
    if (before && before->Quantity() == item->Quantity()) continue;
    const auto row = m_rows.emplace_back(Clone(m_Node, &m_ScrollRect->Content()->Owner()));
    row->SetActive(true);
    row->SetData(item->ItemMaster()->Name(), before ? before->Quantity() : 0, item->Quantity());
  }
  ShowAndOpen();
  m_ScrollRect->SetVerticalNormalizedPosition(1);
}

}  // namespace tunora
