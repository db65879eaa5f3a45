#pragma once

#include <string>
#include <string_view>

namespace tunora {

/// Blanks the values of tokens, keys and passwords where a message quotes JSON, a query, a header or a statement:
/// {"access_token":"abc"} becomes {"access_token":"***"}. A safety net; it cannot know a secret that has no name.
std::string RedactSecrets(std::string_view message);

}  // namespace tunora
