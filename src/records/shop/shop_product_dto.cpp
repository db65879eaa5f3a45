/*
 * Fills a store product from the server's entry and converts its price and times for display.
 */
#include "records/shop/shop_product_dto.h"

#include "engine/format/parse.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/unix_time.h"
#include "server/vo/shop_vo.h"

namespace tunora {

// Only the server's part of the base is filled here; title, price and currency of the store stay
// empty until they are set.
ShopProductDTO::ShopProductDTO(Shared<ShopProductVO> vo, int sale, int bonus)
    : m_vo(std::move(vo)), m_hasSale(sale > 0), m_hasBonus(bonus > 0) {
  productId = m_vo->product_id;
  quantity = m_vo->quantity;
  status = static_cast<Pursely::ProductStatus>(m_vo->status);
}

// Gives 0 when the store's price is empty or not a number.
double ShopProductDTO::PriceValue() const { return ParseDouble(price).value_or(0); }

std::string ShopProductDTO::PurchaseTimeLimit() const {
  // A time below 1 means no deadline, and so no text.
  if (m_vo->expired_at < 1) return "";
  return LocalizationManager::GetText("common/expired_at",
                                      UnixTime::FromUnixTime(m_vo->expired_at).ToString("MM/dd HH:mm"));
}

std::optional<DateTime> ShopProductsMonthlyDTO::TimeOf(int64_t unixSeconds) {
  // Zero stands for "not set" and must not turn into a date in 1970.
  return unixSeconds > 0 ? std::optional(UnixTime::FromUnixTime(unixSeconds)) : std::nullopt;
}

}  // namespace tunora
