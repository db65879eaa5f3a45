#include "local_server/core/refusal.h"

#include <unicode/utf8.h>

namespace tunora::local {
namespace {

/// Of a quoted code or text, far more than any code of the tables has.
constexpr size_t MOST_QUOTED_BYTES = 64;
/// Of a path or a refusal in a line of the log.
constexpr size_t MOST_LOGGED_BYTES = 1024;

/// The C0 controls, delete, and the C1 controls, which a terminal may take for the start of an escape sequence.
bool IsControl(UChar32 letter) { return letter < 0x20 || (letter >= 0x7F && letter <= 0x9F); }

void AppendEscaped(std::string& printable, UChar32 letter) {
  switch (letter) {
    case '\n': printable += "\\n"; break;
    case '\r': printable += "\\r"; break;
    case '\t': printable += "\\t"; break;
    default: printable += fmt::format("\\u{:04x}", letter);
  }
}

/// The text with its control characters escaped, cut after `mostBytes` with an ellipsis, and never within a letter.
std::string Printable(std::string_view text, size_t mostBytes) {
  std::string printable;
  for (size_t next = 0; next < text.size();) {
    const size_t start = next;
    UChar32 letter = 0;
    U8_NEXT(text.data(), next, text.size(), letter);  // NOLINT(bugprone-inc-dec-in-conditions): ICU's
    if (next > mostBytes) return printable + "…";
    if (letter < 0) {
      // A byte that is no UTF-8, as it stands in the text.
      for (size_t at = start; at < next; ++at) printable += fmt::format("\\x{:02x}", static_cast<uint8_t>(text[at]));
    } else if (IsControl(letter)) {
      AppendEscaped(printable, letter);
    } else {
      printable.append(text.substr(start, next - start));
    }
  }
  return printable;
}

}  // namespace

std::string Quoted(std::string_view sent) { return fmt::format("\"{}\"", Printable(sent, MOST_QUOTED_BYTES)); }

std::string Logged(std::string_view text) { return Printable(text, MOST_LOGGED_BYTES); }

}  // namespace tunora::local
