#pragma once

#include "server/master/master_finder.h"
#include "server/vo/shop_vo.h"

namespace tunora {

struct UserParamVO;
class ItemMasterDTO;
class ShopProductMasterDTO;
class UserDTO;

/// A currency of a shop and how much of it the player holds; or, made for a product, one of that product's prices.
class GameShopCurrencyDTO {
 public:
  enum class Type { NONE, PULSE_GEM, SOLBRITE_COIN, GOLD, PAID_PULSE_GEM, GAME_SHOP_ITEM };

  GameShopCurrencyDTO(const Shared<GameShopCurrencyVO>& vo, IMasterFinder& finder);
  GameShopCurrencyDTO(const GameShopCurrencyDTO& currency, const ShopProductMasterDTO& product);

  const Shared<ItemMasterDTO>& ItemMaster() const { return m_itemMaster; }
  int Quantity() const { return m_quantity; }
  Type CurrencyType() const { return m_type; }
  std::string Name() const;
  int Price() const { return m_price; }
  /// By the user's record, which knows nothing of shop items.
  int GetNowMoney(const UserDTO& user) const;
  /// Of the same type and item: free and paid gems are both the gem item, and two shop items are of one type.
  bool IsSameCurrency(const GameShopCurrencyDTO& other) const;

 private:
  Shared<ItemMasterDTO> m_itemMaster;
  int m_quantity;
  Type m_type;
  int m_price = 0;
};

/// A product as a shop offers it.
class GameShopListDTO {
 public:
  GameShopListDTO(Shared<GameShopListVO> vo, const std::vector<Shared<GameShopCurrencyDTO>>& currencies,
                  IMasterFinder& finder);

  const Shared<ShopProductMasterDTO>& ShopProductMaster() const { return m_shopProductMaster; }
  int TotalQuantity() const { return m_vo->total_quantity; }
  int ItemQuantity() const { return m_vo->item_quantity; }
  bool Received() const { return m_vo->received; }
  /// How many have been bought in this period, and how many more may be.
  int LimitQuantity() const { return m_vo->limit_quantity; }
  int LestQuantity() const;
  /// Its first and its last price. One in a currency that the shop does not list is not offered.
  const Shared<GameShopCurrencyDTO>& Currency1() const { return m_currency1; }
  const Shared<GameShopCurrencyDTO>& Currency2() const { return m_currency2; }

 private:
  Shared<GameShopListVO> m_vo;
  Shared<ShopProductMasterDTO> m_shopProductMaster;
  Shared<GameShopCurrencyDTO> m_currency1;
  Shared<GameShopCurrencyDTO> m_currency2;
};

class GameShopDTO {
 public:
  GameShopDTO(Shared<GameShopVO> vo, IMasterFinder& finder);

  const std::vector<Shared<GameShopCurrencyDTO>>& CurrencyData() const { return m_currencyData; }
  const std::vector<Shared<GameShopListDTO>>& ShopListData() const { return m_shopListData; }
  const Shared<UserParamVO>& UserPram() const { return m_vo->user; }
  Shared<GameShopCurrencyDTO> GetCurrencyDTO(GameShopCurrencyDTO::Type type) const;

 private:
  Shared<GameShopVO> m_vo;
  std::vector<Shared<GameShopCurrencyDTO>> m_currencyData;
  std::vector<Shared<GameShopListDTO>> m_shopListData;
};

/// Builds the bodies of purchases.
namespace GameShopBuyDTO {

int GetTotalMoney(const ShopProductMasterDTO& product, int quantity, const GameShopCurrencyDTO& currency);
GameShopBuysVO BuyItemshop(const ShopProductMasterDTO& product, int quantity, const GameShopCurrencyDTO& currency);
GameShopBuysVO BuyItemPackshop(const ShopProductMasterDTO& product, int quantity, const GameShopCurrencyDTO& currency);
GameShopBuysVO Buymusicshop(const ShopProductMasterDTO& product, const GameShopCurrencyDTO& currency);
GameShopBuysVO BuyCostumeShop(const std::vector<Shared<ShopProductMasterDTO>>& products,
                              const GameShopCurrencyDTO& currency);

}  // namespace GameShopBuyDTO

}  // namespace tunora
