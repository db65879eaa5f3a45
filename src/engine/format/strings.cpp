/*
 * Basic operations on UTF-8 text. The splitting functions share SplitWhere, and ReplaceAll is a
 * Split followed by a Join, so a change to how parts are cut reaches SplitLines too.
 */
#include "engine/format/strings.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string shifted(text);
  for (char& letter : shifted) {
    // Bytes of multi-byte UTF-8 characters lie outside both ASCII letter ranges and pass
    // unchanged.
    if (letter >= fromA && letter <= fromA + ('z' - 'a')) letter = static_cast<char>(letter - fromA + toA);
  }
  return shifted;
}

std::vector<std::string> SplitWhere(std::string_view text, size_t separatorSize, auto findSeparator) {
  std::vector<std::string> parts;
  // Each search sees just the text after the previous separator; what remains at the end, even if
  // empty, becomes the last part.
  for (size_t end = findSeparator(text); end != std::string_view::npos; end = findSeparator(text)) {
    parts.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separatorSize);
  }
  parts.emplace_back(text);
  return parts;
}

}  // namespace

std::string Trim(std::string_view text) {
  // These start crossed, so text of white space alone leaves begin >= end and gives "".
  size_t begin = text.size();
  size_t end = 0;
  for (size_t next = 0; next < text.size();) {
    const size_t start = next;
    UChar32 letter = 0;
    U8_NEXT_OR_FFFD(text.data(), next, text.size(), letter);  // NOLINT(bugprone-inc-dec-in-conditions): ICU's
    if (u_isUWhiteSpace(letter)) continue;
    begin = std::min(begin, start);
    // `next` already points past the letter, so a multi-byte letter is kept whole.
    end = next;
  }
  return begin < end ? std::string(text.substr(begin, end - begin)) : "";
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::vector<std::string> Split(std::string_view text, char separator) { return SplitAny(text, {&separator, 1}); }

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  // An empty separator would be found at 0 again and again without the text getting shorter.
  if (separator.empty()) return {std::string(text)};
  return SplitWhere(text, separator.size(), [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators) {
  return SplitWhere(text, 1, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

// "\r\n" is made one character first; otherwise it would count as two breaks with an empty line
// between.
std::vector<std::string> SplitLines(std::string_view text) { return SplitAny(ReplaceAll(text, "\r\n", "\n"), "\r\n"); }

std::string Join(std::span<const std::string> parts, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

// Inserted text is not searched again, and an empty `from` leaves the text as it is.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

}  // namespace engine
