/*
 * Packs one table of seen marks into Base64 text and unpacks it again, giving an empty table when
 * decoding throws an exception.
 */
#include "proxies/shop/game_shop_save_table.h"

#include "foundation/codecs/base64.h"

namespace tunora::GameShopSaveTable {

std::string Write(const std::map<std::string, int>& table) { return Base64::Encode(ToJsonText(table)); }

std::map<std::string, int> Read(std::string_view text) {
  try {
    return FromJsonText<std::map<std::string, int>>(ToText(Base64::Decode(text)));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace tunora::GameShopSaveTable
