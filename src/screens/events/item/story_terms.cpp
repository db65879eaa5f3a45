/*
 * Cuts a code behind its fixed-length prefix and steps the number there down by one; a code
 * without such a number yields nothing.
 */
#include "screens/events/item/story_terms.h"

#include <fmt/format.h>

#include <algorithm>

namespace tunora {
namespace {

constexpr size_t STORY_PREFIX = 14;
/// More digits than an int holds are no episode.
constexpr size_t MAX_DIGITS = 9;

}  // namespace

std::optional<std::string> PreviousStoryCode(const std::string& code) {
  if (code.size() <= STORY_PREFIX) return std::nullopt;
  const std::string digits = code.substr(STORY_PREFIX);
  if (digits.size() > MAX_DIGITS || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int number = std::stoi(digits) - 1;
  if (number < 0) return std::nullopt;
  // Behind the prefix 0012 becomes 0011, and 10000 becomes 9999, padded to four digits.
  return fmt::format("{}{:04}", code.substr(0, STORY_PREFIX), number);
}

}  // namespace tunora
