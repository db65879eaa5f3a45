#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string ToText(ByteView bytes) { return std::string(AsText(bytes)); }

// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);
// Throws std::invalid_argument unless the text is whole pairs of hexadecimal digits.
Bytes FromHex(std::string_view hex);

}  // namespace engine
