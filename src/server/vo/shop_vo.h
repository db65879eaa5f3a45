/*
 * Describes three separate ways to buy as plain records: store products with a product_id and a
 * formatted price, an in-game shop paid in item currencies, and auto-play tickets. They share no
 * base type. In the in-game shop, list entries and purchases both carry shop_product_master_code,
 * which is what connects them.
 */
#pragma once

#include "engine/core/record.h"

// Shops, monthly products and auto-play tickets.

namespace tunora {

struct UserParamVO;

struct AutoTicketInfoVO;
struct AutoTicketProductVO;
struct GameShopBuyVO;
struct GameShopCurrencyVO;
struct GameShopListVO;
struct RestoreMonthlyProductVO;
struct ShopProductVO;

struct ShopProductsVO {
  Array<Shared<ShopProductVO>> product_list;
  int shop_sale = 0;
  int shop_bonus = 0;
  RECORD_FIELDS(product_list, shop_sale, shop_bonus)
};

struct ShopProductVO {
  std::string title;
  std::string description;
  // A product carries three identifiers: product_id, code and original_product_id.
  // RestoreMonthlyProductVO has only product_id, so that is the field by which a restored receipt
  // can be matched to a product.
  std::string product_id;
  // Text, so it has to be converted before any arithmetic. formatted_price is a separate string
  // and is not built from price and currency here.
  std::string price;
  std::string currency;
  std::string formatted_price;
  int quantity = 0;
  std::string code;
  std::string shop_title;
  std::string shop_description;
  int priority = 0;
  int additional_quantity = 0;
  int total_count = 0;
  int bought_count = 0;
  // An int, as are status and is_monthly, so it can hold more than yes or no, unlike the bool
  // for_sale.
  int is_period = 0;
  int status = 0;
  int64_t expired_at = 0;
  std::string original_product_id;
  int is_monthly = 0;
  bool for_sale = false;
  RECORD_FIELDS(title, description, product_id, price, currency, formatted_price, quantity, code, shop_title,
                shop_description, priority, additional_quantity, total_count, bought_count, is_period, status,
                expired_at, original_product_id, is_monthly, for_sale)
};

struct ShopProductsMonthlyVO {
  int fanclub = 0;
  int64_t registerd_at = 0;
  int64_t expired_at = 0;
  int64_t last_updated_at = 0;
  // An int here but a string in ShopProductVO, so the two cannot be compared without a conversion.
  int price = 0;
  RECORD_FIELDS(fanclub, registerd_at, expired_at, last_updated_at, price)
};

struct ShopConfirmVO {
  bool can_buy = false;
  RECORD_FIELDS(can_buy)
};

struct RestoreMonthlyProductsVO {
  Array<Shared<RestoreMonthlyProductVO>> receipts;
  RECORD_FIELDS(receipts)
};

struct RestoreMonthlyProductVO {
  std::string product_id;
  std::string receipt;
  RECORD_FIELDS(product_id, receipt)
};

struct GameShopVO {
  Shared<UserParamVO> user;
  Array<Shared<GameShopCurrencyVO>> currencies;
  Array<Shared<GameShopListVO>> list;
  std::string error;
  RECORD_FIELDS(user, currencies, list, error)
};

struct GameShopListVO {
  std::string shop_product_master_code;
  int total_quantity = 0;
  int limit_quantity = 0;
  int item_quantity = 0;
  bool received = false;
  RECORD_FIELDS(shop_product_master_code, total_quantity, limit_quantity, item_quantity, received)
};

struct GameShopCurrencyVO {
  std::string item_master_code;
  int type = 0;
  int quantity = 0;
  RECORD_FIELDS(item_master_code, type, quantity)
};

struct GameShopBuysVO {
  Array<Shared<GameShopBuyVO>> purchases;
  RECORD_FIELDS(purchases)
};

// Two quantities meet in this record: the one here counts the product, and the one inside currency
// belongs to the currency item. Each purchase has its own currency, so one GameShopBuysVO can mix
// several.
struct GameShopBuyVO {
  std::string shop_product_master_code;
  int quantity = 0;
  Shared<GameShopCurrencyVO> currency;
  RECORD_FIELDS(shop_product_master_code, quantity, currency)
};

struct AutoTicketListVO {
  Array<Shared<AutoTicketProductVO>> shop_items;
  Shared<AutoTicketInfoVO> ticket;
  RECORD_FIELDS(shop_items, ticket)
};

struct AutoTicketProductVO {
  std::string code;
  RECORD_FIELDS(code)
};

struct AutoTicketInfoVO {
  std::string item_master_code;
  int quantity = 0;
  RECORD_FIELDS(item_master_code, quantity)
};

// Has the same fields as AutoTicketInfoVO but is a separate type, so moving data between them
// means copying field by field.
struct AutoTicketVO {
  std::string item_master_code;
  int quantity = 0;
  RECORD_FIELDS(item_master_code, quantity)
};

struct ExchangedAutoTicketVO {
  Shared<AutoTicketVO> ticket;
  int free_pulse_gem = 0;
  int paid_pulse_gem = 0;
  int monthly_billing = 0;
  RECORD_FIELDS(ticket, free_pulse_gem, paid_pulse_gem, monthly_billing)
};

}  // namespace tunora
