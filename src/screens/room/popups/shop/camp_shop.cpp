#include "screens/room/popups/shop/camp_shop.h"

#include "proxies/room/camp_proxy.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/common/camp_refusal.h"
#include "screens/shop/gems/pg_shop_manager.h"

namespace tunora {

DESCRIBE(CampShop) {}

void CampShop::RequestBuyCampObject(const Shared<CampObjectData>& data, int quantity, int buyType,
                                    Action<Shared<CampShopBuyDTO>> success, Action<> failure) {
  StartTask(BuyCampObject(data, quantity, buyType, std::move(success), std::move(failure)));
}

Task CampShop::BuyCampObject(Shared<CampObjectData> data, int quantity, int buyType,
                             Action<Shared<CampShopBuyDTO>> success, Action<> failure) {
  const auto bought = co_await GetProxy<CampProxy>().RequestBuyCampObject(
      data->Master().Code(), quantity, static_cast<CampProxy::BuyType>(buyType), m_room.login,
      AfterLoading(this, {}, std::move(failure)));
  if (!bought) co_return;
  int gold = m_room.gold();
  int gems = m_room.gems();
  if (buyType == static_cast<int>(CampProxy::BuyType::Gold)) gold -= data->Master().buy_gold_price();
  if (buyType == static_cast<int>(CampProxy::BuyType::PulseGem)) gems -= data->Master().buy_pulse_gem_price();
  m_room.fundsChanged(gold, gems);
  if (success) success(*bought);
}

void CampShop::RequestSellCampObject(int objectId, int quantity, Action<Shared<CampShopBuyDTO>> success,
                                     Action<> failure) {
  StartTask(SellCampObject(objectId, quantity, std::move(success), std::move(failure)));
}

Task CampShop::SellCampObject(int objectId, int quantity, Action<Shared<CampShopBuyDTO>> success, Action<> failure) {
  const Action<> loaded = HoldLoadingView().AsCallback();
  const auto sold = co_await GetProxy<CampProxy>().RequestSellCampObject(objectId, quantity, m_room.login,
                                                                         AfterLoading(this, loaded, failure));
  if (!sold) co_return;
  m_room.fundsFromLogin();
  loaded();
  if (success) success(*sold);
}

void CampShop::RequestCheckedNewItem() { StartTask(CheckedNewItem()); }

Task CampShop::CheckedNewItem() { co_await GetProxy<CampProxy>().RequestCheckedNewItem(); }

void CampShop::OpenPGShop(Action<> purchased) {
  LoadingViewHold loading = HoldLoadingView();
  PGShopManager::CreatePGShop(m_room.binder(), m_room.gemShopParent(),
                              [purchased, loaded = std::move(loading).AsCallback()](const Ref<PGShopManager>& shop) {
                                if (shop) shop->SetOnPurchased(purchased);
                                loaded();
                              });
}

}  // namespace tunora
