#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/named_enum.h"
#include "engine/format/date_time.h"

namespace engine {

// One argument of Format. It only views a text, so it lives no longer than the call.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
  FormatArgument(char letter) : value(std::string(1, letter)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(const DateTime& time) : value(time) {}
  FormatArgument(NamedEnum auto member) : value(EnumName(member)) {}

  std::variant<int64_t, float, double, std::string_view, std::string, DateTime> value;
};

// One value as text, the same in every locale. Halves round away from zero. A number's pattern is one of:
//   ""                  all digits of an integer, up to 7 of a float, up to 15 of a double
//   "D2" "X4"           decimal or hexadecimal, padded with zeros
//   "F3" "N0" "P1"      fixed decimals: plain, grouped in thousands, per cent
//   "#,0" "0.##" "0%"   a picture: 0 is always written, # only when it matters, other characters are copied
//   "+#;-#;0"           pictures for positive, negative and zero
// A date's pattern is that of DateTime::ToString.
std::string FormatValue(const FormatArgument& value, std::string_view pattern = {});

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

// Fills "{index}", "{index:pattern}" and "{index,width:pattern}"; a negative width aligns left, "{{" is a brace.
// Arguments may go unused. Throws std::invalid_argument for a malformed placeholder or one without an argument.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
  return FormatList(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

}  // namespace engine
