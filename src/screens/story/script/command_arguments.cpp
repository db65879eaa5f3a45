/*
 * Turns the text of script command arguments into typed values. A command first splits its
 * arguments into key and value pairs, then hands each value to the reader for the kind it expects.
 * The number and boolean readers trim blanks first and demand that the whole remaining text fits.
 * A text that does not fit ends in one shared throwing helper, so a caller never receives a
 * half-read value.
 */
#include "screens/story/script/command_arguments.h"

#include <cctype>
#include <charconv>

#include "engine/format/strings.h"
#include "screens/story/script/text_formatter.h"

namespace tunora::CommandArguments {
namespace {

[[noreturn]] void Refuse(std::string_view kind, std::string_view key, std::string_view text) {
  throw ScriptArgumentError(std::string(key) + "=" + std::string(text) + " is not " + std::string(kind));
}

template <class Number>
bool ReadWhole(std::string_view text, Number& number) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // std::from_chars takes a minus sign but no plus sign, so a leading "+" is stepped over here:
  // "+5" is read as "5", and a lone "+" counts as empty.
  if (begin != end && *begin == '+') ++begin;
  if (begin == end) return false;
  const auto [stop, error] = std::from_chars(begin, end, number);
  // Requiring stop == end refuses trailing characters: "12px" stops after "12" and fails. A value
  // too large for Number fails through the error code.
  return error == std::errc() && stop == end;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> Pairs(const std::vector<std::string>& arguments) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& argument : arguments) {
    std::vector<std::string> parts = Split(argument, '=');
    if (parts.size() == 2) pairs.emplace_back(std::move(parts[0]), std::move(parts[1]));
  }
  return pairs;
}

float Float(std::string_view key, std::string_view text) {
  const std::string trimmed = Trim(text);
  // std::from_chars would also take words such as "nan"; the first-character test turns away a
  // text that starts with a letter.
  float number = 0;
  // A number written with an exponent or a leading point reads as well, as a decimal reading of the text would.
  if (trimmed.empty() ||
      !(std::isdigit(static_cast<unsigned char>(trimmed[0])) || trimmed[0] == '-' || trimmed[0] == '+' ||
        trimmed[0] == '.') ||
      !ReadWhole(trimmed, number)) {
    Refuse("a number", key, text);
  }
  return number;
}

int Int(std::string_view key, std::string_view text) {
  const std::string trimmed = Trim(text);
  int number = 0;
  if (!ReadWhole(trimmed, number)) Refuse("an integer", key, text);
  return number;
}

bool Bool(std::string_view key, std::string_view text) {
  const std::string trimmed = Trim(text);
  if (EqualsIgnoreCase(trimmed, "true")) return true;
  if (EqualsIgnoreCase(trimmed, "false")) return false;
  Refuse("true or false", key, text);
}

engine::Color Colour(std::string_view key, std::string_view text) {
  // The loop reads text[0] to text[7], so the length has to be checked before it.
  if (text.size() < 8) Refuse("a colour of eight hexadecimal digits", key, text);
  int bytes[4];
  for (int i = 0; i < 4; ++i) {
    const int high = HexDigit(text[2 * i]);
    const int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) Refuse("a colour of eight hexadecimal digits", key, text);
    // Two digits make one byte: "80" gives 8 * 16 + 0 = 128, and "FF" gives 15 * 16 + 15 = 255.
    bytes[i] = high * 16 + low;
  }
  return engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Path(std::string_view text) { return TextFormatter::FormatPath(text); }

}  // namespace tunora::CommandArguments
