/*
 * Joins two sources for one product on sale for real money: the server's entry, held in the value
 * object, and the store's details, held in the inherited fields. The getters draw on one or the
 * other, so similar names can give different texts. The monthly pass is described by a separate
 * class, which turns its unset times into empty optionals.
 */
#pragma once

#include "engine/format/date_time.h"
#include "records/shop/pursely_product.h"
#include "server/master/master_finder.h"
#include "server/vo/shop_vo.h"

namespace tunora {

/// A pack of premium currency, or a monthly pass, sold through the store.
class ShopProductDTO : public Pursely::PurselyProduct {
 public:
  /// `sale` and `bonus` are those of the list that it came in.
  ShopProductDTO(Shared<ShopProductVO> vo, int sale, int bonus);

  const std::string& ProductId() const { return productId; }
  int Quantity() const { return quantity; }
  // Reads the inherited status, which starts as the server's but is a public field that can change
  // later. The next getter reads the server's own value, where 0 is the number of `ForSale`.
  bool IsDisplayable() const { return status == Pursely::ProductStatus::ForSale; }
  bool IsDisplayTerm() const { return m_vo->status == 0; }

  /// Whether the store knows it.
  bool IsValid() const { return !price.empty(); }
  const std::string& Price() const { return price; }
  // The store's price as a number, or 0 if it cannot be parsed.
  double PriceValue() const;
  const std::string& Currency() const { return currency; }
  const std::string& FormattedPrice() const { return formattedPrice; }

  // The server's price text, title and description, which exist even for a product that the store
  // does not know.
  const std::string& PriceForSale() const { return m_vo->price; }
  const std::string& Title() const { return m_vo->shop_title; }
  const std::string& Description() const { return m_vo->shop_description; }
  const std::string& ShopMasterCode() const { return m_vo->code; }
  int Priority() const { return m_vo->priority; }
  int AdditionalQuantity() const { return m_vo->additional_quantity; }
  int TotalCount() const { return m_vo->total_count; }
  int BoughtCount() const { return m_vo->bought_count; }
  bool ForSale() const { return m_vo->for_sale; }
  // A total of 0 means no limit: 0 bought of 0 is not over, 2 of 3 is not, 3 of 3 is.
  bool IsPurchaseOver() const { return TotalCount() >= 1 && BoughtCount() >= TotalCount(); }
  bool HasPeriod() const { return m_vo->is_period > 0; }
  std::string PurchaseTimeLimit() const;
  bool IsMonthly() const { return m_vo->is_monthly > 0; }
  bool HasBonus() const { return m_hasBonus; }
  bool HasSale() const { return m_hasSale; }

  /// Of the same product without its discount.
  const std::string& OriginalPriceID() const { return m_vo->original_product_id; }
  const std::string& OriginalPrice() const { return m_originalPrice; }
  // Empty until a caller has looked up the product named by `OriginalPriceID()` and set its price
  // here.
  void SetOriginalPrice(std::string text) { m_originalPrice = std::move(text); }

 private:
  Shared<ShopProductVO> m_vo;
  // Both flags come from the list, so they hold for the product only as part of that list.
  bool m_hasSale;
  bool m_hasBonus;
  std::string m_originalPrice;
};

/// The state of the player's monthly pass.
class ShopProductsMonthlyDTO {
 public:
  // The value object must not be null, as the getters read through it directly.
  explicit ShopProductsMonthlyDTO(Shared<ShopProductsMonthlyVO> vo) : m_vo(std::move(vo)) {}

  bool isFanClub() const { return m_vo->fanclub > 0; }
  int Price() const { return m_vo->price; }
  std::optional<DateTime> RegisterdTime() const { return TimeOf(m_vo->registerd_at); }
  std::optional<DateTime> ExpiredTime() const { return TimeOf(m_vo->expired_at); }
  std::optional<DateTime> LastTime() const { return TimeOf(m_vo->last_updated_at); }

 private:
  static std::optional<DateTime> TimeOf(int64_t unixSeconds);

  Shared<ShopProductsMonthlyVO> m_vo;
};

}  // namespace tunora
