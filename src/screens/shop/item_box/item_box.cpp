/*
 * Holds the loading view while the player's items are fetched and their packs loaded, and only
 * then brings in the page and gives it the list. Leaving fades the scene out and returns.
 */
#include "screens/shop/item_box/item_box.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/item/item_proxy.h"
#include "records/item/item_dto.h"
#include "screens/shop/item_box/item_box_manager.h"

namespace tunora {

DESCRIBE(ItemBox) {}

Task ItemBox::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  const auto answer = co_await GetProxy<ItemProxy>().RequestItemBox();
  // Refused: the root has told the player and leads to the title; the box does not come in empty.
  if (!answer) co_await UntilLedAway{};
  const Shared<ItemsDTO> items = *answer;
  PackPaths packs;
  for (const auto& item : items->Items()) {
    // An item without master data names no pack to load, and the page leaves the same items out of
    // its tabs.
    if (item->ItemMaster()) packs.push_back(item->ItemMaster()->AssetBundleName());
  }
  co_await RequestPreload(packs);
  m_page = co_await RequestChangePage<ItemBoxManager>(ItemBoxManager::PrefabName, false);
  m_page->SetData(*items);
}

void ItemBox::SceneIn() {
  Super::SceneIn();
  ShowBg();
  Header()->SetLayoutPatternC(LocalizationManager::GetText("item_box/header"), true, Bind(this, &ItemBox::OnBack),
                              [] {});
  UpdateHeader();
}

void ItemBox::OnBack() { FadeOutAndReturnScene(false); }

}  // namespace tunora
