#include "engine/text/text_block.h"

#include "engine/core/time.h"
#include "engine/graphics/painter.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

/// In pixels. Larger letters are magnified, and smaller ones are left out.
constexpr float LARGEST_GLYPH = 320;
constexpr float SMALLEST_GLYPH = 1;
/// Small letters are rasterised at this many positions within a pixel, so that their spacing is even.
constexpr float SUBPIXEL_STEPS = 3;
constexpr float LARGEST_SUBPIXEL_GLYPH = 48;
/// While a text grows or shrinks, it is rasterised at only this many scales for each doubling.
constexpr float SCALES_PER_OCTAVE = 3;
constexpr size_t QUAD_VERTICES = 4;
constexpr size_t QUAD_INDICES = 6;

float RoundTo(float value, float step) { return std::round(value / step) * step; }

bool IsUpright(const Affine& map) {
  const float tolerance = map.Scale() * 1e-3f;
  return std::abs(map.linear[0].y) < tolerance && std::abs(map.linear[1].x) < tolerance && map.linear[0].x > 0 &&
         std::abs(map.linear[0].x - map.linear[1].y) < tolerance;
}

/// Turns glyphs into quads, and hands these on in as few meshes as the atlas's pages allow.
class GlyphWriter {
 public:
  /// `rasterScale` is pixels of the glyph pictures for each unit of the layout; `count` is how many glyphs will come.
  GlyphWriter(const Affine& toPixels, float unit, float rasterScale, const TextBlock::MeshSink& sink, size_t count)
      : m_toPixels(toPixels),
        m_unit(unit),
        m_rasterScale(rasterScale),
        m_snaps(IsUpright(toPixels) && rasterScale == toPixels.Scale() * unit),
        m_sink(sink) {
    // Most texts sit on one page of the atlas, and then their mesh never grows.
    m_mesh.vertices.reserve(count * QUAD_VERTICES);
    m_mesh.indices.reserve(count * QUAD_INDICES);
  }

  void Add(const TextLayout::Glyph& glyph, Vec2 offset, float outline, const Color& color) {
    const float scale = std::min(m_rasterScale, LARGEST_GLYPH / (glyph.size + outline));
    Font::GlyphLook look{.size = RoundTo(glyph.size * scale, 1 / 16.f),
                         .outline = RoundTo(outline * scale, 1 / 8.f),
                         .italic = glyph.italic};
    if (!(look.size >= SMALLEST_GLYPH)) return;

    Vec2 pen = (glyph.pen + offset) * m_unit;
    if (m_snaps) pen = Snap(pen, look);
    const GlyphAtlas::Entry& entry = GlyphAtlas::Instance().Find(*glyph.font, glyph.id, look);
    if (!entry.page) return;
    if (entry.page != m_page) Flush();
    m_page = entry.page;
    const float pixel = m_unit / scale;
    m_mesh.AddQuad({pen + entry.area.min * pixel, entry.area.size * pixel}, entry.uv, color);
  }

  void Flush() {
    if (!m_mesh.indices.empty()) m_sink(std::exchange(m_mesh, {}), *m_page);
  }

 private:
  /// Moves the pen onto the pixel grid, and leaves the rest of its x to the rasteriser.
  Vec2 Snap(Vec2 pen, Font::GlyphLook& look) const {
    const Vec2 exact = m_toPixels(pen);
    const float steps = look.size <= LARGEST_SUBPIXEL_GLYPH ? SUBPIXEL_STEPS : 1;
    const float column = std::round(exact.x * steps);
    const Vec2 whole(std::floor(column / steps), std::round(exact.y));
    look.shift = (column - whole.x * steps) / steps;
    return pen + (whole - exact) / m_toPixels.Scale();
  }

  const Affine& m_toPixels;
  float m_unit;
  float m_rasterScale;
  bool m_snaps;
  const TextBlock::MeshSink& m_sink;
  Mesh m_mesh;
  const Texture* m_page = nullptr;
};

}  // namespace

const TextLayout& TextBlock::CachedLayout::Get(const std::string& newText, const TextSettings& newSettings,
                                               const Rect& newBox) {
  const int newFontId = newSettings.font ? newSettings.font->Id() : 0;
  if (!layout || std::tie(text, settings, fontId, box) != std::tie(newText, newSettings, newFontId, newBox)) {
    layout = TextLayout::Build(newText, newSettings, newBox);
    std::tie(text, settings, fontId, box) = std::tie(newText, newSettings, newFontId, newBox);
  }
  return *layout;
}

const TextLayout& TextBlock::LayOut(const Rect& box) const { return m_shown.Get(text, EffectiveSettings(), box); }

Vec2 TextBlock::Measure(std::optional<float> width) const {
  TextSettings measuring = EffectiveSettings();
  measuring.shrinkToFit = false;
  measuring.wrap = measuring.wrap && width;
  CachedLayout& cache = measuring.wrap ? m_wrapped : m_unwrapped;
  return cache.Get(text, measuring, {{0, 0}, {measuring.wrap ? *width : 0, 0}}).size;
}

void TextBlock::Draw(const Painter& painter, const Rect& box, const Color& color, float unit,
                     const MeshSink& sink) const {
  const float pixelsPerUnit = painter.ToPixels().Scale() * unit;
  if (text.empty() || !std::isnormal(pixelsPerUnit)) return;
  const TextLayout& layout = LayOut(box);
  const float outline = std::max(outlineWidth, 0.f);
  const Vec2 margin = layout.fontSize + outline + glm::abs(shadowOffset);
  const Vec2 reach = glm::max(layout.size - box.size, Vec2(0)) + margin;
  if (!painter.CanShow({(box.min - reach) * unit, (box.size + 2.f * reach) * unit})) return;

  GlyphAtlas::Instance().BeginPicture(painter.Serial());
  const size_t passes = 1 + (shadowOffset != Vec2(0) ? 1 : 0) + (outline > 0 ? 1 : 0);
  GlyphWriter writer(painter.ToPixels(), unit, RasterScale(pixelsPerUnit), sink, passes * layout.glyphs.size());
  const auto colorOf = [&](const TextLayout::Glyph& glyph) {
    return glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
  };
  const auto addBacking = [&](Vec2 offset, const Color& backing) {
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
      // It fades sooner than the letters, through which it would show.
      const float opacity = colorOf(glyph).a * painter.Opacity();
      writer.Add(glyph, offset, outline, backing.WithAlpha(backing.a * colorOf(glyph).a * opacity));
    }
  };
  if (shadowOffset != Vec2(0)) addBacking(shadowOffset, shadowColor);
  if (outline > 0) addBacking(Vec2(0), outlineColor);
  for (const TextLayout::Glyph& glyph : layout.glyphs) writer.Add(glyph, Vec2(0), 0, colorOf(glyph));
  writer.Flush();
}

TextSettings TextBlock::EffectiveSettings() const {
  TextSettings effective = settings;
  effective.font = font.Get();
  return effective;
}

float TextBlock::RasterScale(float pixelsPerUnit) const {
  const bool wasJustDrawn = std::exchange(m_lastFrame, Time::FrameCount()) == Time::FrameCount() - 1;
  const bool hasChanged = std::abs(std::exchange(m_lastScale, pixelsPerUnit) / pixelsPerUnit - 1) > 1e-4f;
  if (!wasJustDrawn || !hasChanged) return pixelsPerUnit;
  return std::exp2(std::ceil(std::log2(pixelsPerUnit) * SCALES_PER_OCTAVE) / SCALES_PER_OCTAVE);
}

}  // namespace engine
