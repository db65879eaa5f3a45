#pragma once

#include "scenes/dialog/base_dialog.h"
#include "screens/shop/costume/confir_info.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace tunora {

class IMasterFinder;
class LoginDTO;
class UserDTO;

/// Confirms a purchase of costumes, and then reports it. When the player lacks gems, OK opens the gem shop instead,
/// and the figures follow what was bought there.
class ChibiCharaCostumeConfirmPopup : public BaseDialog {
  COMPONENT(ChibiCharaCostumeConfirmPopup, BaseDialog);

 public:
  Task ConfirSetup(ConfirInfo info, Shared<LoginDTO> login, PriceIcons priceIcons, IMasterFinder* finder);
  Task CompleteSetup();
  void OnPurchased(const Shared<UserDTO>& user);

  bool IsShortage() const { return m_IsShortage; }

 protected:
  /// The gems that the total is held against, as shown.
  virtual int HeldPulseGems(const ConfirInfo& info, const LoginDTO& login) const;

 private:
  void OnOk();
  /// The holding, and what the purchase leaves of it; or, when it falls short, how much is missing.
  void ShowFunds(int holding, bool mayFallShort);

  std::string m_ConfirmTitleStr;
  std::string m_ConfirmDescriptionStr;
  std::string m_ConfirmCancelStr;
  std::string m_CompleteTitleStr;
  std::string m_CompleteDescriptionStr;
  std::string m_CompleteCloseStr;
  Ref<Text> m_Title;
  Ref<GameObject> m_CostumeBase;
  Ref<ScrollView> m_SelectCharaList;
  Ref<Text> m_CharaNameNode;
  Ref<GameObject> m_NoReleaseText;
  Ref<Text> m_Description;
  Ref<GameObject> m_PurchaseInfo;
  Ref<Image> m_UsePriceIcon;
  Ref<Text> m_UsePriceLabel;
  Ref<Text> m_BeforeHaveMoney;
  Ref<GameObject> m_HaveMoneyArrow;
  Ref<Text> m_AfterHaveMoney;
  Ref<Text> m_ShortageText;
  Ref<Text> m_CompleteDescription;
  Ref<GameObject> m_OKButton;
  Ref<Text> m_CancelButtonText;

  std::optional<ConfirInfo> m_Info;
  bool m_IsShortage = false;
};

/// Holds the total against the gems that the shop's list gave.
class Live2DCostumeConfirmPopup : public ChibiCharaCostumeConfirmPopup {
  COMPONENT(Live2DCostumeConfirmPopup, ChibiCharaCostumeConfirmPopup);

 protected:
  int HeldPulseGems(const ConfirInfo& info, const LoginDTO& login) const override;
};

}  // namespace tunora
