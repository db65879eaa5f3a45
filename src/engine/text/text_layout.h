#pragma once

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace engine {

class Font;

NAMED_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight);

/// Everything but the text and its box that decides where letters go.
struct TextSettings {
  const Font* font = nullptr;  // the built-in faces when none, and for letters that it lacks
  float fontSize = 24;
  bool bold = false;
  bool italic = false;
  bool richText = true;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  float lineSpacing = 1;
  bool wrap = true;
  bool truncate = false;  // leaves out the lines below the box; the first line always stays
  bool shrinkToFit = false;
  float minFontSize = 10;

  bool operator==(const TextSettings&) const = default;
};

/// A text set in a box. Positions are in the box's own space, y up. A letter is a code point that is not in a tag.
struct TextLayout {
  /// Fractions of the font size. They put the middle of a capital in the middle of its line.
  static constexpr float ASCENT = 0.99f;
  static constexpr float LINE_HEIGHT = 1.25f;

  struct Letter {
    Vec2 position{0, 0};  // its left edge, at the top of its line
    float width = 0;
    int line = 0;
    int offset = 0;  // where it starts in the source text, in bytes
  };

  struct Line {
    int firstLetter = 0;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
  };

  struct Glyph {
    const Font* font = nullptr;
    uint32_t id = 0;
    Vec2 pen{0, 0};  // on the baseline
    float size = 0;
    bool italic = false;
    std::optional<Color> color;
  };

  static TextLayout Build(std::string_view text, const TextSettings& settings, const Rect& box);

  /// Where a caret before that letter stands, at the top of its line; past the last letter, the end of the text.
  Vec2 CaretPosition(int letter) const;

  std::vector<Letter> letters;
  std::vector<Line> lines;    // at least one
  std::vector<Glyph> glyphs;  // those that are drawn
  Vec2 size{0, 0};            // of all the lines, whether they fit or not
  float fontSize = 0;         // after shrinking
  int fittingLetters = 0;     // how many letters, from the first, lie within the box
};

}  // namespace engine
