#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Text;
}  // namespace engine

namespace tunora {

class BoostDialogBase;
class ChangeBoostDialog;
class Guide;
class MusicDTO;
class MusicSelectProxy;
class UserDTO;

/// The order page's boost: the button that shows the boost chosen and opens the dialog that chooses one, the dialog
/// for an item boost that can no longer be used, and the guide to boosts. The magnification is 0 while no boosts are
/// offered, and the item code is empty unless the boost is paid with an item.
class OrderBoost : public UIBasePage {
  COMPONENT(OrderBoost, UIBasePage);

 public:
  struct Params {
    tunora::MusicSelectProxy* proxy = nullptr;
    Shared<UserDTO> user;
    /// None when no song is chosen.
    Shared<MusicDTO> music;
    /// With the magnification and the item code of each choice, the first one too.
    Action<int, std::string> onDecide;
    /// The guide to boosts has closed.
    Action<> onGuideClosed;
  };

  /// Shows the button with the boost chosen last, if boosts are offered, and hides it otherwise. Bind the callbacks.
  void Setup(Params params);
  bool IsBoostEnabled() const;
  int CurrentMagnification() const { return m_CurrentMagnification; }
  const std::string& ItemMasterCode() const { return m_ItemMasterCode; }

  void OnBoostSetting();
  /// For an item boost that can no longer be used: OK leads to the boost dialog again.
  void OpenChangeBoostDialog();
  void CallBoostGuide();
  /// The page is going: the guide that it opened goes with it, and one still to come is not shown.
  void OnPageLeave();

 private:
  void BoostInit();
  void ResetBoost();
  void BoostSettingDecide(int magnification, std::string itemCode);
  void OpenBoostDialog();

  Ref<GameObject> m_BoostSettingButton;
  Ref<Text> m_boostText;
  Ref<BoostDialogBase> m_BaseMultipleBoostDialog;
  Ref<BoostDialogBase> m_BaseBoostDialog;
  Ref<ChangeBoostDialog> m_ChangeBoostDialog;
  /// The page, over which the dialogs open.
  Ref<GameObject> m_dialogParent;

  Params m_params;
  Ref<BoostDialogBase> m_BoostDialog;
  int m_CurrentBoostContentIndex = 0;
  int m_CurrentMagnification = 0;
  std::string m_ItemMasterCode;
  /// The guide that this part has opened, until it closes.
  Ref<Guide> m_guide;
  bool m_isLeaving = false;
};

}  // namespace tunora
