/*
 * Sets a text in a box: which letters share a row, where each stands, and which glyphs are drawn.
 * Typesetter parses and shapes the text once, in its constructor, and keeps advances and offsets
 * as fractions of the font size, so that Set can break the rows again at a smaller size by
 * changing little more than m_scale. Rows are measured downwards from zero, and only when the size
 * is settled does PlaceLines turn them into positions in the box, from which PlaceGlyphs takes its
 * own.
 */
#include "engine/text/text_layout.h"

#include <unicode/brkiter.h>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace engine {
namespace {

// A box made from a text's preferred size must hold that text, whatever rounding did to it.
constexpr float TOLERANCE = 0.02f;

bool IsSpace(char32_t letter) { return letter == U' ' || letter == U'\t' || letter == U'\u3000'; }
bool IsControl(char32_t letter) { return letter < U' '; }

// For each letter, whether a line may start with it.
std::vector<bool> FindBreaks(const std::u32string& letters) {
  // Built once and then given each new text, so only one call may use it at a time.
  static const std::unique_ptr<icu::BreakIterator> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::BreakIterator>(icu::BreakIterator::createLineInstance("ja@lb=strict", status));
  }();
  std::vector<bool> breaks(letters.size());
  // Without a breaker no break is known, and rows are split at the letter that overflows.
  if (!breaker) return breaks;

  const auto utf16 =
      icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(letters.data()), static_cast<int>(letters.size()));
  breaker->setText(utf16);
  int next = breaker->next();
  // The breaker counts UTF-16 units, of which a letter above U+FFFF takes two, so `offset` runs
  // beside the index. In "a b" the first break is at 2, before the b.
  for (int i = 0, offset = 0; i < std::ssize(letters); offset += U16_LENGTH(letters[i]), ++i) {
    breaks[i] = offset == next;
    if (breaks[i]) next = breaker->next();
  }
  return breaks;
}

// Shapes a text once, and can then break it into lines at any size.
class Typesetter {
 public:
  Typesetter(std::string_view source, const TextSettings& settings, const Rect& box)
      : m_settings(settings), m_box(box), m_text(ParseRichText(source, settings.richText)) {
    Shape();
  }

  TextLayout Set() {
    float fontSize = m_settings.fontSize;
    BreakLines(fontSize);
    // From 12.5 with a minimum of 10 this tries 11.5, 10.5 and 10, and keeps 10 even if the text
    // still does not fit.
    while (m_settings.shrinkToFit && fontSize > m_settings.minFontSize && !Fits()) {
      fontSize = std::max(fontSize - 1, m_settings.minFontSize);
      BreakLines(fontSize);
    }
    TextLayout layout{.size = m_size, .fontSize = fontSize};
    PlaceLines(layout);
    return layout;
  }

 private:
  struct Row {
    int begin = 0;
    int end = 0;
    float width = 0;
    float size = 0;  // of its largest letter
    float top = 0;   // downwards from the top of the first row

    float Bottom() const { return top + size * TextLayout::LINE_HEIGHT; }
  };

  int Count() const { return static_cast<int>(m_text.letters.size()); }
  // Sizes from tags shrink along: when 24 has become 12, m_scale is 0.5 and a tag's 40 gives 20.
  float SizeOf(int letter) const { return m_text.styles[letter].size.value_or(m_settings.fontSize) * m_scale; }
  float WidthOf(int letter) const { return m_advances[letter] * SizeOf(letter); }

  const Font& FontOf(int letter) const {
    const char32_t code = m_text.letters[letter];
    if (m_settings.font && m_settings.font->Has(code)) return *m_settings.font;
    const Font& builtIn = m_settings.bold || m_text.styles[letter].bold ? Font::Bold() : Font::Regular();
    // Control characters, and letters that no face has, stay with the built-in face.
    return IsControl(code) || builtIn.Has(code) || !Font::Symbols().Has(code) ? builtIn : Font::Symbols();
  }

  void Shape() {
    std::u32string shown = m_text.letters;
    // One space for each control character, so the glyphs' letter indices still match
    // m_text.letters.
    std::ranges::replace_if(shown, IsControl, U' ');
    m_advances.resize(Count());
    for (int begin = 0, end = 0; begin < Count(); begin = end) {
      const Font& font = FontOf(begin);
      while (end < Count() && &FontOf(end) == &font) ++end;
      for (Font::ShapedGlyph glyph : font.Shape(std::u32string_view(shown).substr(begin, end - begin))) {
        // The font counts letters from the start of the run.
        glyph.letter += begin;
        const char32_t letter = m_text.letters[glyph.letter];
        // A tab is both control and space: it keeps its advance, but gets no glyph.
        if (IsControl(letter) && !IsSpace(letter)) continue;
        // When several glyphs share a letter, each starts where the ones before it left the pen.
        glyph.offset.x += m_advances[glyph.letter];
        m_advances[glyph.letter] += glyph.advance;
        if (!IsSpace(letter)) m_glyphs.push_back(glyph);
      }
    }
  }

  void BreakLines(float fontSize) {
    m_scale = m_settings.fontSize > 0 ? fontSize / m_settings.fontSize : 1;
    m_splitWord = false;
    m_rows.clear();
    // FindRowEnd returns more than `begin`, so each row holds a letter and the loop ends.
    for (int begin = 0; begin < Count(); begin = m_rows.back().end) AddRow(begin, FindRowEnd(begin));
    // An empty text, or one that ends in a line break, gets an empty last row. The other methods
    // rely on there being at least one row.
    if (m_rows.empty() || m_text.letters.back() == U'\n') AddRow(Count(), Count());
    m_size = {std::ranges::max(m_rows, {}, &Row::width).width, m_rows.back().Bottom()};
  }

  int FindRowEnd(int begin) {
    const bool wraps = m_settings.wrap && m_box.size.x > 0;
    float width = 0;
    for (int i = begin; i < Count(); ++i) {
      if (m_text.letters[i] == U'\n') return i + 1;
      width += WidthOf(i);
      const bool overflows = width > m_box.size.x + TOLERANCE && WidthOf(i) > 0 && !IsSpace(m_text.letters[i]);
      // The first letter stays even when it is wider than the box, or the row would be empty.
      if (wraps && overflows && i > begin) return FindBreakBefore(i, begin);
    }
    return Count();
  }

  int FindBreakBefore(int overflowing, int begin) {
    // Breaks do not depend on the size, so shrinking finds them only once.
    if (m_breaks.empty()) m_breaks = FindBreaks(m_text.letters);
    for (int i = overflowing; i > begin; --i) {
      if (m_breaks[i]) return i;
    }
    // A word wider than the box is cut at the overflowing letter. Fits then says no, so that
    // shrinking goes on.
    m_splitWord = true;
    return overflowing;
  }

  void AddRow(int begin, int end) {
    Row row{.begin = begin, .end = end, .size = begin == end ? m_settings.fontSize * m_scale : 0};
    // Spaces at which a line was wrapped hang outside it.
    int visibleEnd = end;
    while (end < Count() && visibleEnd > begin && IsSpace(m_text.letters[visibleEnd - 1])) --visibleEnd;
    for (int i = begin; i < end; ++i) {
      // Hanging spaces add no width, but their size still counts for the row's height.
      if (i < visibleEnd) row.width += WidthOf(i);
      row.size = std::max(row.size, SizeOf(i));
    }
    // After a first row 25 high, the next starts at 25 with a spacing of 1, and at 50 with a
    // spacing of 2.
    if (!m_rows.empty()) row.top = std::lerp(m_rows.back().top, m_rows.back().Bottom(), m_settings.lineSpacing);
    m_rows.push_back(row);
  }

  bool Fits() const {
    // The space above and below the letters of a single line may stick out.
    const float height = m_rows.size() == 1 ? m_rows[0].size : m_size.y;
    return !m_splitWord && m_size.x <= m_box.size.x + TOLERANCE && height <= m_box.size.y + TOLERANCE;
  }

  int CountRowsInBox() const {
    int rows = 1;
    while (rows < std::ssize(m_rows) && m_rows[rows].Bottom() <= m_box.size.y + TOLERANCE) ++rows;
    return rows;
  }

  int CountFittingLetters() const {
    for (const Row& row : std::span(m_rows).first(CountRowsInBox())) {
      // Only a row that is too wide needs its letters summed to find the first one outside.
      if (row.width <= m_box.size.x + TOLERANCE) continue;
      float width = 0;
      for (int i = row.begin; i < row.end; ++i) {
        width += WidthOf(i);
        if (width > m_box.size.x + TOLERANCE) return i;
      }
    }
    return m_rows[CountRowsInBox() - 1].end;
  }

  void PlaceLines(TextLayout& layout) const {
    // Rests on the order of TextAnchor: MiddleRight is 5, so 5 % 3 = 2 and 5 / 3 = 1 give shares
    // of 1 and 0.5.
    const int anchor = static_cast<int>(m_settings.alignment);
    const Vec2 share = Vec2(anchor % 3, anchor / 3) / 2.f;  // of the spare room, to the left and above
    const Row& lastShown = m_settings.truncate ? m_rows[CountRowsInBox() - 1] : m_rows.back();
    // In a box 100 high, rows ending at 60 leave 40 spare, so centred text starts 20 below the
    // box's top.
    const float top = m_box.min.y + m_box.size.y - (m_box.size.y - lastShown.Bottom()) * share.y;

    // Truncated rows are placed too, so that every letter has a position; only their glyphs are
    // left out.
    for (const Row& row : m_rows) {
      Vec2 cursor{m_box.min.x + (m_box.size.x - row.width) * share.x, top - row.top};
      const int line = static_cast<int>(layout.lines.size());
      layout.lines.push_back({row.begin, cursor.x, cursor.y, row.width, row.Bottom() - row.top});
      for (int i = row.begin; i < row.end; ++i) {
        layout.letters.push_back({cursor, WidthOf(i), line, m_text.offsets[i]});
        cursor.x += WidthOf(i);
      }
    }
    layout.fittingLetters = CountFittingLetters();
    PlaceGlyphs(layout, lastShown.end);
  }

  void PlaceGlyphs(TextLayout& layout, int shownLetters) const {
    for (const Font::ShapedGlyph& glyph : m_glyphs) {
      // Stopping here relies on the glyphs being in the order of their letters.
      if (glyph.letter >= shownLetters) break;
      const TextLayout::Letter& letter = layout.letters[glyph.letter];
      const LetterStyle& style = m_text.styles[glyph.letter];
      // Letters of all sizes in a row share the baseline of its largest: at size 40 it lies 39.6
      // below the top.
      const Vec2 baseline = letter.position - Vec2(0, m_rows[letter.line].size * TextLayout::ASCENT);
      layout.glyphs.push_back({.font = &FontOf(glyph.letter),
                               .id = glyph.id,
                               .pen = baseline + glyph.offset * SizeOf(glyph.letter),
                               .size = SizeOf(glyph.letter),
                               .italic = m_settings.italic || style.italic,
                               .color = style.color});
    }
  }

  // Not a copy, so the settings must outlive the Typesetter.
  const TextSettings& m_settings;
  Rect m_box;
  StyledText m_text;
  std::vector<Font::ShapedGlyph> m_glyphs;
  std::vector<float> m_advances;  // of each letter, as a fraction of its size
  std::vector<bool> m_breaks;     // found when the first line overflows

  float m_scale = 1;
  std::vector<Row> m_rows;
  Vec2 m_size{0, 0};
  bool m_splitWord = false;
};

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const TextSettings& settings, const Rect& box) {
  return Typesetter(text, settings, box).Set();
}

Vec2 TextLayout::CaretPosition(int letter) const {
  // An empty text still has a line for the caret. After a final line break the caret stands on the
  // empty last line, and a negative index counts as 0.
  if (letter >= std::ssize(letters) || letters.empty())
    return {lines.back().left + lines.back().width, lines.back().top};
  return letters[std::max(letter, 0)].position;
}

}  // namespace engine
