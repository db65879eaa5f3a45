#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The whole text as a number, the same in every locale; white space around it and a leading "+" are allowed.
// Nothing when it is anything else, or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace engine
