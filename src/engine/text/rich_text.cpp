/*
 * Splits a UTF-8 string into letters, styles and byte offsets, taking out the tags it knows on the
 * way. ParseRichText walks the source once and offers each bracketed piece to OpenTags, which
 * either changes its state, so that the tag is skipped, or refuses it, so that its '<' is read as
 * a letter. Each letter then gets a snapshot of the tags open at that moment.
 */
#include "engine/text/rich_text.h"

#include <unicode/utf8.h>

#include <charconv>

namespace engine {
namespace {

// In bytes, with both brackets. It bounds the search that each '<' starts.
constexpr size_t LONGEST_TAG = 32;
constexpr int LARGEST_SIZE = 500;

constexpr std::pair<std::string_view, std::string_view> COLOR_NAMES[] = {
    {"black", "#000"},     {"blue", "#00f"},      {"brown", "#a52a2a"},  {"cyan", "#0ff"},  {"green", "#008000"},
    {"gray", "#808080"},   {"grey", "#808080"},   {"lime", "#0f0"},      {"red", "#f00"},   {"magenta", "#f0f"},
    {"orange", "#ffa500"}, {"purple", "#800080"}, {"silver", "#c0c0c0"}, {"white", "#fff"}, {"yellow", "#ff0"},
};

std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12px", "-3", an empty text and one too large for an int
  // all give nothing.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, digits] : COLOR_NAMES) {
    if (text == name) text = digits;
  }
  return Color::Parse(text);
}

// The tags that are open. Each kind nests on its own, so tags that overlap still do what they say.
class OpenTags {
 public:
  // Takes what stands between the brackets; false when that is no tag.
  bool Apply(std::string_view tag) {
    // The count is at least 1 after the increment, so this also says that the tag was taken.
    if (tag == "b") return ++m_bold;
    if (tag == "i") return ++m_italic;
    if (tag == "/b") return Close(m_bold);
    if (tag == "/i") return Close(m_italic);
    if (tag == "/size") return Close(m_sizes);
    if (tag == "/color") return Close(m_colors);
    if (tag.starts_with("size=")) return Open(m_sizes, ParseNumber(Value(tag)));
    if (tag.starts_with("color=")) return Open(m_colors, ParseColor(Value(tag)));
    return false;
  }

  LetterStyle Style() const {
    LetterStyle style{.bold = m_bold > 0, .italic = m_italic > 0};
    // The innermost size wins. A size of 0 becomes 1, and 900 becomes 500.
    if (!m_sizes.empty()) style.size = std::clamp(m_sizes.back(), 1, LARGEST_SIZE);
    if (!m_colors.empty()) style.color = m_colors.back();
    return style;
  }

 private:
  static std::string_view Value(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    // The length check keeps a lone quote from counting as both ends.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
  }

  template <class T>
  static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  static bool Close(int& depth) {
    if (depth == 0) return false;
    --depth;
    return true;
  }

  int m_bold = 0;
  int m_italic = 0;
  std::vector<int> m_sizes;
  std::vector<Color> m_colors;
};

}  // namespace

StyledText ParseRichText(std::string_view source, bool tags) {
  StyledText text;
  OpenTags open;
  const int length = static_cast<int>(source.size());
  for (int at = 0; at < length;) {
    if (tags && source[at] == '<') {
      // Counted from the '<': in "<b>x" it is 2, the tag is the 1 byte between, and `at` moves on
      // by 3.
      const size_t end = source.substr(at, LONGEST_TAG).find('>');
      if (end != std::string_view::npos && open.Apply(source.substr(at + 1, end - 1))) {
        at += static_cast<int>(end) + 1;
        continue;
      }
    }
    // Stored before the macro below moves `at` past the letter. Ill-formed bytes become U+FFFD and
    // are passed too, so the loop ends.
    text.offsets.push_back(at);
    text.styles.push_back(open.Style());
    UChar32 letter = 0;
    // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): ICU's
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(source.data()), at, length, letter);
    text.letters.push_back(static_cast<char32_t>(letter));
  }
  return text;
}

}  // namespace engine
