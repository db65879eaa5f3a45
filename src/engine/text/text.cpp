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
  TextBlock other = m_block;
  other.text = std::move(text);
  return other.LayOut(Area());
}

float Text::PreferredWidth() const { return m_block.Measure().x; }

float Text::PreferredHeight() const { return m_block.Measure(Area().size.x).y; }

void Text::Draw(Painter& painter) const {
  m_block.Draw(painter, Area(), m_color, 1,
               [&](Mesh mesh, const Texture& glyphs) { Submit(painter, std::move(mesh), &glyphs); });
}

}  // namespace engine
