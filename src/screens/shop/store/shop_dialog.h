#pragma once

#include "proxies/shop/pursely.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class PGShopSuccessDialog;
class ShopProductDTO;

/// A plain store for developers: the store's products as simple rows, bought through the purchase library alone,
/// without the server's confirmation or a reload of the gems. No screen of the game leads here.
class Shop : public UISceneBase {
  COMPONENT(Shop, UISceneBase);

 private:
  void SceneIn() override;
  void OnBack();
};

/// The store's list, and the questions about age that may come before it.
class ShopDialog : public BaseView {
  COMPONENT(ShopDialog, BaseView);

 public:
  static constexpr char ResourceName[] = "Common/UI/ShopDialog";

  /// The dialog destroys itself when it is closed, after the action.
  static Ref<ShopDialog> Open(const Ref<GameObject>& parent, Action<> closed = {});
  void RunClosedCallBack();

  // For the layout's buttons.
  void onAgeInput();
  void onAgeConfirmCancel();
  void onAgeConfirm();
  void onClosed() { RunClosedCallBack(); }

 private:
  void OnStart() override;
  void StartShop();

  Ref<GameObject> m_ageInput;
  Ref<GameObject> m_ageConfirm;
  Ref<GameObject> m_shopList;
  Action<> m_closedCallBack;
  bool m_isInit = false;
};

/// A product in the store's list: its title, description and price, and the button that buys it.
class ShopListItem : public Component {
  COMPONENT(ShopListItem, Component);

 public:
  void Setup(const Pursely::PurselyProduct& product);

 private:
  Ref<Text> m_title;
  Ref<Text> m_description;
  Ref<Text> m_price;
  Ref<Button> m_purchase;
};

/// Turns the purchase library's events into the rows of the store and its failure dialogs.
class ShopPurselyEventListener : public Component {
  COMPONENT(ShopPurselyEventListener, Component);

 public:
  void errorButtonAction();
  void cancelButtonAction() { errorButtonAction(); }
  void restoreButtonAction();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFetchProductIds(const std::string& json);
  void OnProductList(const std::vector<Shared<Pursely::PurselyProduct>>& products);
  void Fail(const std::string& title, const std::string& error);

  /// Where the rows go.
  Ref<GameObject> content;
  std::vector<Action<>> m_unsubscribers;
};

/// A panel that covers the screen in one of four states: loading, an error, a cancelled purchase, or a restore.
class ModalPanelController : public Component {
  COMPONENT(ModalPanelController, Component);

 public:
  /// The panel in use: the first active one of the scene, or none (which is logged).
  static Ref<ModalPanelController> Instance();

  void Setup(Action<> errorAction, Action<> restoreAction);
  void LoadingPanel() { Show(LoadingPanelObject); }
  void ErrorPanel(const std::string& text);
  void CancelPanel() { Show(CancelPanelObject); }
  void RestorePanel() { Show(RestorePanelObject); }
  void Close() { ModalPanelObject->SetActive(false); }

 private:
  void OnDestroy() override;
  void Show(const Ref<GameObject>& state);

  static inline Ref<ModalPanelController> mInstance;

  Ref<GameObject> ModalPanelObject;
  Ref<GameObject> LoadingPanelObject;
  Ref<GameObject> ErrorPanelObject;
  Ref<GameObject> CancelPanelObject;
  Ref<GameObject> RestorePanelObject;
  Ref<Text> m_errorText;
  Ref<Button> m_errorButton;
  Ref<Button> m_cancelButton;
  Ref<Button> m_restoreButton;
};

/// Holds the dialogs that tell how a purchase went: gems bought, a failure, and admission to the fan club.
class ShopPurchaseDailog : public BaseView {
  COMPONENT(ShopPurchaseDailog, BaseView);

 public:
  void onPulseGemSuccessOpen(const Shared<ShopProductDTO>& product, Action<> opened);
  void SetPulseGemSuccessClose(Action<> closed);
  void onFailedOpen(Action<> opened);
  void SetFailedClose(Action<> closed);
  void onFanClubSuccessOpen(Action<> opened);
  void SetFanClubSuccessClose(Action<> closed);

 private:
  Ref<PGShopSuccessDialog> m_PurchaseSuccess;
  Ref<BaseDialog> m_PurchaseFailed;
  Ref<BaseDialog> m_FanClubAdmissonDailog;
};

}  // namespace tunora
