/*
 * Works out a costume set's price and buy type once, in the constructor. The setters replace
 * single fields and recompute nothing, so a new list or currency leaves the stored price as it
 * was.
 */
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
  // The first slot wins if both match. An entry priced 300 in gold and 50 in gems gives 50 when
  // gems are chosen.
  for (const auto& offered : {first.Currency1(), first.Currency2()}) {
    if (offered && offered->IsSameCurrency(*m_Currency)) return offered->Price();
  }
  return 0;
}

Type ProductInfo::GetBuyType(std::string_view name) {
  if (name == "PULSE_GEM") return Type::PULSE_GEM;
  if (name == "SOLBRITE_COIN") return Type::SOLBRITE_COIN;
  if (name == "GOLD") return Type::GOLD;
  return Type::NONE;
}

}  // namespace tunora
