/*
 * Reads numbers and truth values strictly: the text is trimmed, and then all of it must match or
 * the result is empty.
 */
#include "engine/format/parse.h"

#include <charconv>
#include <cmath>

#include "engine/format/strings.h"

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  // std::from_chars refuses a leading "+", so it is skipped here. "+-5" keeps its plus and fails,
  // instead of reading as -5.
  const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
  const char* end = trimmed.data() + trimmed.size();
  Number number{};
  const auto [stop, error] = std::from_chars(trimmed.data() + (hasPlus ? 1 : 0), end, number);
  // `stop != end` refuses "12px"; the isfinite test refuses "inf" and "nan", which from_chars
  // accepts for floating-point types.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace engine
