#pragma once

#include "engine/graphics/graphic.h"
#include "engine/text/text_block.h"

namespace engine {

/// A label in a canvas. It is no raycast target unless it is made one.
class Text : public Graphic {
  COMPONENT(Text, Graphic);

 public:
  Text() { m_raycastTarget = false; }

  const std::string& GetText() const { return m_block.text; }
  void SetText(std::string text) { m_block.text = std::move(text); }
  /// With shrink-to-fit, the largest size that it takes.
  float FontSize() const { return m_block.settings.fontSize; }
  void SetFontSize(float size) { m_block.settings.fontSize = size; }
  TextAnchor Alignment() const { return m_block.settings.alignment; }
  void SetAlignment(TextAnchor anchor) { m_block.settings.alignment = anchor; }
  float LineSpacing() const { return m_block.settings.lineSpacing; }
  void SetLineSpacing(float factor) { m_block.settings.lineSpacing = factor; }
  /// Bold, italic, tags, wrapping, truncating and shrinking.
  TextSettings& Settings() { return m_block.settings; }
  const TextSettings& Settings() const { return m_block.settings; }
  const Shared<Font>& GetFont() const { return m_block.font; }
  void SetFont(Shared<Font> font) { m_block.font = std::move(font); }

  float OutlineWidth() const { return m_block.outlineWidth; }
  void SetOutlineWidth(float width) { m_block.outlineWidth = width; }
  engine::Color OutlineColor() const { return m_block.outlineColor; }
  void SetOutlineColor(const engine::Color& color) { m_block.outlineColor = color; }
  void SetShadowOffset(Vec2 offset) { m_block.shadowOffset = offset; }
  void SetShadowColor(const engine::Color& color) { m_block.shadowColor = color; }

  /// Where each letter is, and how many fit. Always up to date, and valid until the text or its box changes.
  const TextLayout& Layout() const;
  /// How another text would be set in this label.
  TextLayout LayoutOf(std::string text) const;
  /// Where its lines are set, in its own space: what a reader sees of it, which may be far less than its box. Empty,
  /// at the middle of the box, when it says nothing.
  Rect Ink() const;

  float PreferredWidth() const override;
  float PreferredHeight() const override;
  void Draw(Painter& painter) const override;

 private:
  TextBlock m_block;
};

}  // namespace engine
