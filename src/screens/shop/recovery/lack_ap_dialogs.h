#pragma once

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/dialog/base_dialog.h"

namespace tunora {

class ItemsDTO;
class RecoveryActionPointByItemDTO;
class UserDTO;

/// "70/50". A number that has changed is coloured.
std::string ActionPointText(int points, int max, bool isChanged = false);

/// Says that action points are short, and offers the two ways to recover them.
class LackAPDialog : public BaseDialog {
  COMPONENT(LackAPDialog, BaseDialog);

 public:
  /// 0 makes that button unusable, and a negative state leaves it as it is.
  void Open(int gemState, int itemState);
  void OnUsePulseGem();
  void OnUseItem();

 private:
  void LeaveWith(ViewEvent<> event);

  Ref<GameObject> m_UsePulseGemModal;
  Ref<GameObject> m_UseItemModal;
};

/// Says that the gems do not pay for a recovery, and offers the gem shop.
class LackPulseGemDialog : public BaseDialog {
  COMPONENT(LackPulseGemDialog, BaseDialog);

 public:
  void Open(const UserDTO& user);

 private:
  void OpenShop();

  Ref<Text> m_UsePulseGemText;
};

/// What the two results share: the action points before and after, and a callback for the host.
class RecoveryResultDialog : public BaseDialog {
  COMPONENT(RecoveryResultDialog, BaseDialog);

 public:
  Action<> CloseCallback;

 protected:
  void OnCreate() override;

  Ref<Text> m_Ap;
  Ref<Text> m_ChangeAp;
};

/// The result of a recovery for gems.
class AfterUsePulseGemDialog : public RecoveryResultDialog {
  COMPONENT(AfterUsePulseGemDialog, RecoveryResultDialog);

 public:
  /// The user is as the recovery left it.
  void Open(int recoverCost, const UserDTO& user, int beforeAP);

 private:
  Ref<Text> m_PulseGem;
  Ref<Text> m_ChangePulseGem;
};

/// The count of one item before and after its use.
class AfterUseItemNone : public BaseView {
  COMPONENT(AfterUseItemNone, BaseView);

 public:
  void SetData(const std::string& name, int before, int after);

 private:
  Ref<Text> m_ItemName;
  Ref<Text> m_BeforeNumber;
  Ref<Text> m_AfterNumber;
};

/// The result of a recovery by items.
class AfterUseItemDialog : public RecoveryResultDialog {
  COMPONENT(AfterUseItemDialog, RecoveryResultDialog);

 public:
  void Open(const RecoveryActionPointByItemDTO& result, const ItemsDTO& heldBefore, const UserDTO& user, int beforeAP);

 private:
  Ref<ScrollView> m_ScrollRect;
  Ref<AfterUseItemNone> m_Node;
  std::vector<Ref<AfterUseItemNone>> m_rows;
};

}  // namespace tunora
