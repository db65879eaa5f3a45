#pragma once

#include <string_view>
#include <vector>

#include "records/shop/game_shop_dto.h"

namespace tunora {

class ShopCategoryMasterDTO;

/// One costume set as the character page takes it: its entries, the currency chosen to pay with, and the price of one
/// costume in that currency.
class ProductInfo {
 public:
  ProductInfo(Shared<ShopCategoryMasterDTO> dto, std::vector<Shared<GameShopListDTO>> list,
              Shared<GameShopCurrencyDTO> currency);

  const Shared<ShopCategoryMasterDTO>& CategoryMaster() const { return m_CategoryMaster; }
  void SetCategoryMaster(Shared<ShopCategoryMasterDTO> category) { m_CategoryMaster = std::move(category); }
  /// The first entry carries the prices.
  const std::vector<Shared<GameShopListDTO>>& ShopList() const { return m_ShopList; }
  void SetShopList(std::vector<Shared<GameShopListDTO>> list) { m_ShopList = std::move(list); }
  /// None for a set that is sold out.
  const Shared<GameShopCurrencyDTO>& Currency() const { return m_Currency; }
  void SetCurrency(Shared<GameShopCurrencyDTO> currency) { m_Currency = std::move(currency); }
  int Price() const { return m_Price; }
  void SetPrice(int price) { m_Price = price; }
  GameShopCurrencyDTO::Type BuyType() const { return m_BuyType; }
  void SetBuyType(GameShopCurrencyDTO::Type type) { m_BuyType = type; }

  /// The first entry's price in the chosen currency; 0 when it is not sold for that one.
  int GetPrice() const;
  /// By the enumerator's name; NONE for any name but those of the gems, the coins and the gold.
  static GameShopCurrencyDTO::Type GetBuyType(std::string_view name);

 private:
  Shared<ShopCategoryMasterDTO> m_CategoryMaster;
  std::vector<Shared<GameShopListDTO>> m_ShopList;
  Shared<GameShopCurrencyDTO> m_Currency;
  int m_Price = 0;
  GameShopCurrencyDTO::Type m_BuyType = GameShopCurrencyDTO::Type::NONE;
};

}  // namespace tunora
