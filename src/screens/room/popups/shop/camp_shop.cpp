/*
 * Sends the shop's requests through the camp proxy and brings the room's funds in line with the
 * answers. A purchase or a sale returns its answer together with the task that takes it in. After
 * a purchase the new funds are worked out from the shown ones and the record's price, while after
 * a sale they are taken from the login user.
 */
#include "screens/room/popups/shop/camp_shop.h"

#include "proxies/room/camp_proxy.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/shop/gems/pg_shop_manager.h"

namespace tunora {

DESCRIBE(CampShop) {}

CampAnswer<Shared<CampShopBuyDTO>> CampShop::RequestBuyCampObject(const Shared<CampObjectData>& data, int quantity,
                                                                  int buyType) {
  const auto answer = GetProxy<CampProxy>().RequestBuyCampObject(
      data->Master().Code(), quantity, static_cast<CampProxy::BuyType>(buyType), m_room.login);
  return {answer, StartTask(TakeBought(answer, data, buyType))};
}

Task CampShop::TakeBought(Answer<Shared<CampShopBuyDTO>> answer, Shared<CampObjectData> data, int buyType) {
  if (!co_await answer) co_return;
  // Read after the wait, so that a change made meanwhile isn't lost. With 500 gold shown and a
  // price of 120, a gold purchase reports 380 and the gems unchanged.
  int gold = m_room.gold();
  int gems = m_room.gems();
  if (buyType == static_cast<int>(CampProxy::BuyType::Gold)) gold -= data->Master().buy_gold_price();
  if (buyType == static_cast<int>(CampProxy::BuyType::PulseGem)) gems -= data->Master().buy_pulse_gem_price();
  m_room.fundsChanged(gold, gems);
}

CampAnswer<Shared<CampShopBuyDTO>> CampShop::RequestSellCampObject(int objectId, int quantity) {
  const auto answer = GetProxy<CampProxy>().RequestSellCampObject(objectId, quantity, m_room.login);
  return {answer, StartTask(TakeSold(answer))};
}

Task CampShop::TakeSold(Answer<Shared<CampShopBuyDTO>> answer) {
  LoadingViewHold loading = HoldLoadingView();
  co_await AnsweredOrTold(answer);
  // Without this a refused sale would keep the loading view up until the wait below ends.
  if (answer.IsTold()) loading.Release();
  if (!co_await answer) co_return;
  m_room.fundsFromLogin();
}

void CampShop::RequestCheckedNewItem() { StartTask(CheckedNewItem()); }

Task CampShop::CheckedNewItem() { co_await GetProxy<CampProxy>().RequestCheckedNewItem(); }

void CampShop::OpenPGShop(Action<> purchased) {
  LoadingViewHold loading = HoldLoadingView();
  // The hold moves into the callback, so the loading view outlasts this function and goes once the
  // gem shop is reported, even when the shop is null.
  PGShopManager::CreatePGShop(m_room.binder(), m_room.gemShopParent(),
                              [purchased, loaded = std::move(loading).AsCallback()](const Ref<PGShopManager>& shop) {
                                if (shop) shop->SetOnPurchased(purchased);
                                loaded();
                              });
}

}  // namespace tunora
