/*
 * Converts, measures, cuts and compares UTF-8 text with ICU. Lengths and substrings go through
 * DecodeUtf8, so invalid bytes count as one-unit replacement characters there, while Graphemes
 * cuts the original bytes. ICU failures become exceptions through Check.
 */
#include "engine/format/unicode.h"

#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/utext.h>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

void Check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string("Unicode error: ") + u_errorName(status));
}

icu::StringPiece Piece(std::string_view text) { return {text.data(), static_cast<int32_t>(text.size())}; }

const icu::Collator& JapaneseCollator() {
  // Built on first use and then shared; initialising a local static is thread-safe, and a throw
  // leaves it to be tried again next time.
  static const std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> created(icu::Collator::createInstance(icu::Locale::getJapanese(), status));
    Check(status);
    return created;
  }();
  return *collator;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  for (size_t next = 0; next < text.size();) {
    UChar32 letter = 0;
    U8_NEXT_OR_FFFD(text.data(), next, text.size(), letter);  // NOLINT(bugprone-inc-dec-in-conditions): ICU's
    codePoints += static_cast<char32_t>(letter);
  }
  return codePoints;
}

std::string EncodeUtf8(char32_t codePoint) {
  // Must come first: U8_APPEND_UNSAFE does not check the code point.
  if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) codePoint = REPLACEMENT_CHARACTER;
  char bytes[U8_MAX_LENGTH];
  size_t size = 0;
  U8_APPEND_UNSAFE(bytes, size, codePoint);
  return {bytes, size};
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) text += EncodeUtf8(codePoint);
  return text;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (const char32_t codePoint : DecodeUtf8(text)) length += U16_LENGTH(codePoint);
  return length;
}

std::string Utf16Substring(std::string_view text, int start, int count) {
  std::string part;
  int64_t position = 0;
  for (const char32_t codePoint : DecodeUtf8(text)) {
    // Taken before `position` moves on, so a letter that begins ahead of `start` is left out. With
    // "a", an emoji and "b", start 0 and count 2 give "a": the emoji would end at 3.
    const bool hasStarted = position >= start;
    position += U16_LENGTH(codePoint);
    if (position - start > count) break;
    if (hasStarted) part += EncodeUtf8(codePoint);
  }
  return part;
}

std::vector<std::string> Graphemes(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): its length goes with it
  const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
  const std::unique_ptr<icu::BreakIterator> breaks(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  // One check covers both calls above, since ICU functions do nothing once the status holds a
  // failure.
  Check(status);
  breaks->setText(source.getAlias(), status);
  Check(status);

  std::vector<std::string> graphemes;
  // Over a UTF-8 UText the boundaries are byte offsets, so they can cut `text` directly. Empty
  // text has no second boundary and gives no graphemes.
  int begin = breaks->first();
  for (int end = breaks->next(); end != icu::BreakIterator::DONE; end = breaks->next()) {
    graphemes.emplace_back(text.substr(begin, end - begin));
    begin = end;
  }
  return graphemes;
}

int CompareText(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  const int order = JapaneseCollator().compareUTF8(Piece(a), Piece(b), status);
  Check(status);
  return order;
}

}  // namespace engine
