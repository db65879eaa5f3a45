#pragma once

#include <string>

namespace tunora {

namespace Pursely {

enum class ProductStatus { ForSale, OverLimit, NotForSale };

/// A product that the game server lists and the store prices.
struct PurselyProduct {
  virtual ~PurselyProduct() = default;

  std::string productId;
  /// The premium currency that it gives.
  int quantity = 0;
  ProductStatus status = ProductStatus::ForSale;

  // From the store; empty for a product that it does not know.
  std::string title;
  std::string description;
  std::string price;
  std::string currency;
  std::string formattedPrice;
  std::string type;
};

}  // namespace Pursely

}  // namespace tunora
