/*
 * Turns numbers into text by a pattern: either a letter with an optional count, such as "N2", or a
 * picture of digit places and literal text. FormatNumber tries the shorthand first; "D" and the
 * fixed-decimal letters are rewritten as pictures, so they share DrawPicture with pictures written
 * out in full. There a number travels as a Decimal, which the picture scales and rounds before
 * drawing it digit by digit. Rounding has to come before drawing, because it decides whether the
 * zero section applies.
 */
#include "engine/format/number_format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/format/parse.h"

namespace engine {
namespace {

// 0.1f widened to double is about 0.10000000149; seven significant digits bring it back to 0.1.
constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
constexpr int DEFAULT_DECIMALS = 2;

// A number as decimal digits, so that 2.675 rounds as it is written and not as it is stored.
struct Decimal {
  bool isNegative = false;
  std::string digits;  // None for zero.
  // 2.675 is "2675" with point 1, 0.05 is "5" with point -1, and 1200 is "12" with point 4.
  int point = 0;       // How many digits stand before the decimal point; may lie outside `digits`.

  bool IsZero() const { return digits.empty(); }
  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
  void DropTrailingZeros() { digits.erase(digits.find_last_not_of('0') + 1); }

  // Rounds half away from zero. 9.996 to two decimals keeps "999", the dropped 6 rounds up, the
  // nines fall away, and "1" with point 2 is left: 10.
  void Round(int decimals) {
    const int kept = point + decimals;
    if (kept >= std::ssize(digits)) return;
    // A negative `kept` reads as '0', so 0.0004 at two decimals becomes zero. At 0 the first digit
    // decides, so 0.5 at no decimals becomes 1.
    const bool roundsUp = DigitAt(kept) >= '5';
    digits.resize(std::max(kept, 0));
    if (!roundsUp) return DropTrailingZeros();
    digits.erase(digits.find_last_not_of('9') + 1);
    if (!digits.empty()) {
      ++digits.back();
      return;
    }
    digits = "1";
    ++point;
  }
};

Decimal ToDecimal(int64_t number) {
  // The sign is cut from the text, since negating the lowest int64_t would overflow.
  Decimal decimal{.isNegative = number < 0, .digits = std::to_string(number).substr(number < 0 ? 1 : 0)};
  decimal.point = static_cast<int>(decimal.digits.size());
  decimal.DropTrailingZeros();
  return decimal;
}

// Needs a finite number. At 15 digits 0.05 prints as "5.00000000000000e-02"; the exponent plus one
// gives point -1.
Decimal ToDecimal(double number, int significantDigits) {
  const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
  const size_t exponent = scientific.find('e');
  Decimal decimal{.isNegative = number < 0,
                  .digits = scientific.front() + scientific.substr(2, exponent - 2),
                  .point = ParseInt(scientific.substr(exponent + 1)).value() + 1};
  decimal.DropTrailingZeros();
  return decimal;
}

// One section of a picture such as "+#,0.0#%": its digit places, and the literal text around them.
class Picture {
 public:
  explicit Picture(std::string_view section) {
    for (size_t i = 0; i < section.size(); ++i) {
      const char letter = section[i];
      if (letter == '\\') {
        AddLiteral(section.substr(++i, 1));
      } else if (letter == '\'' || letter == '"') {
        const size_t close = std::min(section.find(letter, i + 1), section.size());
        AddLiteral(section.substr(i + 1, close - i - 1));
        i = close;
      } else {
        Add(letter);
      }
    }
  }

  Decimal Rounded(Decimal number) const {
    // The scale moves the point before rounding, so decimals count within the percentage: 0.12345
    // under "0.0%" becomes 12.3.
    number.point += m_scale;
    number.Round(static_cast<int>(m_fraction.size()));
    return number;
  }

  std::string Draw(const Decimal& rounded) const { return m_prefix + DrawWhole(rounded) + DrawFraction(rounded); }

 private:
  struct Place {
    bool isRequired;
    // Literal text behind the place, drawn even when the place itself shows no digit.
    std::string following;
  };

  void Add(char letter) {
    if (letter == '0' || letter == '#') {
      (m_hasPoint ? m_fraction : m_whole).push_back({letter == '0'});
    } else if (letter == '.') {
      m_hasPoint = true;
    } else if (letter == ',') {
      m_isGrouped |= !m_whole.empty() && !m_hasPoint;
    } else {
      if (letter == '%') m_scale += 2;
      AddLiteral({&letter, 1});
    }
  }

  // Text hangs on the latest digit place, or on the prefix while there is none.
  void AddLiteral(std::string_view text) {
    std::vector<Place>& places = m_fraction.empty() ? m_whole : m_fraction;
    (places.empty() ? m_prefix : places.back().following) += text;
  }

  std::string DrawWhole(const Decimal& number) const {
    const int places = static_cast<int>(m_whole.size());
    const int required = static_cast<int>(m_whole.end() - std::ranges::find(m_whole, true, &Place::isRequired));
    // Zero's point is ignored because an integer 0 arrives with point 1, and "#" must draw nothing
    // for it.
    const int shown = std::max(required, number.IsZero() ? 0 : number.point);
    if (places == 0 && !m_hasPoint) return "";
    std::string text;
    // `left` counts the whole digits still to draw, this one included. Digits beyond the places
    // come first, so 12345 under "00-00" gives "123-45".
    for (int left = std::max(shown, places); left > 0; --left) {
      if (left <= shown) {
        text += number.DigitAt(number.point - left);
        if (m_isGrouped && left > 1 && left % 3 == 1) text += ',';
      }
      if (left <= places) text += m_whole[places - left].following;
    }
    return text;
  }

  std::string DrawFraction(const Decimal& number) const {
    // Negative when whole zeros were dropped: 1200 gives 2 - 4 = -2, so no decimal point is drawn.
    int shown = number.IsZero() ? 0 : static_cast<int>(number.digits.size()) - number.point;
    for (int i = 0; i < std::ssize(m_fraction); ++i) {
      if (m_fraction[i].isRequired) shown = std::max(shown, i + 1);
    }
    std::string text = shown > 0 ? "." : "";
    for (int i = 0; i < std::ssize(m_fraction); ++i) {
      if (i < shown) text += number.DigitAt(number.point + i);
      text += m_fraction[i].following;
    }
    return text;
  }

  std::string m_prefix;
  std::vector<Place> m_whole;
  std::vector<Place> m_fraction;
  int m_scale = 0;  // Powers of ten.
  bool m_hasPoint = false;
  bool m_isGrouped = false;
};

// Positive, negative and zero; one that is missing or empty is drawn as the first.
std::array<std::string_view, 3> Sections(std::string_view pattern) {
  std::array<std::string_view, 3> sections;
  for (std::string_view& section : sections) {
    section = pattern.substr(0, pattern.find(';'));
    pattern.remove_prefix(std::min(section.size() + 1, pattern.size()));
  }
  return sections;
}

std::string DrawPicture(const Decimal& number, std::string_view pattern) {
  const auto [positive, negative, zero] = Sections(pattern);
  // A negative section brings its own sign: -1.25 under "0.0;(0.0)" is "(1.3)".
  const Picture picture(number.isNegative && !negative.empty() ? negative : positive);
  const Decimal rounded = picture.Rounded(number);
  // Tested after rounding, so -0.004 under "0.00" gives "0.00" without a minus.
  if (rounded.IsZero()) return Picture(zero.empty() ? positive : zero).Draw({});
  return (number.isNegative && negative.empty() ? "-" : "") + picture.Draw(rounded);
}

// A letter with an optional count, as in "D2" or "f".
struct Shorthand {
  char letter;
  std::optional<int> count;

  char Kind() const { return static_cast<char>(std::toupper(letter)); }
};

std::optional<Shorthand> ParseShorthand(std::string_view pattern) {
  if (pattern.empty()) return Shorthand{'G'};
  // At most two digits may follow the letter, which keeps a count below 100; anything longer is a
  // picture.
  const bool isShorthand = pattern.size() <= 3 && std::isalpha(static_cast<unsigned char>(pattern.front())) &&
                           pattern.find_first_not_of("0123456789", 1) == std::string_view::npos;
  if (!isShorthand) return std::nullopt;
  return Shorthand{pattern.front(), ParseInt(pattern.substr(1))};
}

std::string DrawFixed(const Decimal& number, Shorthand shorthand) {
  // A count of 0 leaves a bare point, which DrawFraction omits: 2.5 under "F0" is "3".
  const std::string fraction = "." + std::string(shorthand.count.value_or(DEFAULT_DECIMALS), '0');
  switch (shorthand.Kind()) {
    case 'F': return DrawPicture(number, "0" + fraction);
    case 'N': return DrawPicture(number, "#,0" + fraction);
    case 'P': return DrawPicture(number, "#,0" + fraction + "%");
    default: throw std::invalid_argument(fmt::format("The pattern '{}' does not suit this number", shorthand.letter));
  }
}

std::string FormatReal(double number, int significantDigits, std::string_view pattern) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  const std::optional<Shorthand> shorthand = ParseShorthand(pattern);
  if (!shorthand) return DrawPicture(ToDecimal(number, significantDigits), pattern);
  if (shorthand->Kind() != 'G') return DrawFixed(ToDecimal(number, significantDigits), *shorthand);
  // Zero is answered apart, as -0.0 would print with its sign.
  return number == 0 ? "0" : fmt::format("{:.{}G}", number, shorthand->count.value_or(significantDigits));
}

}  // namespace

std::string FormatNumber(int64_t number, std::string_view pattern) {
  const std::optional<Shorthand> shorthand = ParseShorthand(pattern);
  if (!shorthand) return DrawPicture(ToDecimal(number), pattern);
  // At least 1, because "D0" would otherwise build an empty picture that draws nothing.
  const int width = std::max(shorthand->count.value_or(1), 1);
  // The cast shows a negative number in two's complement, so -1 becomes sixteen F's.
  if (shorthand->letter == 'X') return fmt::format("{:0{}X}", static_cast<uint64_t>(number), width);
  if (shorthand->letter == 'x') return fmt::format("{:0{}x}", static_cast<uint64_t>(number), width);
  if (shorthand->Kind() == 'G') return std::to_string(number);
  if (shorthand->Kind() == 'D') return DrawPicture(ToDecimal(number), std::string(width, '0'));
  return DrawFixed(ToDecimal(number), *shorthand);
}

std::string FormatNumber(float number, std::string_view pattern) { return FormatReal(number, FLOAT_DIGITS, pattern); }
std::string FormatNumber(double number, std::string_view pattern) { return FormatReal(number, DOUBLE_DIGITS, pattern); }

}  // namespace engine
