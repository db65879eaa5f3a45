#pragma once

#include <string>
#include <string_view>

namespace tunora::Emoji {

/// Replaces short codes such as ":smile:" by their emoji. Unknown names stay as written.
std::string Convert(std::string_view text);

}  // namespace tunora::Emoji
