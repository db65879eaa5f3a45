#include "screens/song_select/shop/music_shop.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/shop/game_shop_proxy.h"
#include "records/shop/game_shop_dto.h"
#include "screens/song_select/shop/music_shop_manager.h"

namespace tunora {

DESCRIBE(MusicShop) {}

Task MusicShop::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  const auto shop = co_await GetProxy<GameShopProxy>().RequestProductList(ShopCategoryMasterDTO::MAIN_TYPE::MUSIC);
  // Refused: the root has told the player and leads to the title; the shop does not come in without its songs.
  if (!shop) co_await UntilLedAway{};
  m_GameShopDTO = *shop;
  m_MusicShopManager = co_await RequestChangePage<MusicShopManager>(PrefabPath, false);
  co_await m_MusicShopManager->Init(m_GameShopDTO->ShopListData());
}

void MusicShop::SceneIn() {
  Super::SceneIn();
  ShowBg();
  Header()->SetLayoutPatternD(LocalizationManager::GetText("music_shop/title"), true, Bind(this, &MusicShop::OnBack),
                              [] {});
  UpdateHeader();
}

void MusicShop::OnBack() {
  m_MusicShopManager->OnRightOut();
  Header()->OnOutAnimation();
  FadeOutAndReturnScene(false);
}

}  // namespace tunora
