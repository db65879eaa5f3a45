#pragma once

#include "engine/text/text.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"
#include "server/vo/shop_vo.h"

namespace engine {
class RawImage;
}

namespace tunora {

class GameShopDTO;
class ShopProductMasterDTO;
class UserDTO;

/// The product that a purchase's answer reports as bought: the one of that code, as a server may list the whole shop,
/// or else the answer's first. None when the answer lists nothing.
Shared<ShopProductMasterDTO> BoughtProduct(const GameShopDTO& answer, const std::string& code);

/// Asks the player to confirm a song's purchase, with the funds before and after, and then shows that it is done.
/// It sends nothing: its answers are the song shop's view events.
class MusicShopPurchaseCheck : public BaseDialog {
  COMPONENT(MusicShopPurchaseCheck, BaseDialog);

 public:
  enum class BuyType { USE_SOLBRITE_COIN, USE_GOLD, USE_PULSE_GEM };

  /// With the GameShopBuyVO to send.
  static constexpr ViewEvent<GameShopBuyVO> BuyMusicEvent{"BuyMusic"};
  /// With the code of the song's profile.
  static constexpr ViewEvent<std::string> Go2MusicSelectMenuEvent{"Go2MusicSelectMenu"};
  /// With an Action<Shared<UserDTO>> for after each purchase of gems, and an Action<> for when the gem shop closes.
  static constexpr ViewEvent<Action<Shared<UserDTO>>, Action<>> OpenPulseGemShopEvent{"OpenPulseGemShop"};

  /// Digits in groups of three; a negative value is written "0".
  static std::string Value2String(int value);

  void Init();
  void OpenCheckPopup(const UserDTO& user, BuyType type, const Shared<ShopProductMasterDTO>& product);
  void OpenResultPopup(const GameShopDTO& answer);
  /// Shows the gems again after some were bought.
  void OnPurchased(const Shared<UserDTO>& user);
  void ClosePopup() { CloseAndHide(); }

  bool CanPay() const { return m_CanPayPulsegem; }

 private:
  void ShowViews(bool isCheck);
  /// The funds and what the price leaves of them; or, when they fall short, how much is missing.
  void ShowFunds(int funds, int price, const std::string& currency);

  Ref<engine::RawImage> m_Jacket;
  Ref<Text> m_Title;
  Ref<Text> m_Artist;
  /// [0] for the check, [1] for the completion.
  std::vector<Ref<GameObject>> m_Infos;
  std::vector<Ref<GameObject>> m_ButtonGroups;
  Ref<Text> m_PurchaseCheckText;
  Ref<Text> m_FundText;
  Ref<Text> m_BeforeFundText;
  Ref<GameObject> m_FundArrow;
  Ref<Text> m_AfterFundText;
  /// How much is missing, when the funds fall short.
  Ref<Text> m_CantPay;
  Ref<Text> m_PopupTitle;
  /// By BuyType.
  std::vector<Ref<GameObject>> m_BuyIcon;

  Shared<ShopProductMasterDTO> m_shopProductMasterDTO;
  GameShopBuyVO m_purchase;
  bool m_CanPayPulsegem = false;
};

}  // namespace tunora
