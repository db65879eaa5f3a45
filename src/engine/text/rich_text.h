#pragma once

#include "engine/core/math.h"

namespace engine {

/// What the tags around a letter ask for.
struct LetterStyle {
  bool bold = false;
  bool italic = false;
  std::optional<float> size;
  std::optional<Color> color;
};

/// A text as code points, without its tags.
struct StyledText {
  std::u32string letters;
  std::vector<LetterStyle> styles;  // one for each letter
  std::vector<int> offsets;         // where each letter starts in the source, in bytes
};

/// Reads UTF-8 with the tags <b>, <i>, <size=N> and <color=#rgb|#rrggbb|#rrggbbaa|name>, when `tags` is set.
/// Anything else in angle brackets, and a closing tag that closes nothing, is ordinary text.
StyledText ParseRichText(std::string_view source, bool tags = true);

}  // namespace engine
