#pragma once

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "records/item/auto_ticket_list_dto.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class UIIconBuilder;
class UserDTO;

/// What the rows and pop-ups of the ticket shop tell its page.
namespace AutoTicketEvent {
/// With the AutoTicketListDTO::Product that the player wants.
inline constexpr ViewEvent<AutoTicketListDTO::Product> ShowConfirExchange{"ShowConfirExchange"};
/// With a bool: true when it comes from the confirmation, which then opens again.
inline constexpr ViewEvent<bool> PurchasePulseGem{"PurchasePulseGem"};
/// With the code of the product.
inline constexpr ViewEvent<std::string> ExchangeAutoTicket{"ExchangeAutoTicket"};
}  // namespace AutoTicketEvent

/// One bundle of tickets and its price in gems. It is covered when the tickets would pass what may be held.
class AutoTicketProductNode : public BaseView {
  COMPONENT(AutoTicketProductNode, BaseView);

 public:
  void Setup(const AutoTicketListDTO::Product& product, int haveTicket, UIIconBuilder& icons);
  void UpdateCover(int haveTicket);
  void OnBuy();

 private:
  Ref<GameObject> m_TicketIcon;
  Ref<Text> m_Quantity;
  Ref<Text> m_ProductName;
  Ref<Text> m_Price;
  Ref<GameObject> m_DisableCover;
  AutoTicketListDTO::Product m_product;
};

/// The bundles for sale, with the tickets and gems that the player holds.
class ExchangeAutoTicketPopup : public BaseDialog {
  COMPONENT(ExchangeAutoTicketPopup, BaseDialog);

 public:
  using BaseDialog::Open;
  /// The rows are made at the first opening only.
  void Open(const AutoTicketListDTO& list, const UserDTO& user, UIIconBuilder& icons);
  void Refresh(int haveTicket, const UserDTO& user);
  void OnBuyGems();

 private:
  void ShowPulseGems(const UserDTO& user);

  Ref<Text> m_HaveTicket;
  Ref<Text> m_HavePulseGem;
  Ref<Text> m_PaidValue;
  Ref<Text> m_FreeValue;
  Ref<ScrollView> m_ProductList;
  Ref<AutoTicketProductNode> m_ProductNode;
  /// Kept behind the rows.
  Ref<GameObject> m_Spacer;
  bool m_IsAlreadyOpen = false;
  std::vector<Ref<AutoTicketProductNode>> m_Nodes;
};

/// Asks whether to pay the gems for a bundle, or says that they are short.
class ConfirExchangeAutoTicketPopup : public BaseDialog {
  COMPONENT(ConfirExchangeAutoTicketPopup, BaseDialog);

 public:
  using BaseDialog::Open;
  void Open(const AutoTicketListDTO::Product& product, const UserDTO& user);
  /// The gems before and after, with the player's present gems; or, when they are short, how many are missing.
  void ShowPulseGems(const UserDTO& user);

 private:
  void OnCreate() override;

  Ref<Text> m_ConfirLabel;
  Ref<Text> m_BeforePulseGem;
  Ref<GameObject> m_PulseGemArrow;
  Ref<Text> m_AfterPulseGem;
  /// How many gems are missing, when they are short.
  Ref<Text> m_ShortageLabel;
  int m_Price = 0;
  bool m_IsShortagePulseGem = false;
  std::string m_MasterCode;
};

/// The shop that trades gems for auto tickets. It lays itself over the screen, and is destroyed when it is closed.
class AutoTicketManager : public UIBasePage {
  COMPONENT(AutoTicketManager, UIBasePage);

 public:
  static constexpr char PrefabName[] = "out_game/music_select/auto_ticket_manager.prefab";

  /// The callback, which may be empty, gets the page once it is there.
  static void Create(const Shared<IAssetsBinder>& assetsBinder, const Ref<GameObject>& parent,
                     const Action<Ref<AutoTicketManager>>& callback);
  /// Called with the tickets held after each exchange.
  void SetExchangedCallback(Action<int> callback) { m_ExchangedCallback = std::move(callback); }

 private:
  void Init();
  Task SetUp();
  Task PurchasePulseGem(bool isFromConfirmation);
  Task Exchange(std::string code);
  const UserDTO& User();

  Ref<ExchangeAutoTicketPopup> m_ExchangeTicket;
  Ref<ConfirExchangeAutoTicketPopup> m_ConfirExchange;
  Action<int> m_ExchangedCallback;
  Shared<AutoTicketListDTO> m_AutoTicketListDTO;
  int m_HaveTicket = 0;
};

}  // namespace tunora
