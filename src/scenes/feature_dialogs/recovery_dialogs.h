#pragma once

#include "engine/text/text.h"
#include "scenes/dialog/base_dialog.h"

namespace tunora {

class ItemDTO;
class UserDTO;

/// What the dialogs that recover action points tell their page.
namespace RecoveryEvent {
inline constexpr char UsePulseGem[] = "UsePulseGem";
inline constexpr char ShowLackAP[] = "ShowLackAP";
inline constexpr char ShowUsePulseGem[] = "ShowUsePulseGem";
inline constexpr char ShowSelectUseItem[] = "ShowSelectUseItem";
// These two come with a Shared<ItemDTO>.
inline constexpr char UseItem[] = "UseItem";
inline constexpr char ShowUseItem[] = "ShowUseItem";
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
