/*
 * Serves one font file through two libraries: HarfBuzz turns letters into placed glyphs in Shape,
 * and FreeType turns a glyph's id, as Shape gives it, into a picture in Rasterize. Both read the
 * same bytes, which Face holds together with the handles. Rasterize leaves its transform, size and
 * loaded glyph in the shared FT_Face, so it sets them anew on each call, and Face::Render draws
 * whatever was loaded last.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine {
namespace {

// Shift to the right per unit of height: a point 10 pixels above the baseline moves by 2.
constexpr float ITALIC_SLANT = 0.2f;

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

std::vector<uint8_t> ReadFontFile(const char* path) {
  // Opened at its end, so that tellg gives the size of the file.
  std::ifstream stream(path, std::ios::binary | std::ios::ate);
  if (!stream) throw std::runtime_error(fmt::format("Cannot read the font {}", path));
  std::vector<uint8_t> file(stream.tellg());
  stream.seekg(0).read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return file;
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // With true, the old glyph is freed and the stroked one takes its place, which is why `glyph`
  // comes by reference.
  FT_Glyph_Stroke(&glyph, stroker, true);
  FT_Stroker_Done(stroker);
}

Font::GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& coverage = glyph.bitmap;
  Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
  for (int y = 0; y < bitmap.Height(); ++y) {
    // The pitch, not the width, leads from one row to the next, since rows may be padded.
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.At(x, y) = {255, 255, 255, coverage.buffer[y * coverage.pitch + x]};
  }
  return {std::move(bitmap), glyph.left, glyph.top};
}

// Lays `top` over `base`, which is at least as large on every side.
void Merge(Font::GlyphPicture& base, const Font::GlyphPicture& top) {
  // `top` counts up from the baseline but rows count down, so the vertical difference is the other
  // way round: a base at 12 and a top at 10 start the upper picture in row 2.
  const PixelRect place{top.left - base.left, base.top - top.top, top.bitmap.Width(), top.bitmap.Height()};
  const PixelRect area = place.Intersection(base.bitmap.Bounds());
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      uint8_t& alpha = base.bitmap.At(x, y).a;
      // The sum is made as int and capped, since 200 + 100 would wrap around in a byte.
      alpha = static_cast<uint8_t>(std::min(alpha + top.bitmap.At(x - place.x, y - place.y).a, 255));
    }
  }
}

}  // namespace

// The handles point into `file` without a copy, so it must neither change nor go before them. The
// destructor's body runs before the members are destroyed, which keeps that order.
struct Font::Face {
  std::vector<uint8_t> file;
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;

  ~Face() {
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);  // with its faces
  }

  // The glyph that is loaded, or a band of the given half-width along its edges.
  GlyphPicture Render(float band) const {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(outlines->glyph, &glyph) != 0) return {};
    if (band > 0) Grow(library, glyph, band);
    GlyphPicture picture;
    // On success the outline is freed and replaced by a bitmap glyph, so the cast holds only in
    // this branch, and the single FT_Done_Glyph below fits both outcomes.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
      picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return picture;
  }
};

Font::Font(std::vector<uint8_t> file) : m_face(std::make_unique<Face>()) {
  static std::atomic<int> lastId = 0;
  m_id = ++lastId;

  Face& face = *m_face;
  face.file = std::move(file);
  // Each step needs the one before it, and || stops at the first that fails. The throw then
  // destroys m_face, whose destructor releases what had been made.
  if (FT_Init_FreeType(&face.library) != 0 ||
      FT_New_Memory_Face(face.library, face.file.data(), std::ssize(face.file), 0, &face.outlines) != 0 ||
      !FT_IS_SCALABLE(face.outlines)) {
    throw std::runtime_error("Not a font file");
  }
  hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(face.file.data()), face.file.size(),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* tables = hb_face_create(blob, 0);
  face.shaper = hb_font_create(tables);
  // The shaper keeps its own reference to the face, and the face to the blob, so only the local
  // ones are given up here.
  hb_face_destroy(tables);
  hb_blob_destroy(blob);
}

Font::~Font() = default;

const Font& Font::Regular() {
  static const Font font(ReadFontFile(REGULAR_FONT_FILE));
  return font;
}

const Font& Font::Bold() {
  static const Font font(ReadFontFile(BOLD_FONT_FILE));
  return font;
}

const Font& Font::Symbols() {
  static const Font font(ReadFontFile(SYMBOL_FONT_FILE));
  return font;
}

/// The letter itself, or the ASCII one for a full-width form that the font lacks.
static char32_t StandInFor(char32_t letter, hb_font_t* font) {
  hb_codepoint_t glyph = 0;
  // Both ranges run in the same order, so the distance from the first character carries over: the
  // full-width A lies 32 after the full-width exclamation mark, as 'A' does after '!'.
  const bool isFullWidth = letter >= U'！' && letter <= U'～';
  return isFullWidth && !hb_font_get_nominal_glyph(font, letter, &glyph) ? letter - U'！' + U'!' : letter;
}

bool Font::Has(char32_t letter) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(m_face->shaper, StandInFor(letter, m_face->shaper), &glyph);
}

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string_view text) const {
  std::u32string letters(text);
  // One letter replaces one letter, so the cluster indices below still fit the caller's text.
  for (char32_t& letter : letters) letter = StandInFor(letter, m_face->shaper);
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  const int length = static_cast<int>(letters.size());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(letters.data()), length, 0, length);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer.get(), hb_language_from_string("ja", -1));
  // Fills in only what is still unset, here the script; the direction and language set above stay.
  hb_buffer_guess_segment_properties(buffer.get());
  // Without ligatures every letter keeps a place of its own, for carets and for text that appears letter by letter.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(m_face->shaper, buffer.get(), &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // HarfBuzz's default scale is the font's own units, so dividing by the em gives fractions of the
  // font size: an advance of 500 in an em of 1000 is 0.5.
  const float em = m_face->outlines->units_per_EM;
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({.id = infos[i].codepoint,
                      .letter = static_cast<int>(infos[i].cluster),
                      .advance = static_cast<float>(positions[i].x_advance) / em,
                      .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / em});
  }
  return glyphs;
}

Font::GlyphPicture Font::Rasterize(uint32_t glyph, const GlyphLook& look) const {
  constexpr FT_Fixed ONE = 0x10000;
  FT_Face outlines = m_face->outlines;
  FT_Matrix slant{ONE, look.italic ? static_cast<FT_Fixed>(ITALIC_SLANT * ONE) : 0, 0, ONE};
  FT_Vector shift{ToFixed(look.shift), 0};
  // FT_Load_Glyph applies the transform, so it has to be set before. It is set for upright glyphs
  // too, since the face remembers the last one.
  FT_Set_Transform(outlines, &slant, &shift);
  // Light hinting sharpens the horizontal strokes and leaves the widths, which the layout relies on, as they are.
  if (FT_Set_Char_Size(outlines, 0, ToFixed(look.size), 0, 0) != 0 ||
      FT_Load_Glyph(outlines, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  GlyphPicture picture = m_face->Render(look.outline);
  // Render works on a copy of the loaded glyph, so the second call starts from the plain outline
  // again. The band follows only the edges, and this fills in the inside.
  if (look.outline > 0) Merge(picture, m_face->Render(0));
  return picture;
}

}  // namespace engine
