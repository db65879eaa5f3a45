/*
 * Runs the top scene of the shops: it builds the page of buttons, lights its marks, and turns the
 * page's view events into scene changes. Prepare has to finish first, because SceneIn and
 * EnterShop work on the background and page it creates. On the way out, the header, page and
 * background slide away together, and the header's callback calls the next scene.
 */
#include "screens/shop/top/game_shop.h"

#include "engine/assets/prefab.h"
#include "foundation/localization/localization_manager.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/header/ui_back_image.h"
#include "screens/shop/top/game_shop_manager.h"

namespace tunora {

DESCRIBE(GameShop) {}

Task GameShop::Prepare() {
  // Held until the coroutine ends, so the loading view covers all the waits below.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  co_await RequestPreload();
  BgImage()->CreateShopMenu(AssetsBinder()->LoadAsset<Prefab>(UIBackImage::ShopMenuBgPrefabName));
  m_Page = co_await RequestChangePage<GameShopManager>(PrefabName, false);
  m_Page->SetData();
}

void GameShop::SceneIn() {
  Super::SceneIn();
  ShowBg();
  Header()->SetLayoutPatternD(LocalizationManager::GetText("game_shop/title"), true, Bind(this, &GameShop::OnBack),
                              [] {});
  UpdateHeader();
  BgImage()->ShopBgIn();

  using Event = GameShopManager;
  const std::pair<ViewEvent<>, SceneName> shops[] = {
      {Event::ItemShopEvent, SceneName::ItemShop},
      {Event::ChibiCostumeShopEvent, SceneName::ChibiCharaCostumeShop},
      {Event::Live2DCostumeShopEvent, SceneName::Live2DCostumeShop},
      {Event::MusicShopEvent, SceneName::MusicShop},
      {Event::ItemPackShopEvent, SceneName::ItemPackShop},
  };
  // The shop is captured by value, since the handlers run long after this local table is gone.
  for (const auto& [event, shop] : shops) AddViewEventHandler(event, [this, shop] { EnterShop(shop); });
  // Its membership is a store subscription, which this edition does not sell: the button says so and stays here.
  AddViewEventHandler(Event::FanClubEvent, [] {
    DialogBuilder::OpenOkDialog(LocalizationManager::GetText("game_shop/fan_club_title"),
                                LocalizationManager::GetText("game_shop/fan_club_closed"));
  });
}

void GameShop::EnterShop(SceneName shop) {
  // The shop scene is called from the header's callback, not here, so the page and background
  // below start sliding out before the scene changes.
  Header()->OnOutAnimation(Bind(this, [this, shop] { CallScene(shop, false); }));
  m_Page->OutPage();
  BgImage()->ShopBgOut();
}

void GameShop::OnBack() { FadeOutAndGoBack(true); }

}  // namespace tunora
