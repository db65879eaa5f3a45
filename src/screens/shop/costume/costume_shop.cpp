#include "screens/shop/costume/costume_shop.h"

#include "foundation/localization/localization_manager.h"
#include "records/home/banner_dto.h"
#include "scenes/header/ui_back_image.h"
#include "screens/shop/costume/costume_shop_manager.h"

namespace tunora {

DESCRIBE(CostumeShopScene) {}

Task CostumeShopScene::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  // The game shop's picture has faded out on the way here; one that is still there goes now.
  BgImage()->ShopBgOut();
  m_Manager = co_await RequestChangePage<CostumeShopManager>(PrefabPath(), false);
  if (!m_Manager) co_return;
  co_await m_Manager->Init();
  if (const auto banner = ReceiveSceneParams<Shared<BannerDTO>>(); banner && *banner) {
    m_banner = *banner;
    m_IsFromBanner = true;
  }
}

void CostumeShopScene::SceneIn() {
  Super::SceneIn();
  ShowBg();
  Header()->SetLayoutPatternD(Title(), true, Bind(this, &CostumeShopScene::OnBack), [] {});
  UpdateHeader();
}

void CostumeShopScene::OnBack() {
  if (!m_Manager) return;
  if (m_Manager->GetSelectPage() != CostumeShopManager::SelectPage::Costume) return m_Manager->ReturnCostumeSelect();
  if (m_IsFromBanner) return FadeOutAndChangeScene(SceneName::Home, false);
  Header()->OnOutAnimation();
  m_Manager->RightOut();
  FadeOutAndReturnScene(false);
}

void CostumeShopScene::ReloadShop() {
  const SceneName shop = ActiveSceneName();
  // A call to the shop's own scene would make the shop its own way back.
  SwapCallScene(shop, false);
  // Sent after the change has begun, which drops what was sent to the scene that it leaves.
  if (m_banner) SendSceneParams(shop, m_banner);
}

DESCRIBE(ChibiCharaCostumeShop) {}

std::string ChibiCharaCostumeShop::Title() const {
  return LocalizationManager::GetText("chibi_chara_costume_shop/title");
}

DESCRIBE(Live2DCostumeShop) {}

std::string Live2DCostumeShop::Title() const { return LocalizationManager::GetText("live2d_costume_shop/title"); }

}  // namespace tunora
