/*
 * Hands a label's area and colour to its TextBlock, which lays out, measures and draws the text,
 * and passes each finished mesh on to Submit.
 */
#include "engine/text/text.h"

namespace engine {

DESCRIBE(Text) {
  TEXT_BLOCK_FIELDS(m_block);
  INNER_FIELD("wrap", m_block.settings.wrap);
  INNER_FIELD("truncate", m_block.settings.truncate);
  INNER_FIELD("shrink", m_block.settings.shrinkToFit);
  INNER_FIELD("min_size", m_block.settings.minFontSize);
  ACTIONS(SetText);
}

const TextLayout& Text::Layout() const { return m_block.LayOut(Area()); }

TextLayout Text::LayoutOf(std::string text) const {
  // Works on a copy, so neither the label's text nor its cached layouts change.
  TextBlock other = m_block;
  other.text = std::move(text);
  return other.LayOut(Area());
}

Rect Text::Ink() const {
  const TextLayout& layout = Layout();
  // Even an empty text has one line, whose height would otherwise count as ink.
  if (GetText().empty()) return {Area().Center(), {0, 0}};
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const TextLayout::Line& line : layout.lines) {
    // With y up, a line reaches from its top down by its height.
    low = glm::min(low, Vec2(line.left, line.top - line.height));
    high = glm::max(high, Vec2(line.left + line.width, line.top));
  }
  return {low, high - low};
}

float Text::PreferredWidth() const { return m_block.Measure().x; }

float Text::PreferredHeight() const { return m_block.Measure(Area().size.x).y; }

void Text::Draw(Painter& painter) const {
  m_block.Draw(painter, Area(), m_color, 1,
               [&](Mesh mesh, const Texture& glyphs) { Submit(painter, std::move(mesh), &glyphs); });
}

}  // namespace engine
