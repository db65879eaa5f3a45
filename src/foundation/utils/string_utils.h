#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tunora::StringUtils {

/// Digits and lower-case letters. Not for secrets, which come from SecureRandomBytes.
std::string GeneratePassword(int length);
/// Pieces of `count` characters, the last one shorter. Throws std::invalid_argument when `count` is below 1.
std::vector<std::string> SubstringAtCount(std::string_view text, int count);
bool IsNullOrWhiteSpace(std::string_view value);

}  // namespace tunora::StringUtils
