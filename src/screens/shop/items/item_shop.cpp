/*
 * Runs the scene of the item shop, and of the pack shop as a variant with its own page, title,
 * request and packs to load. Prepare fetches the products, loads what their rows show, then brings
 * in the page and fills it. BuyShopEvent runs the fetch, load and fill again through Refresh, on
 * the page that is already there.
 */
#include "screens/shop/items/item_shop.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/shop/game_shop_proxy.h"
#include "records/item/item_pack_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/shop/game_shop_dto.h"
#include "screens/shop/items/item_shop_manager.h"

namespace tunora {
namespace {

// Skips empty names and repeats; the names keep the order in which they were first met.
void AddOnce(PackPaths& packs, const std::string& pack) {
  if (!pack.empty() && std::ranges::find(packs, pack) == packs.end()) packs.push_back(pack);
}

}  // namespace

DESCRIBE(ItemShop) {}
DESCRIBE(ItemPackShop) {}

Task ItemShop::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  const auto answer = co_await RequestList();
  // Refused: the root has told the player and leads to the title; the shop does not come in without its rows.
  if (!answer) co_await UntilLedAway{};
  const Shared<GameShopDTO> shop = *answer;
  co_await RequestPreload(RowPacks(*shop));
  m_Page = co_await RequestChangePage<ItemShopManager>(PagePath(), false);
  m_Page->SetData(shop, ShopCategoryMasterDTO::SUB_TYPE::PERIOD);
}

void ItemShop::SceneIn() {
  Super::SceneIn();
  ShowBg();
  Header()->SetLayoutPatternD(Title(), true, Bind(this, &ItemShop::OnBack), [] {});
  UpdateHeader();
  AddViewEventHandler(BuyShopEvent, [this] { StartTask(Refresh()); });
}

std::string ItemShop::Title() const { return LocalizationManager::GetText("item_shop/title"); }

Answer<Shared<GameShopDTO>> ItemShop::RequestList() {
  return GetProxy<GameShopProxy>().RequestProductList(ShopCategoryMasterDTO::MAIN_TYPE::ITEM);
}

PackPaths ItemShop::RowPacks(const GameShopDTO& shop) const {
  PackPaths packs;
  for (const auto& product : shop.ShopListData()) {
    if (const auto& reward = product->ShopProductMaster()->Reward()) AddOnce(packs, reward->AssetName());
  }
  return packs;
}

void ItemShop::OnBack() {
  m_Page->OnRightOut();
  // The scene returns only when the header's animation has ended; the page moves out alongside it.
  Header()->OnOutAnimation(Bind(this, [this] { ReturnScene(false); }));
}

Task ItemShop::Refresh() {
  const LoadingViewHold loading = HoldLoadingView();
  const auto answer = co_await RequestList();
  // On a refusal the rows and funds on screen stay as they were.
  if (!answer) co_return;
  const Shared<GameShopDTO> shop = *answer;
  // The purchase's answer has brought the funds up to date.
  UpdateHeader();
  co_await RequestPreload(RowPacks(*shop));
  // The tab that the player has open is kept, where Prepare starts on PERIOD.
  m_Page->SetData(shop, m_Page->TagType());
}

std::string ItemPackShop::Title() const { return LocalizationManager::GetText("item_pack_shop/title"); }

Answer<Shared<GameShopDTO>> ItemPackShop::RequestList() { return GetProxy<GameShopProxy>().RequestItemPackShop(); }

PackPaths ItemPackShop::RowPacks(const GameShopDTO& shop) const {
  PackPaths packs;
  for (const auto& product : shop.ShopListData()) {
    const auto pack = product->ShopProductMaster()->ItemPackMaster();
    if (!pack) continue;
    // One pack may name several bundles, and a bundle that packs share is added once.
    for (const std::string& name : pack->GetAssetBundleNames()) AddOnce(packs, name);
  }
  return packs;
}

}  // namespace tunora
