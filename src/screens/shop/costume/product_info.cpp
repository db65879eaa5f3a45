#include "screens/shop/costume/product_info.h"

namespace tunora {

using Type = GameShopCurrencyDTO::Type;

ProductInfo::ProductInfo(Shared<ShopCategoryMasterDTO> dto, std::vector<Shared<GameShopListDTO>> list,
                         Shared<GameShopCurrencyDTO> currency)
    : m_CategoryMaster(std::move(dto)), m_ShopList(std::move(list)), m_Currency(std::move(currency)) {
  m_Price = GetPrice();
  m_BuyType = m_Currency ? m_Currency->CurrencyType() : Type::NONE;
}

int ProductInfo::GetPrice() const {
  // A set with no entries has nothing to price.
  if (!m_Currency || m_ShopList.empty()) return 0;
  const GameShopListDTO& first = *m_ShopList.front();
  if (first.Currency1() && m_Currency->CurrencyType() == first.Currency1()->CurrencyType()) {
    return first.Currency1()->Price();
  }
  return first.Currency2() ? first.Currency2()->Price() : 0;
}

Type ProductInfo::GetBuyType(std::string_view name) {
  if (name == "PULSE_GEM") return Type::PULSE_GEM;
  if (name == "SOLBRITE_COIN") return Type::SOLBRITE_COIN;
  if (name == "GOLD") return Type::GOLD;
  return Type::NONE;
}

}  // namespace tunora
