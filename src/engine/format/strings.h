#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Without the white space at both ends, the ideographic space included.
std::string Trim(std::string_view text);

// These change ASCII letters only, as names, paths and keys need.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Empty parts are kept, so there is always one part more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators);
// Splits at "\r\n", "\n" and "\r".
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(std::span<const std::string> parts, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
