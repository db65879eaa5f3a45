// The gem shop that the room's purchase check opens over the room.

#include "screens/room/camp_canvas_manager.h"
#include "screens/room/camp_manager.h"
#include "screens/shop/gems/pg_shop_manager.h"

namespace tunora {

void CampManager::OpenPGShop(Action<> purchased) {
  LoadingViewHold loading = HoldLoadingView();
  const Ref<GameObject> parent = m_CampCanvasManager ? m_CampCanvasManager->GetObject() : GetObject();
  PGShopManager::CreatePGShop(AssetsBinder(), parent,
                              [purchased, loaded = std::move(loading).AsCallback()](const Ref<PGShopManager>& shop) {
                                if (shop) shop->SetOnPurchased(purchased);
                                loaded();
                              });
}

}  // namespace tunora
