/*
 * Keeps rasterized glyphs in shared texture pages, so that a font, glyph and look is drawn once
 * until the pages are dropped. Find looks up the key and, when it is new, Add packs the picture
 * onto a shelf that ShelfFor picks. The shelves describe the last page only, so earlier pages take
 * no more glyphs. BeginPicture may drop everything when the picture changes, and entries found
 * before then must not be used after it.
 */
#include "engine/text/glyph_atlas.h"

#include <bit>

namespace engine {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr size_t MOST_PAGES = 6;
constexpr int SHELF_STEP = 8;
/// A clear border, which gives a glyph that is turned or scaled a smooth edge.
constexpr int MARGIN = 1;

/// Adding zero turns -0 into 0, which draws the same.
uint32_t BitsOf(float value) { return std::bit_cast<uint32_t>(value + 0.f); }

}  // namespace

GlyphAtlas::Key::Key(const Font& font, uint32_t glyph, const Font::GlyphLook& look)
    : font(font.Id()),
      glyph(glyph),
      size(BitsOf(look.size)),
      outline(BitsOf(look.outline)),
      shift(BitsOf(look.shift)),
      italic(look.italic) {}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<uint64_t>()(uint64_t{static_cast<uint32_t>(key.font)} << 32 | key.glyph);
  for (const uint32_t part : {key.size, key.outline, key.shift, uint32_t{key.italic}}) {
    hash ^= part + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
  }
  return hash;
}

GlyphAtlas& GlyphAtlas::Instance() {
  static GlyphAtlas atlas;
  return atlas;
}

void GlyphAtlas::BeginPicture(int picture) {
  if (std::exchange(m_picture, picture) == picture) return;
  // The exchange comes first, so the request to start afresh is used up even when there is only
  // one page.
  const bool hasGrown = std::exchange(m_startsAfresh, false) && m_pages.size() > 1;
  if (!hasGrown && m_pages.size() <= MOST_PAGES) return;
  // The three go together: entries point into the pages, and shelves describe the last of them.
  m_entries.clear();
  m_pages.clear();
  m_shelves.clear();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font& font, uint32_t glyph, const Font::GlyphLook& look) {
  const auto [place, isNew] = m_entries.try_emplace(Key(font, glyph, look));
  if (isNew) place->second = Add(font.Rasterize(glyph, look));
  return place->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font::GlyphPicture& picture) {
  const int width = picture.bitmap.Width() + 2 * MARGIN;
  const int height = picture.bitmap.Height() + 2 * MARGIN;
  // A blank glyph, or one too large for a page, gets an empty entry, which Find stores as well, so
  // it is not rasterized again.
  if (picture.bitmap.Bounds().IsEmpty() || std::max(width, height) > PAGE_SIDE) return {};

  Shelf& shelf = ShelfFor(width, height);
  const int x = std::exchange(shelf.used, shelf.used + width);
  m_pages.back()->WritePixels(picture.bitmap, x + MARGIN, shelf.y + MARGIN);

  const Vec2 size(width, height);
  // Shelves count down from the page's top but v counts up from its bottom: a height of 40 on the
  // shelf at 0 starts at 1024 - 0 - 40 = 984.
  return {.page = m_pages.back().get(),
          .uv = {Vec2(x, PAGE_SIDE - shelf.y - height) / Vec2(PAGE_SIDE), size / Vec2(PAGE_SIDE)},
          .area = {Vec2(picture.left - MARGIN, picture.top + MARGIN - height), size}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
  // Rounded up to a whole step, so that glyphs of nearly the same height share shelves: 17 becomes
  // 24.
  const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
  for (Shelf& shelf : m_shelves) {
    if (shelf.height == shelfHeight && shelf.used + width <= PAGE_SIDE) return shelf;
  }
  // Having no shelves counts as a full page, so the first glyph makes the first page.
  const int y = m_shelves.empty() ? PAGE_SIDE : m_shelves.back().y + m_shelves.back().height;
  if (y + shelfHeight <= PAGE_SIDE) return m_shelves.emplace_back(Shelf{y, shelfHeight});

  m_pages.push_back(std::make_unique<Texture>(Bitmap(PAGE_SIDE, PAGE_SIDE)));
  m_pages.back()->LetGoOfPixelsOnceUploaded();
  m_shelves = {Shelf{0, shelfHeight}};
  return m_shelves.back();
}

}  // namespace engine
