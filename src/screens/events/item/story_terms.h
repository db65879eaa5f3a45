#pragma once

#include <optional>
#include <string>

namespace tunora {

/// The code of the story before an exchanged story: a chapter's prefix of 14 characters and an episode's number, one
/// less and of at least four digits. None for a first episode, or for a code of another shape.
std::optional<std::string> PreviousStoryCode(const std::string& code);

}  // namespace tunora
