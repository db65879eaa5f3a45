/*
 * Turns bytes into hexadecimal text and back, with the high digit first: 0x0a becomes "0a".
 */
#include "engine/format/bytes.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

std::string ToHex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

Bytes FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) throw std::invalid_argument("Hexadecimal text has an odd length");
  Bytes bytes(hex.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = hex.data() + 2 * i;
    // from_chars stops at the first character that is no digit, so "1g" ends one short of the pair
    // and is refused.
    if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) {
      throw std::invalid_argument("Text is not hexadecimal");
    }
  }
  return bytes;
}

}  // namespace engine
