#include "engine/graphics/sprite_sheet.h"

#include "engine/core/component.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

constexpr int SHEET_SIDE = 2048;
/// Of the source around each sprite: as far as bilinear filtering reaches, and a little more for the mipmaps.
constexpr int GUTTER = 2;
/// Sprites of larger textures are not copied: reading the pixels of such a texture (an atlas) would cost too much.
constexpr int LARGEST_SOURCE_SIDE = 1024;

/// Transparent pixels kept around what a sprite shows, so that filtering and the mipmaps fade its edge as they did in
/// its source: as far as the smallest mipmap reaches.
constexpr int KEPT_MARGIN = 8;
/// The side of a pixel of the smallest mipmap, in pixels of the picture.
constexpr int MIPMAP_GRID = 8;

struct Placed {
  const Sprite* source = nullptr;
  PixelRect from;  // of the source, without its transparent margins
  PixelRect area;  // on the sheet, without the gutter
};

bool CanCopy(const Sprite& sprite, float density) {
  const Texture& texture = *sprite.GetTexture();
  return !dynamic_cast<const RenderTexture*>(&texture) && texture.Density() == density &&
         std::max(texture.Width(), texture.Height()) <= LARGEST_SOURCE_SIDE && !sprite.Area().IsEmpty();
}

/// The part of the sprite's area that shows something, with KEPT_MARGIN around it; all of it for a sprite with a
/// border or margins, which are kept as they are. At least one pixel, for a sprite that shows nothing.
PixelRect ShownPart(const Sprite& sprite, const Bitmap& source) {
  const PixelRect area = sprite.Area();
  if (!sprite.Border().IsEmpty() || !sprite.Margins().IsEmpty()) return area;
  int left = area.x + area.width, right = area.x, top = area.y + area.height, bottom = area.y;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (source.At(x, y).a == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
  }
  if (left >= right) return {area.x, area.y, 1, 1};
  return PixelRect{left - KEPT_MARGIN, top - KEPT_MARGIN, right - left + 2 * KEPT_MARGIN,
                   bottom - top + 2 * KEPT_MARGIN}
      .Intersection(area);
}

/// The sprite's own margins, and what its copy leaves off.
SpriteMargins MarginsOf(const Sprite& sprite, const PixelRect& shown) {
  const PixelRect& area = sprite.Area();
  const SpriteMargins& own = sprite.Margins();
  return {.left = own.left + shown.x - area.x,
          .top = own.top + shown.y - area.y,
          .right = own.right + area.x + area.width - shown.x - shown.width,
          .bottom = own.bottom + area.y + area.height - shown.y - shown.height};
}

/// The area and its gutter, with the source's edge repeated where the source ends, as clamping would sample it.
Bitmap CutWithGutter(const Bitmap& source, const PixelRect& from) {
  const auto clamp = [](int value, int size) { return std::clamp(value, 0, size - 1); };
  Bitmap cut(from.width + 2 * GUTTER, from.height + 2 * GUTTER);
  for (int y = 0; y < cut.Height(); ++y) {
    for (int x = 0; x < cut.Width(); ++x) {
      cut.At(x, y) = source.At(clamp(from.x + x - GUTTER, source.Width()), clamp(from.y + y - GUTTER, source.Height()));
    }
  }
  return cut;
}

struct Shelves {
  std::vector<Placed> placed;
  int width = 1, height = 0;

  int64_t Pixels() const { return int64_t{width} * height; }
};

/// How far to move from `at` so that a copy lies on the same grid of the smallest mipmap as its source.
int ToGrid(int at, int source) { return ((source - at) % MIPMAP_GRID + MIPMAP_GRID) % MIPMAP_GRID; }

int OnGrid(int size) { return (size + MIPMAP_GRID - 1) / MIPMAP_GRID * MIPMAP_GRID; }

/// Fills shelves as wide as `side` from the tallest sprite down; those that do not fit are left out. Each copy lies
/// where the mipmaps average the same pixels together as its source's do. Their rows count from the bottom, so the
/// sheet's height is a whole number of grid squares.
Shelves Shelve(const std::vector<Placed>& tallestFirst, int side) {
  Shelves shelves;
  int x = 0, y = 0;
  for (Placed sprite : tallestFirst) {
    const int fromBottom = sprite.from.y - sprite.source->GetTexture()->Height();
    int right = ToGrid(x + GUTTER, sprite.from.x);
    int down = ToGrid(y + GUTTER, fromBottom);
    if (x + right + sprite.from.width + 2 * GUTTER > side) {
      x = 0, y = shelves.height;
      right = ToGrid(GUTTER, sprite.from.x);
      down = ToGrid(y + GUTTER, fromBottom);
    }
    const int cellWidth = right + sprite.from.width + 2 * GUTTER;
    const int cellHeight = down + sprite.from.height + 2 * GUTTER;
    if (y + cellHeight > SHEET_SIDE || cellWidth > side) continue;
    sprite.area = {x + right + GUTTER, y + down + GUTTER, sprite.from.width, sprite.from.height};
    shelves.placed.push_back(sprite);
    x += cellWidth;
    shelves.width = std::max(shelves.width, OnGrid(x));
    shelves.height = std::max(shelves.height, OnGrid(y + cellHeight));
  }
  return shelves;
}

/// Of the widths that leave out the fewest sprites, the one that wastes the fewest pixels.
Shelves ShelveTightly(std::vector<Placed> sprites) {
  std::ranges::stable_sort(sprites, std::greater(), [](const Placed& sprite) { return sprite.from.height; });
  constexpr int WIDTH_STEP = 16;
  Shelves best = Shelve(sprites, SHEET_SIDE);
  for (int side = WIDTH_STEP; side < SHEET_SIDE; side += WIDTH_STEP) {
    Shelves shelves = Shelve(sprites, side);
    if (shelves.placed.size() == best.placed.size() && shelves.Pixels() < best.Pixels()) best = std::move(shelves);
  }
  return best;
}

/// The copies of a list of sprites, while both the sprites and their copies are about.
struct Packed {
  struct Entry {
    bool isNone = false;
    Weak<Sprite> source, copy;
  };
  std::vector<Entry> entries;

  bool IsOf(const std::vector<Shared<Sprite>>& sprites) const {
    return std::ranges::equal(entries, sprites, [](const Entry& entry, const Shared<Sprite>& sprite) {
      return entry.isNone ? !sprite : sprite && entry.source.Lock() == sprite;
    });
  }
  bool IsHeld() const {
    return std::ranges::all_of(
        entries, [](const Entry& entry) { return entry.isNone || (entry.source.Lock() && entry.copy.Lock()); });
  }
};

/// Only the main thread packs.
std::vector<Packed>& ThePacked() {
  static std::vector<Packed> packed;
  return packed;
}

/// What the sheets are cut from: the part of each sprite that its copy shows, with its gutter. Each texture is read
/// once, and only the cuts are kept.
struct Cuts {
  std::vector<Placed> sprites;  // in the order given
  std::map<const Sprite*, Bitmap> pixels;
};

/// Of the sprites that can be copied at that density, each once.
Cuts CutOut(const std::vector<Shared<Sprite>>& sprites, float density) {
  Cuts cuts;
  std::vector<const Texture*> textures;
  for (const Shared<Sprite>& sprite : sprites) {
    if (!sprite || !CanCopy(*sprite, density)) continue;
    if (std::ranges::find(cuts.sprites, &*sprite, &Placed::source) != cuts.sprites.end()) continue;
    cuts.sprites.push_back({.source = &*sprite});
    if (std::ranges::find(textures, &*sprite->GetTexture()) == textures.end())
      textures.push_back(&*sprite->GetTexture());
  }
  for (const Texture* texture : textures) {
    const Bitmap source = texture->ReadPixels();
    for (Placed& sprite : cuts.sprites) {
      if (&*sprite.source->GetTexture() != texture) continue;
      sprite.from = ShownPart(*sprite.source, source);
      cuts.pixels.emplace(sprite.source, CutWithGutter(source, sprite.from));
    }
  }
  return cuts;
}

/// Copies the shelved sprites onto a new sheet, and lets go of their cuts. Returns each source's copy.
std::map<const Sprite*, Shared<Sprite>> MakeSheet(const Shelves& shelves, Cuts& cuts, float density,
                                                  const std::string& name) {
  Bitmap pixels(shelves.width, shelves.height);
  for (const Placed& sprite : shelves.placed) {
    const auto cut = cuts.pixels.find(sprite.source);
    pixels.Paste(cut->second, sprite.area.x - GUTTER, sprite.area.y - GUTTER);
    cuts.pixels.erase(cut);
  }
  const auto sheet = MakeShared<Texture>(std::move(pixels), density);
  sheet->SetName(name);
  sheet->LetGoOfPixelsOnceUploaded();
  // Uploaded at once where there is a window, so that sheets made before they are first drawn are not held twice.
  if (Window::Current()) sheet->Gpu();

  std::map<const Sprite*, Shared<Sprite>> copies;
  for (const Placed& sprite : shelves.placed) {
    auto copy = MakeShared<Sprite>(sheet, sprite.area, sprite.source->Pivot(), sprite.source->Border(),
                                   MarginsOf(*sprite.source, sprite.from));
    copy->SetName(sprite.source->Name());
    copies.emplace(sprite.source, std::move(copy));
  }
  return copies;
}

std::vector<Shared<Sprite>> Pack(const std::vector<Shared<Sprite>>& sprites, const std::string& name) {
  std::vector<Shared<Sprite>> result = sprites;
  const auto first = std::ranges::find_if(sprites, [](const Shared<Sprite>& sprite) { return bool(sprite); });
  if (first == sprites.end()) return result;
  const float density = (*first)->GetTexture()->Density();

  Cuts cuts = CutOut(sprites, density);
  const Shelves shelves = ShelveTightly(cuts.sprites);
  if (shelves.placed.size() < 2) return result;
  const std::map<const Sprite*, Shared<Sprite>> copies = MakeSheet(shelves, cuts, density, name);
  for (Shared<Sprite>& sprite : result) {
    if (!sprite) continue;
    if (const auto copy = copies.find(&*sprite); copy != copies.end()) sprite = copy->second;
  }
  return result;
}

/// Hands every sprite that a described value holds to `swap`, and puts in what it returns.
void SwapSprites(const ValueType& type, void* value, const std::function<Shared<Sprite>(Shared<Sprite>)>& swap) {
  switch (type.kind) {
    case ValueKind::Asset: {
      const auto& asset = type.As<AssetType>();
      if (Shared<Sprite> sprite = asset.get(value).As<Sprite>()) {
        if (Shared<Sprite> swapped = swap(sprite); swapped != sprite) asset.set(value, swapped);
      }
      return;
    }
    case ValueKind::List: {
      const auto& list = type.As<ListType>();
      const size_t size = list.size(value).value_or(0);
      for (size_t i = 0; i < size; ++i) SwapSprites(list.element(), list.at(value, i), swap);
      return;
    }
    case ValueKind::Map: {
      const auto& map = type.As<MapType>();
      for (const std::string& key : map.keys(value)) SwapSprites(map.element(), map.at(value, key), swap);
      return;
    }
    case ValueKind::Optional: {
      const auto& optional = type.As<OptionalType>();
      if (const void* held = optional.get(value)) SwapSprites(optional.element(), const_cast<void*>(held), swap);
      return;
    }
    case ValueKind::Record:
      for (const RecordField& field : type.As<RecordType>().fields) SwapSprites(field.type(), field.In(value), swap);
      return;
    default: return;
  }
}

/// Over the described fields of the object's components and of all below it. Those of an object in a scene that
/// changed are told so; a template's are not, as it is never created.
void SwapSprites(GameObject& object, const std::function<Shared<Sprite>(Shared<Sprite>)>& swap) {
  const bool isLive = bool(object.GetScene());
  for (const std::unique_ptr<Component>& component : object.Components()) {
    bool changed = false;
    for (const ComponentField& field : component->GetComponentType().Fields()) {
      SwapSprites(field.type, field.in(*component), [&](Shared<Sprite> sprite) {
        Shared<Sprite> swapped = swap(sprite);
        changed |= swapped != sprite;
        return swapped;
      });
    }
    if (changed && isLive) component->OnFieldsChanged();
  }
  for (const Ref<GameObject>& child : object.Children()) SwapSprites(*child, swap);
}

}  // namespace

std::vector<Shared<Sprite>> PackSprites(const std::vector<Shared<Sprite>>& sprites, const std::string& name) {
  std::vector<Packed>& packed = ThePacked();
  std::erase_if(packed, [](const Packed& sheet) { return !sheet.IsHeld(); });
  for (const Packed& sheet : packed) {
    if (!sheet.IsOf(sprites)) continue;
    std::vector<Shared<Sprite>> copies;
    for (const Packed::Entry& entry : sheet.entries) copies.push_back(entry.copy.Lock());
    return copies;
  }
  std::vector<Shared<Sprite>> copies = Pack(sprites, name);
  Packed& sheet = packed.emplace_back();
  for (size_t i = 0; i < sprites.size(); ++i) sheet.entries.push_back({!sprites[i], sprites[i], copies[i]});
  return copies;
}

void SpriteAtlas::Add(const std::vector<Shared<Sprite>>& sprites) {
  std::vector<Shared<Sprite>> fresh;
  std::vector<float> densities;
  for (const Shared<Sprite>& sprite : sprites) {
    if (!sprite || m_copies.contains(&*sprite)) continue;
    fresh.push_back(sprite);
    const float density = sprite->GetTexture()->Density();
    if (std::ranges::find(densities, density) == densities.end()) densities.push_back(density);
  }
  for (const float density : densities) {
    Cuts cuts = CutOut(fresh, density);
    std::vector<Placed> left = cuts.sprites;
    while (left.size() >= 2) {
      const Shelves shelves = ShelveTightly(left);
      if (shelves.placed.size() < 2) break;
      const std::string page = m_pages == 0 ? m_name : fmt::format("{}_{}", m_name, m_pages + 1);
      ++m_pages;
      for (auto& [placed, copy] : MakeSheet(shelves, cuts, density, page)) {
        const Sprite* source = placed;
        m_copies.emplace(source, Copy{*std::ranges::find(fresh, source, &Shared<Sprite>::Get), std::move(copy)});
        std::erase_if(left, [source](const Placed& sprite) { return sprite.source == source; });
      }
    }
  }
}

Shared<Sprite> SpriteAtlas::CopyOf(const Shared<Sprite>& sprite) const {
  if (!sprite) return sprite;
  const auto found = m_copies.find(&*sprite);
  return found == m_copies.end() ? sprite : found->second.copy;
}

std::vector<Shared<Sprite>> SpriteAtlas::SpritesOf(const GameObject& object) {
  std::vector<Shared<Sprite>> sprites;
  SwapSprites(const_cast<GameObject&>(object), [&](Shared<Sprite> sprite) {
    if (std::ranges::find(sprites, sprite) == sprites.end()) sprites.push_back(sprite);
    return sprite;
  });
  return sprites;
}

int SpriteAtlas::Apply(GameObject& object) const {
  int replaced = 0;
  SwapSprites(object, [&](Shared<Sprite> sprite) {
    Shared<Sprite> copy = CopyOf(sprite);
    replaced += copy != sprite;
    return copy;
  });
  return replaced;
}

}  // namespace engine
