#pragma once

#include "engine/graphics/mesh.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace engine {

class Painter;
class Texture;

/// A text with its looks, as Text and WorldText share it: keeps its layout and turns that into meshes.
class TextBlock {
 public:
  using MeshSink = std::function<void(Mesh mesh, const Texture& glyphs)>;

  const TextLayout& LayOut(const Rect& box) const;
  /// The size at the full font size, wrapped at `width` when it wraps and there is one.
  Vec2 Measure(std::optional<float> width = {}) const;
  /// Shadow, outline, then letters. `unit` is the length, in the painter's space, of one unit of the box.
  void Draw(const Painter& painter, const Rect& box, const Color& color, float unit, const MeshSink& sink) const;

  std::string text;
  TextSettings settings;
  Shared<Font> font;
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  Vec2 shadowOffset{0, 0};
  Color shadowColor{0, 0, 0, 0.5f};

 private:
  /// A layout with all that it was made from. Clips write fields directly, so a change is found by comparing.
  struct CachedLayout {
    const TextLayout& Get(const std::string& text, const TextSettings& settings, const Rect& box);

    std::string text;
    TextSettings settings;
    int fontId = 0;
    Rect box;
    std::optional<TextLayout> layout;
  };

  TextSettings EffectiveSettings() const;
  float RasterScale(float pixelsPerUnit) const;

  mutable CachedLayout m_shown;
  mutable CachedLayout m_unwrapped;
  mutable CachedLayout m_wrapped;
  mutable float m_lastScale = 0;
  mutable std::optional<int64_t> m_lastFrame;
};

}  // namespace engine

/// In the DESCRIBE block of a component that has a TextBlock.
#define TEXT_BLOCK_FIELDS(block)                           \
  INNER_FIELD("text", block.text);                         \
  INNER_FIELD("font", block.font);                         \
  INNER_FIELD("size", block.settings.fontSize);            \
  INNER_FIELD("bold", block.settings.bold);                \
  INNER_FIELD("italic", block.settings.italic);            \
  INNER_FIELD("rich", block.settings.richText);            \
  INNER_FIELD("align", block.settings.alignment);          \
  INNER_FIELD("line_spacing", block.settings.lineSpacing); \
  INNER_FIELD("outline", block.outlineWidth);              \
  INNER_FIELD("outline_color", block.outlineColor);        \
  INNER_FIELD("shadow", block.shadowOffset);               \
  INNER_FIELD("shadow_color", block.shadowColor)
