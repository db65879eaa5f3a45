#pragma once

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"

namespace engine {

/// A typeface: turns letters into glyphs, and glyphs into pictures. For the main thread only.
class Font : public Asset {
 public:
  /// Lengths are fractions of the font size.
  struct ShapedGlyph {
    uint32_t id = 0;
    int letter = 0;  // index of the first letter that it stands for
    float advance = 0;
    Vec2 offset{0, 0};
  };

  /// Lengths are pixels.
  struct GlyphLook {
    float size = 0;
    float outline = 0;  // how far the shape is grown on every side
    float shift = 0;    // fraction of a pixel to the right
    bool italic = false;

    auto operator<=>(const GlyphLook&) const = default;
  };

  /// White, with the glyph in its alpha; `left` and `top` lead from the pen to its top left corner, y up.
  struct GlyphPicture {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
  };

  /// From an OpenType or TrueType file; throws std::runtime_error when it is neither.
  explicit Font(std::vector<uint8_t> file);
  ~Font() override;

  /// The built-in faces, which cover Latin and Japanese.
  static const Font& Regular();
  static const Font& Bold();
  /// For the stars, notes, hearts and arrows that those lack.
  static const Font& Symbols();

  /// Unlike the font's address, never used again by another font.
  int Id() const { return m_id; }
  bool Has(char32_t letter) const;
  std::vector<ShapedGlyph> Shape(std::u32string_view letters) const;
  GlyphPicture Rasterize(uint32_t glyph, const GlyphLook& look) const;

 private:
  struct Face;

  std::unique_ptr<Face> m_face;
  int m_id;
};

}  // namespace engine
