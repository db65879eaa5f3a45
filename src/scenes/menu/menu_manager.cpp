/*
 * Runs the global menu from its creation to its removal. CreateMenuDialog turns multi-touch off,
 * and Init then opens the dialog, shows the marks and registers a handler for each of its events.
 * Those handlers change the scene through the hook given to Init, open a page over the root page,
 * or ask for confirmation first. Cancelling closes the dialog and ends in DeleteMenu, which
 * restores multi-touch.
 */
#include "scenes/menu/menu_manager.h"

#include "engine/assets/prefab.h"
#include "engine/input/input.h"
#include "proxies/shop/game_shop_proxy.h"
#include "proxies/shop/game_shop_save.h"
#include "proxies/user/user_proxy.h"
#include "records/settings/system_config_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/menu/menu_dialog.h"
#include "scenes/web_view/outside_page.h"
#include "scenes/web_view/web_view_manager.h"

namespace tunora {

DESCRIBE(MenuManager) { REQUIRED_FIELDS(m_MenuDialog, m_ConfirTitleBack, m_ConfirCloseApp, m_support); }

Ref<MenuManager> MenuManager::CreateMenuDialog(const Shared<Prefab>& prefab, const Ref<GameObject>& parent) {
  // Saved before it is changed, and in a static member, as no instance exists yet. One menu at a
  // time: a second call before DeleteMenu would save the false set here.
  m_BeforeMultiTouchEnabled = Input::MultiTouchEnabled();
  Input::SetMultiTouchEnabled(false);
  return Instantiate<MenuManager>(prefab, parent);
}

void MenuManager::Init(FeatureHooks::ChangeScene changeScene, LoadingViewHold opening) {
  m_ChangeScene = std::move(changeScene);
  m_opening = std::move(opening);
  // Set before the dialog opens, so that the callback clears it even if it runs at once.
  m_isOpening = true;
  m_MenuDialog->ShowAndOpen(Bind(this, [this] {
    m_isOpening = false;
    m_opening.Release();
  }));
  // DeleteMenu waits for the dialog to close, so the menu isn't destroyed in the middle of
  // closing.
  m_MenuDialog->SetCancelCallback(Bind(this, [this] { m_MenuDialog->Close(Bind(this, &MenuManager::DeleteMenu)); }));
  ShowMarks();
  AddHandlers();
  if (RootProxy()->IsReviewMode()) m_support->SetActive(false);
}

void MenuManager::OnDisable() {
  m_opening.Release();
  // The flag is cleared before the menu is deleted, so another disable finds nothing left to do. A
  // menu that already stands is kept.
  if (std::exchange(m_isOpening, false)) DeleteMenu();
}

void MenuManager::DeleteMenu() {
  Owner().Destroy();
  Input::SetMultiTouchEnabled(m_BeforeMultiTouchEnabled);
}

void MenuManager::ShowMarks() {
  // Read once, from Init; the marks don't follow later changes while the menu is up.
  const GameShopProxy& shop = GetProxy<GameShopProxy>();
  m_MenuDialog->SetUp({.music = UserProxy::NewMusic,
                       .room = UserProxy::NewRoom,
                       .character = UserProxy::NewCharacter,
                       .card = UserProxy::NewCard,
                       .story = UserProxy::NewStory,
                       .friends = UserProxy::NewFriend,
                       .shop = GameShopSave::Load(shop.MasterFinder(), shop.CurrentServerTime()).IsNew(),
                       .shopSale = UserProxy::ShopSale,
                       .shopBonus = UserProxy::ShopBonus});
}

template <class Hook, class... Args>
void MenuManager::OpenFeature(const Hook& open, Args... arguments) {
  // Tested before BeginOpening, since without a hook no page would come to take the loading view
  // down again.
  if (!open) return FeatureHooks::ShowUnavailable();
  open(BeginOpening(), std::move(arguments)...);
}

void MenuManager::AddHandlers() {
  using namespace MenuManagerEvent;
  // The scene is captured by value because the handler runs long after AddHandlers has returned.
  // These handlers pass true to the hook, while ChangeScene and the return to the title pass
  // false.
  const auto call = [this](SceneName scene) { return [this, scene] { m_ChangeScene(scene, true); }; };
  AddViewEventHandler(ChangeScene, [this](SceneName scene) { m_ChangeScene(scene, false); });
  AddViewEventHandler(MoveItemBox, call(SceneName::ItemBox));
  AddViewEventHandler(ShowGameShop, call(SceneName::GameShop));
  AddViewEventHandler(MoveFriend, call(SceneName::Friend));
  AddViewEventHandler(MoveProfile, call(SceneName::EditProfile));

  AddViewEventHandler(ShowInheritanceSetting, [this] { OpenFeature(FeatureHooks::Get().openInheritanceSetting); });
  // The page gets its own copy of the hook, so this menu keeps a working one.
  AddViewEventHandler(ShowGameSetting, [this] { OpenFeature(FeatureHooks::Get().openGameSetting, m_ChangeScene); });
  AddViewEventHandler(ShowSystemSetting, [this] { OpenFeature(FeatureHooks::Get().openSystemSetting); });
  // Qualified because the bare name would find the member function ShowHelp before the event.
  AddViewEventHandler(MenuManagerEvent::ShowHelp, &MenuManager::ShowHelp);

  AddViewEventHandler(ConfirmBackTitle, [this] {
    Confirm(m_ConfirTitleBack, Bind(this, [this] { m_ChangeScene(SceneName::Title, false); }));
  });
  AddViewEventHandler(ConfirmCloseApp, [this] { Confirm(m_ConfirCloseApp, Bind(this, &MenuManager::OpenSupport)); });
}

FeatureHooks::Request MenuManager::BeginOpening() {
  PlaySe(SE::COM_OK);
  return {AssetsBinder(), GetRootPage()->GetObject(), HoldLoadingView().AsCallback()};
}

void MenuManager::ShowHelp() {
  const FeatureHooks::Request request = BeginOpening();
  // The callback is copied into the lambda, as the request is a local that ends with this method.
  WebViewManager::Create(request.binder, request.parent,
                         [onOpened = request.onOpened](const Ref<WebViewManager>& page) { page->OpenHelp(onOpened); });
}

void MenuManager::Confirm(const Ref<BaseDialog>& dialog, Action<> onOk) {
  PlaySe(SE::COM_OK);
  // OK doesn't close the dialog by itself; the action given here must do so or leave the scene.
  dialog->SetOkCallback(std::move(onOk));
  dialog->SetCancelCallback([dialog] { dialog->CloseAndHide(); });
  dialog->ShowAndOpen();
}

void MenuManager::OpenSupport() {
  // The dialog is closed here because Confirm leaves that to the action.
  m_ConfirCloseApp->CloseAndHide();
  // Relies on a login: both the login info and its user must be there.
  const std::string& displayCode = GetProxy<UserProxy>().LoginInfo()->User()->DisplayCode();
  OpenOutsidePage(RootProxy()->SystemConfig()->InquiryURL(displayCode));
}

}  // namespace tunora
