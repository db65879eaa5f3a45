#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

struct ItemVO;
class AfterUseItemDialog;
class AfterUsePulseGemDialog;
class ItemsDTO;
class LackAPDialog;
class LackPulseGemDialog;
class SelectUsingItemDialog;
class UsePulseGemDialog;
class UserDTO;

/// Leads a player who is short of action points through a recovery, by gems or by items. It lives as long as its host.
class LackAPPage : public UIBasePage {
  COMPONENT(LackAPPage, UIBasePage);

 public:
  static constexpr char PrefabName[] = "out_game/shop/lack_ap_page.prefab";

  /// The host's page, which is made at the first call.
  static Ref<LackAPPage> Of(const Ref<GameObject>& host, const Shared<IAssetsBinder>& assetsBinder);

  /// See LackAPDialog::Open.
  void ShowLackAP(int gemState, int itemState);
  void SetCloseAfterUseItemDialogCallback(Action<> callback);
  void SetCloseAfterUsePulseGemDialog(Action<> callback);

 private:
  void OnCreate() override;
  Shared<UserDTO> User();
  void ShowUsePulseGemDialog();
  Task RecoveryActionPointByPulseGem();
  Task ShowSelectUseItem();
  Task UseItems(std::vector<Shared<ItemVO>> chosen, Shared<ItemsDTO> held);

  Ref<LackAPDialog> lackAP;
  Ref<SelectUsingItemDialog> m_selectuseItemDialog;
  Ref<AfterUseItemDialog> m_afterUseItemDialog;
  Ref<UsePulseGemDialog> m_usePulseGemDialog;
  Ref<AfterUsePulseGemDialog> m_afterUsePulseGemDialog;
  Ref<LackPulseGemDialog> m_lackPulseGemDialog;
};

}  // namespace tunora
