/*
 * Masks the values that a message gives to secret names. RedactSecrets walks from name to name,
 * IsSecretName judges each, and ValueAfter finds where its value begins and ends. The search runs
 * on a lower-case copy while the output is cut from the original, so both must have the same
 * length and positions.
 */
#include "foundation/logging/redaction.h"

#include "engine/format/strings.h"

namespace tunora {
namespace {

constexpr std::string_view MASK = "***";
constexpr std::string_view NAME_LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789_-";
constexpr std::string_view QUOTES = "\"'";
constexpr std::string_view AUTHORIZATION = "authorization";
constexpr std::array<std::string_view, 7> SECRET_ENDINGS = {"token", "password", "secret",    "key",
                                                            "_iv",   "mac",      "identifier"};

bool IsSecretName(std::string_view name) {
  // "iv" must match whole, while the endings also catch longer names: "access_token" matches
  // "token", but "tokens" does not.
  return name == AUTHORIZATION || name == "iv" ||
         std::ranges::any_of(SECRET_ENDINGS, [&](std::string_view ending) { return name.ends_with(ending); });
}

size_t SkipAny(std::string_view text, size_t from, std::string_view letters) {
  return std::min(text.find_first_not_of(letters, from), text.size());
}

size_t ClosingQuote(std::string_view text, size_t opening) {
  // A backslash skips the character after it, so an escaped quote does not end the value. That
  // step can pass the end of the text, hence the min below.
  size_t end = opening + 1;
  while (end < text.size() && text[end] != text[opening]) end += text[end] == '\\' ? 2 : 1;
  return std::min(end, text.size());
}

struct Span {
  size_t begin;
  size_t end;
};

/// The value that is given to the name which ends at `nameEnd`, if one is.
std::optional<Span> ValueAfter(std::string_view text, std::string_view name, size_t nameEnd) {
  // Steps over the name's own closing quote and then spaces, so that "token" : "abc" reaches its
  // colon.
  const size_t sign = SkipAny(text, SkipAny(text, nameEnd, QUOTES), " ");
  if (sign == text.size() || (text[sign] != ':' && text[sign] != '=')) return std::nullopt;
  const size_t begin = SkipAny(text, sign + 1, " ");
  if (begin == text.size()) return std::nullopt;
  // The span leaves out the quotes, which therefore stay around the mask.
  if (QUOTES.find(text[begin]) != std::string_view::npos) return Span{begin + 1, ClosingQuote(text, begin)};
  // An authorization value such as "Bearer abc" contains a space, so it runs to the end of the
  // line.
  const std::string_view terminators = name == AUTHORIZATION ? "\r\n" : " \t\r\n&,;}";
  return Span{begin, std::min(text.find_first_of(terminators, begin), text.size())};
}

}  // namespace

std::string RedactSecrets(std::string_view message) {
  const std::string lower = engine::ToLower(message);
  std::string redacted;
  size_t copied = 0;
  for (size_t at = lower.find_first_of(NAME_LETTERS); at != std::string::npos;) {
    size_t next = SkipAny(lower, at, NAME_LETTERS);
    const std::string_view name = std::string_view(lower).substr(at, next - at);
    if (const auto value = IsSecretName(name) ? ValueAfter(lower, name, next) : std::nullopt) {
      redacted.append(message.substr(copied, value->begin - copied)).append(MASK);
      // Scanning resumes behind the value, so nothing inside it is taken for a name.
      copied = next = value->end;
    }
    at = lower.find_first_of(NAME_LETTERS, next);
  }
  return redacted.append(message.substr(copied));
}

}  // namespace tunora
