#pragma once

#include "engine/text/text.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace tunora {

class ItemDTO;
class UserDTO;

/// What the dialogs that recover action points tell their page.
namespace RecoveryEvent {
inline constexpr ViewEvent<> UsePulseGem{"UsePulseGem"};
/// Opens the lack of action points, with whether the gems and the items may refill them (0 if so; -1 leaves it).
inline constexpr ViewEvent<int, int> ShowLackAP{"ShowLackAP"};
/// Back to the lack of action points as it was, from a dialog that it opened.
inline constexpr ViewEvent<> ReopenLackAP{"ReopenLackAP"};
inline constexpr ViewEvent<> ShowUsePulseGem{"ShowUsePulseGem"};
inline constexpr ViewEvent<> ShowSelectUseItem{"ShowSelectUseItem"};
inline constexpr ViewEvent<Shared<ItemDTO>> UseItem{"UseItem"};
inline constexpr ViewEvent<Shared<ItemDTO>> ShowUseItem{"ShowUseItem"};
}  // namespace RecoveryEvent

/// Asks whether to refill the action points for gems.
class UsePulseGemDialog : public BaseDialog {
  COMPONENT(UsePulseGemDialog, BaseDialog);

 public:
  void Open(const Shared<UserDTO>& user, int recoverCost);

 private:
  void OnCreate() override;

  Ref<Text> m_PulseGem;
  Ref<Text> m_Ap;
  Ref<Text> m_ChangePulseGem;
  Ref<Text> m_ChangeAp;
};

/// Asks whether to use one recovery item. After OK, the page closes it.
class UseItemDialog : public BaseDialog {
  COMPONENT(UseItemDialog, BaseDialog);

 public:
  void Open(const Shared<ItemDTO>& item, const Shared<UserDTO>& user);

 private:
  void OnCreate() override;

  Ref<Text> m_Explain;
  Ref<Text> m_ItemName;
  Ref<Text> m_Item;
  Ref<Text> m_Ap;
  Ref<Text> m_ChangeItem;
  Ref<Text> m_ChangeAp;
  Shared<ItemDTO> m_item;
};

}  // namespace tunora
