#pragma once

#include "engine/graphics/renderer.h"
#include "engine/text/text_block.h"

namespace engine {

/// A text in the world, with its anchor at the object's position. It breaks only at its own line breaks.
class WorldText : public Renderer {
  COMPONENT(WorldText, Renderer);

 public:
  WorldText() { m_block.settings.wrap = false; }

  const std::string& GetText() const { return m_block.text; }
  void SetText(std::string text) { m_block.text = std::move(text); }
  float FontSize() const { return m_block.settings.fontSize; }
  void SetFontSize(float size) { m_block.settings.fontSize = size; }
  void SetAlignment(TextAnchor anchor) { m_block.settings.alignment = anchor; }
  /// How many units of the font size make one unit of the object.
  void SetPixelsPerUnit(float pixels) { m_pixelsPerUnit = pixels; }

  /// In the object's units.
  Vec2 Size() const;
  void Draw(Painter& painter) const override;

 private:
  TextBlock m_block;
  float m_pixelsPerUnit = 1;
};

}  // namespace engine
