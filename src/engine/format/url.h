#pragma once

#include <string>
#include <string_view>

namespace engine {

// The escaping of form values: a space becomes "+"; reserved characters and bytes outside printable ASCII become "%"
// and two lower-case digits. Stored data is escaped this way, so the set must not change.
std::string EscapeUrl(std::string_view text);
/// The same, appended to escaped.
void EscapeUrlInto(std::string_view text, std::string& escaped);
std::string UnescapeUrl(std::string_view text);

// Whether the text is an http or https address without spaces or control characters.
bool IsWebAddress(std::string_view url);

}  // namespace engine
