#include "foundation/utils/string_utils.h"

#include <random>

#include "engine/format/strings.h"
#include "engine/format/unicode.h"

namespace tunora::StringUtils {

// Not the game's own generator: a seeded run would repeat the one-time tokens of the run before it.
std::string GeneratePassword(int length) {
  constexpr std::string_view LETTERS = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::random_device entropy;
  std::uniform_int_distribution<size_t> pick(0, LETTERS.size() - 1);
  std::string password;
  for (int i = 0; i < length; ++i) password += LETTERS[pick(entropy)];
  return password;
}

std::vector<std::string> SubstringAtCount(std::string_view text, int count) {
  if (count < 1) throw std::invalid_argument("A piece must have at least one character");
  const std::u32string letters = engine::DecodeUtf8(text);
  std::vector<std::string> pieces;
  for (size_t at = 0; at < letters.size(); at += count) pieces.push_back(engine::EncodeUtf8(letters.substr(at, count)));
  return pieces;
}

bool IsNullOrWhiteSpace(std::string_view value) { return engine::Trim(value).empty(); }

}  // namespace tunora::StringUtils
