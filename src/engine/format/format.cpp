/*
 * Fills numbered placeholders in a text. FormatList copies plain characters and passes what stands
 * between braces to FillPlaceholder, which picks the argument, has FormatValue turn it into text
 * according to the type it holds, and pads the result. A placeholder that cannot be filled comes
 * back as nullopt, and FormatList turns that into an exception quoting the whole format.
 */
#include "engine/format/format.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/format/number_format.h"
#include "engine/format/parse.h"
#include "engine/format/unicode.h"

namespace engine {
namespace {

constexpr int MAX_WIDTH = 1000;

struct ValueFormatter {
  std::string operator()(std::string_view text) const { return std::string(text); }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const DateTime& time) const {
    return pattern.empty() ? time.ToString() : time.ToString(pattern);
  }
  // Takes the integer, float and double alternatives; texts and dates match the exact overloads
  // above.
  std::string operator()(auto number) const { return FormatNumber(number, pattern); }

  std::string_view pattern;
};

// Cuts `text` at the first separator and returns what followed it.
std::string_view CutAt(std::string_view& text, char separator) {
  const size_t position = text.find(separator);
  if (position == std::string_view::npos) return {};
  const std::string_view rest = text.substr(position + 1);
  text = text.substr(0, position);
  return rest;
}

std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  // The pattern is cut off first because it may hold commas itself: "0,8:#,0" gives pattern "#,0",
  // then width "8" and index "0".
  const std::string_view pattern = CutAt(placeholder, ':');
  const std::string_view widthText = CutAt(placeholder, ',');
  const std::optional<int> index = ParseInt(placeholder);
  const std::optional<int> width = widthText.empty() ? 0 : ParseInt(widthText);
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  if (!width || *width < -MAX_WIDTH || *width > MAX_WIDTH) return std::nullopt;

  std::string text = FormatValue(arguments[*index], pattern);
  if (*width == 0) return text;
  // Width is a minimum in UTF-16 units, so longer text is kept whole. With -5, "abc" gets two
  // spaces after it.
  const std::string padding(std::max(0, std::abs(*width) - Utf16Length(text)), ' ');
  return *width > 0 ? padding + text : text + padding;
}

}  // namespace

std::string FormatValue(const FormatArgument& value, std::string_view pattern) {
  return std::visit(ValueFormatter{pattern}, value.value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t i = 0; i < format.size(); ++i) {
    const char letter = format[i];
    if (letter != '{' && letter != '}') {
      text += letter;
    } else if (i + 1 < format.size() && format[i + 1] == letter) {
      // The extra step skips the second brace of the pair, so "{{" yields one.
      text += format[i++];
    } else {
      // The first closing brace ends the placeholder, so a pattern cannot contain one.
      const size_t close = format.find('}', i);
      const bool isPlaceholder = letter == '{' && close != std::string_view::npos;
      const auto filled =
          isPlaceholder ? FillPlaceholder(format.substr(i + 1, close - i - 1), arguments) : std::nullopt;
      if (!filled) throw std::invalid_argument("Cannot fill the format \"" + std::string(format) + '"');
      text += *filled;
      i = close;
    }
  }
  return text;
}

}  // namespace engine
