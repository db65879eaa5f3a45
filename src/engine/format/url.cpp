/*
 * Escapes and unescapes form values byte by byte, and recognises web addresses by their scheme and
 * the absence of blanks.
 */
#include "engine/format/url.h"

#include <algorithm>
#include <cctype>

#include "engine/format/bytes.h"
#include "engine/format/strings.h"

namespace engine {
namespace {

constexpr std::string_view RESERVED = "&;:<>=?'/\\!#%+$,{}|^[]@\"`";

// Taking uint8_t matters: as a signed char, bytes from 0x80 up would be negative and pass for
// control characters.
bool IsControlOrSpace(uint8_t byte) { return byte <= ' ' || byte == 0x7F; }
bool IsHexDigit(unsigned char letter) { return std::isxdigit(letter) != 0; }

}  // namespace

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  EscapeUrlInto(text, escaped);
  return escaped;
}

void EscapeUrlInto(std::string_view text, std::string& escaped) {
  escaped.reserve(escaped.size() + text.size());
  for (const uint8_t byte : AsBytes(text)) {
    // Tested ahead of the escapes; a real plus is in RESERVED and becomes "%2b", so the two stay
    // distinct.
    if (byte == ' ') {
      escaped += '+';
    } else if (byte < ' ' || byte > '~' || RESERVED.find(static_cast<char>(byte)) != std::string_view::npos) {
      escaped += '%' + ToHex({&byte, 1});
    } else {
      escaped += static_cast<char>(byte);
    }
  }
}

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // A "%" without two hex digits behind it stays as it is, so "100%" comes back unchanged.
    if (text[i] == '%' && i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2])) {
      plain += AsText(FromHex(text.substr(i + 1, 2)));
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

bool IsWebAddress(std::string_view url) {
  const std::string lower = ToLower(url);
  return (lower.starts_with("http://") || lower.starts_with("https://")) && std::ranges::none_of(url, IsControlOrSpace);
}

}  // namespace engine
