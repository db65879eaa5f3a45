#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/shared.h"

namespace engine {
class Sprite;
}

namespace tunora {

class GameShopCurrencyDTO;
class GameShopListDTO;
class ShopCategoryMasterDTO;

/// One purchase about to be confirmed: the set, the chosen characters' entries that are not yet received, the currency
/// and the total.
class ConfirInfo {
 public:
  ConfirInfo(Shared<ShopCategoryMasterDTO> category, std::vector<Shared<GameShopListDTO>> entries,
             Shared<GameShopCurrencyDTO> currency, int price)
      : m_CategoryMaster(std::move(category)),
        m_GameShopList(std::move(entries)),
        m_Currency(std::move(currency)),
        m_Price(price) {}

  const Shared<ShopCategoryMasterDTO>& CategoryMaster() const { return m_CategoryMaster; }
  void SetCategoryMaster(Shared<ShopCategoryMasterDTO> category) { m_CategoryMaster = std::move(category); }
  const std::vector<Shared<GameShopListDTO>>& GameShopList() const { return m_GameShopList; }
  void SetGameShopList(std::vector<Shared<GameShopListDTO>> entries) { m_GameShopList = std::move(entries); }
  const Shared<GameShopCurrencyDTO>& Currency() const { return m_Currency; }
  void SetCurrency(Shared<GameShopCurrencyDTO> currency) { m_Currency = std::move(currency); }
  int Price() const { return m_Price; }
  void SetPrice(int price) { m_Price = price; }

 private:
  Shared<ShopCategoryMasterDTO> m_CategoryMaster;
  std::vector<Shared<GameShopListDTO>> m_GameShopList;
  Shared<GameShopCurrencyDTO> m_Currency;
  int m_Price = 0;
};

/// A costume set on sale and its entries, in the order of the server's list.
struct CostumeSet {
  Shared<ShopCategoryMasterDTO> category;
  std::vector<Shared<GameShopListDTO>> entries;
};
/// The sets in the order in which the server's list first names them. A set is known by its category's code.
using CostumeProductMap = std::vector<CostumeSet>;
/// The small picture of each currency item, by the item's code.
using PriceIcons = std::map<std::string, Shared<engine::Sprite>>;

}  // namespace tunora
