/*
 * Shows what a refill of action points costs and yields, for gems or for one item, and turns the
 * answer into view events. The button callbacks are set once at creation, while each opening
 * refreshes the texts. Both cancels and the gem confirmation close the dialog before they raise
 * their event; accepting an item raises it at once and leaves the dialog open.
 */
#include "scenes/feature_dialogs/recovery_dialogs.h"

#include "foundation/localization/localization_manager.h"
#include "records/item/item_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

// A count of 12 at a cost of 5 shows as 12 before and 7 after.
void ShowCounts(Text& before, Text& after, int count, int cost) {
  before.SetText(GetText("common/stone_count", count));
  after.SetText(GetText("common/stone_count", count - cost));
}

/// A recovery may go up to twice the maximum.
void ShowActionPoints(Text& before, Text& after, const UserDTO& user, int gain) {
  // With a maximum of 50, 80 current points and a gain of 50, the sum of 130 is cut to 100, and
  // the text reads 100/50.
  const int max = user.UserRankMaster()->ActionPointMax();
  before.SetText(fmt::format("{}/{}", user.CurrentActionPoint(), max));
  after.SetText(fmt::format("{}/{}", std::min(2 * max, user.CurrentActionPoint() + gain), max));
}

/// Closes the dialog, and then raises the event.
Action<> LeaveWith(BaseDialog* dialog, ViewEvent<> event) {
  return Bind(dialog, [=] {
    dialog->Close(Bind(dialog, [=] {
      // The dialog is still active when it raises the event, and is hidden after that.
      dialog->DispatchViewEvent(event);
      dialog->SetActive(false);
    }));
  });
}

}  // namespace

DESCRIBE(UsePulseGemDialog) { REQUIRED_FIELDS(m_PulseGem, m_Ap, m_ChangePulseGem, m_ChangeAp); }

void UsePulseGemDialog::OnCreate() {
  SetOkCallback(LeaveWith(this, RecoveryEvent::UsePulseGem));
  SetCancelCallback(LeaveWith(this, RecoveryEvent::ReopenLackAP));
}

void UsePulseGemDialog::Open(const Shared<UserDTO>& user, int recoverCost) {
  ShowCounts(*m_PulseGem, *m_ChangePulseGem, user->PulseGemNum(), recoverCost);
  // Gems give one full maximum on top of what is left: 20/50 becomes 70/50.
  ShowActionPoints(*m_Ap, *m_ChangeAp, *user, user->UserRankMaster()->ActionPointMax());
  ShowAndOpen();
}

DESCRIBE(UseItemDialog) { REQUIRED_FIELDS(m_Explain, m_ItemName, m_Item, m_Ap, m_ChangeItem, m_ChangeAp); }

void UseItemDialog::OnCreate() {
  // m_item is read at the press, so this one callback serves whichever item the latest opening
  // stored.
  SetOkCallback(Bind(this, [this] { DispatchViewEvent(RecoveryEvent::UseItem, m_item); }));
  SetCancelCallback(LeaveWith(this, RecoveryEvent::ShowSelectUseItem));
}

void UseItemDialog::Open(const Shared<ItemDTO>& item, const Shared<UserDTO>& user) {
  m_item = item;
  const ItemMasterDTO& master = *item->ItemMaster();
  m_Explain->SetText(GetText("use_item_dialog/explain", master.Name(), master.EffectValue()));
  m_ItemName->SetText(master.Name());
  ShowCounts(*m_Item, *m_ChangeItem, item->Quantity(), 1);
  ShowActionPoints(*m_Ap, *m_ChangeAp, *user, master.EffectValue());
  ShowAndOpen();
}

}  // namespace tunora
