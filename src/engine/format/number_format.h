#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The number patterns that FormatValue describes.
std::string FormatNumber(int64_t number, std::string_view pattern);
std::string FormatNumber(float number, std::string_view pattern);
std::string FormatNumber(double number, std::string_view pattern);

}  // namespace engine
