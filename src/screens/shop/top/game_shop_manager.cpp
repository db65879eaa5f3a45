/*
 * Drives the shop buttons and their marks. The scene calls SetData once the page exists, which
 * lights the marks from saved data and from the sale and bonus flags in UserProxy. A tap either
 * dispatches a view event that the scene turns into a scene change or a dialog, or opens the gem
 * shop or auto tickets directly. Closing the gem shop refreshes just the two gem marks.
 */
#include "screens/shop/top/game_shop_manager.h"

#include "proxies/shop/game_shop_proxy.h"
#include "proxies/shop/game_shop_save.h"
#include "proxies/user/user_proxy.h"
#include "scenes/paging/slide.h"
#include "screens/shop/auto_ticket/auto_ticket_manager.h"
#include "screens/shop/gems/pg_shop_manager.h"

namespace tunora {

DESCRIBE(GameShopManager) {
  REQUIRED_FIELDS(m_Slide, m_ItemShopNew, m_ChibiCharaCostumeShopNew, m_Live2dCostumeShopNew, m_MusicShopNew,
                  m_ItemPackNew, m_PulseGemShopSale, m_PulseGemShopBonus);
  ACTIONS(onPulseGemShop, onTicketShop, onItemShop, onChibiCostumeShop, onLive2DCostumeShop, onMusicShop,
          onItemPackShop, onFanClub);
}

void GameShopManager::OnStart() {
  InPage();
  // The sale and bonus flags may differ after a visit to the gem shop, so its marks are read again
  // when it closes.
  AddViewEventHandler(PGShopManager::CloseEvent, [this] { UpdateGemMarks(); });
}

void GameShopManager::SetData() {
  GameShopProxy& proxy = GetProxy<GameShopProxy>();
  // One snapshot both lights the marks and is saved at the end, so what is stored is what the
  // player was shown.
  const GameShopSaveData marks = GameShopSave::Load(proxy.MasterFinder(), proxy.CurrentServerTime());
  m_ItemShopNew->SetActive(marks.IsItemShopNew());
  m_ChibiCharaCostumeShopNew->SetActive(marks.IsChibiCharaCostumeShopNew());
  m_Live2dCostumeShopNew->SetActive(marks.IsLive2DCostumeShopNew());
  m_MusicShopNew->SetActive(marks.IsMusicShopNew());
  m_ItemPackNew->SetActive(marks.IsItemPackNew());
  GameShopSave::Save(proxy.MasterWriter(), marks);

  // The bonus mark keeps what the layout says while a sale is on.
  if (UserProxy::ShopSale) {
    m_PulseGemShopSale->SetActive(true);
  } else {
    m_PulseGemShopBonus->SetActive(UserProxy::ShopBonus);
  }
}

void GameShopManager::UpdateGemMarks() {
  m_PulseGemShopSale->SetActive(UserProxy::ShopSale);
  // The sale mark wins: with both flags on, the bonus mark is hidden, and with the bonus alone,
  // just the bonus mark shows.
  m_PulseGemShopBonus->SetActive(!UserProxy::ShopSale && UserProxy::ShopBonus);
}

void GameShopManager::OutPage() { m_Slide->onRightOut(); }

void GameShopManager::InPage() { m_Slide->onRightIn(); }

void GameShopManager::onPulseGemShop() {
  PlaySe(SE::COM_OK);
  PGShopManager::CreatePGShop(AssetsBinder(), GetObject(),
                              [opened = HoldLoadingView().AsCallback()](const Ref<PGShopManager>& shop) {
                                shop->SetOnPurchased([] {});
                                opened();
                              });
}

void GameShopManager::onTicketShop() {
  PlaySe(SE::COM_OK);
  AutoTicketManager::Create(AssetsBinder(), Owner().Parent(), {});
}

void GameShopManager::Enter(ViewEvent<> shopEvent) {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(shopEvent);
}

}  // namespace tunora
