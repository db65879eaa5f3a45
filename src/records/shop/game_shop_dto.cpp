/*
 * Turns a shop's response into currencies and offered products, and builds the bodies that buy
 * them. The response's currencies are made first; each product then picks from them the ones it
 * can be paid with and keeps its own copies, which carry a price. Purchases take such a currency
 * and multiply its price by the quantity. Unit prices come from the product's master data, not
 * from the response.
 */
#include "records/shop/game_shop_dto.h"

#include "records/item/item_master_dto.h"
#include "records/shop/shop_product_master_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/shop_vo.h"

namespace tunora {
namespace {

using Type = GameShopCurrencyDTO::Type;

// The price of one unit, or 0 when the product does not take the currency.
int UnitPrice(const ShopProductMasterDTO& product, const GameShopCurrencyDTO& currency) {
  switch (currency.CurrencyType()) {
    case Type::PULSE_GEM: return product.BuyPulseGemPrice();
    case Type::SOLBRITE_COIN: return product.BuySolbriteCoinPrice();
    case Type::GOLD: return product.BuyGoldPrice();
    case Type::PAID_PULSE_GEM: return product.BuyPaidPulseGemPrice();
    case Type::GAME_SHOP_ITEM:
      // All shop items share one type, so the item's code has to tell which of the product's item
      // prices applies.
      for (const auto& [code, price] : product.BuyItemMasterCodes()) {
        if (code == currency.ItemMaster()->Code()) return price;
      }
      return 0;
    default: return 0;
  }
}

// The payment names the item by code whatever the currency's type, so the currency must have its
// item master. Its quantity is the total, not the price of one.
Shared<GameShopBuyVO> PurchaseOf(const ShopProductMasterDTO& product, int quantity,
                                 const GameShopCurrencyDTO& currency) {
  const GameShopCurrencyVO payment{.item_master_code = currency.ItemMaster()->Code(),
                                   .type = static_cast<int>(currency.CurrencyType()),
                                   .quantity = GameShopBuyDTO::GetTotalMoney(product, quantity, currency)};
  return MakeShared<GameShopBuyVO>(GameShopBuyVO{product.Code(), quantity, MakeShared<GameShopCurrencyVO>(payment)});
}

}  // namespace

// The price stays 0 here, because a currency of the shop belongs to no product yet.
GameShopCurrencyDTO::GameShopCurrencyDTO(const Shared<GameShopCurrencyVO>& vo, IMasterFinder& finder)
    : m_itemMaster(finder.FindMaster<ItemMasterDTO>(vo->item_master_code)),
      m_quantity(vo->quantity),
      m_type(static_cast<Type>(vo->type)) {}

// Copies the shop's currency and adds the product's unit price, leaving the original untouched for
// other products.
GameShopCurrencyDTO::GameShopCurrencyDTO(const GameShopCurrencyDTO& currency, const ShopProductMasterDTO& product)
    : GameShopCurrencyDTO(currency) {
  m_price = UnitPrice(product, currency);
}

std::string GameShopCurrencyDTO::Name() const {
  switch (m_type) {
    case Type::PULSE_GEM: return UserDTO::PulseGemName();
    case Type::SOLBRITE_COIN: return UserDTO::SolbriteCoinName();
    case Type::GOLD: return UserDTO::GoldName();
    case Type::PAID_PULSE_GEM: return UserDTO::PaidPulseGemName();
    case Type::GAME_SHOP_ITEM: return m_itemMaster->Name();
    default: return "";
  }
}

// A shop item gives 0 here; what the player holds of it is in `Quantity()`.
int GameShopCurrencyDTO::GetNowMoney(const UserDTO& user) const {
  switch (m_type) {
    case Type::PULSE_GEM: return user.PulseGemNum();
    case Type::SOLBRITE_COIN: return user.SolbriteCoin();
    case Type::GOLD: return user.Gold();
    case Type::PAID_PULSE_GEM: return user.PaidPulseGem();
    default: return 0;
  }
}

bool GameShopCurrencyDTO::IsSameCurrency(const GameShopCurrencyDTO& other) const {
  const auto codeOf = [](const GameShopCurrencyDTO& currency) {
    // A currency without an item counts as code "", so two such currencies are the same when their
    // types are.
    return currency.ItemMaster() ? currency.ItemMaster()->Code() : "";
  };
  return m_type == other.m_type && codeOf(*this) == codeOf(other);
}

GameShopListDTO::GameShopListDTO(Shared<GameShopListVO> vo, const std::vector<Shared<GameShopCurrencyDTO>>& currencies,
                                 IMasterFinder& finder)
    : m_vo(std::move(vo)),
      m_shopProductMaster(finder.FindMaster<ShopProductMasterDTO>(m_vo->shop_product_master_code)) {
  // Without its master the product has no prices, and both currencies stay empty.
  if (!m_shopProductMaster) return;
  // The first match fills the first slot and each later one overwrites the second. A product sold
  // for coins, gold and free gems therefore offers coins and free gems.
  const auto offerFirst = [&](const auto& matches) {
    const auto currency = std::ranges::find_if(currencies, matches);
    if (currency == currencies.end()) return;
    (m_currency1 ? m_currency2 : m_currency1) = MakeShared<GameShopCurrencyDTO>(**currency, *m_shopProductMaster);
  };
  // The order of this list, not that of the response, decides which price comes first. Item prices
  // follow below and so take the second slot when one of these has matched.
  for (const Type type : {Type::SOLBRITE_COIN, Type::GOLD, Type::PULSE_GEM, Type::PAID_PULSE_GEM}) {
    offerFirst([&](const auto& currency) {
      return currency->CurrencyType() == type && UnitPrice(*m_shopProductMaster, *currency) > 0;
    });
  }
  for (const auto& price : m_shopProductMaster->BuyItemMasterCodes()) {
    offerFirst([&](const auto& currency) {
      return currency->ItemMaster() && currency->ItemMaster()->Code() == price.itemMasterCode;
    });
  }
}

// With a limit of 5 and 2 bought, 3 are left. The product's master must have been found.
int GameShopListDTO::LestQuantity() const { return m_shopProductMaster->Limit_Quantity() - LimitQuantity(); }

GameShopDTO::GameShopDTO(Shared<GameShopVO> vo, IMasterFinder& finder) : m_vo(std::move(vo)) {
  // The currencies must be complete before the loop below, which searches them for each product.
  for (const auto& currency : m_vo->currencies)
    m_currencyData.push_back(MakeShared<GameShopCurrencyDTO>(currency, finder));
  for (const auto& entry : m_vo->list)
    m_shopListData.push_back(MakeShared<GameShopListDTO>(entry, m_currencyData, finder));
}

// Gives the first of the type, or null when the shop lists none. Several shop items can share a
// type, so for these it need not be the one wanted.
Shared<GameShopCurrencyDTO> GameShopDTO::GetCurrencyDTO(Type type) const {
  const auto found =
      std::ranges::find(m_currencyData, type, [](const auto& currency) { return currency->CurrencyType(); });
  return found == m_currencyData.end() ? nullptr : *found;
}

namespace GameShopBuyDTO {

int GetTotalMoney(const ShopProductMasterDTO& product, int quantity, const GameShopCurrencyDTO& currency) {
  // A shop item's price is taken from the currency, which must therefore be one made for the
  // product; one straight from the shop's list has price 0. The other types are looked up on the
  // product, so either kind will do.
  const int price = currency.CurrencyType() == Type::GAME_SHOP_ITEM ? currency.Price() : UnitPrice(product, currency);
  return static_cast<int>(int64_t{quantity} * price);
}

GameShopBuysVO BuyItemshop(const ShopProductMasterDTO& product, int quantity, const GameShopCurrencyDTO& currency) {
  GameShopBuysVO body;
  body.purchases.push_back(PurchaseOf(product, quantity, currency));
  return body;
}

GameShopBuysVO BuyItemPackshop(const ShopProductMasterDTO& product, int quantity, const GameShopCurrencyDTO& currency) {
  return BuyItemshop(product, quantity, currency);
}

// Music is bought one at a time, hence the fixed quantity.
GameShopBuysVO Buymusicshop(const ShopProductMasterDTO& product, const GameShopCurrencyDTO& currency) {
  return BuyItemshop(product, 1, currency);
}

GameShopBuysVO BuyCostumeShop(const std::vector<Shared<ShopProductMasterDTO>>& products,
                              const GameShopCurrencyDTO& currency) {
  GameShopBuysVO body;
  // Each costume is a purchase with its own payment: two at 100 and 150 gold give payments of 100
  // and 150, not one of 250.
  for (const auto& product : products) body.purchases.push_back(PurchaseOf(*product, 1, currency));
  return body;
}

}  // namespace GameShopBuyDTO

}  // namespace tunora
