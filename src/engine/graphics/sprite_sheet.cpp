#include "engine/graphics/sprite_sheet.h"

#include "engine/platform/window.h"

namespace engine {
namespace {

constexpr int SHEET_SIDE = 2048;
/// Of the source around each sprite: as far as bilinear filtering reaches, and a little more for the mipmaps.
constexpr int GUTTER = 2;
/// Sprites of larger textures are not copied: reading the pixels of such a texture (an atlas) would cost too much.
constexpr int LARGEST_SOURCE_SIDE = 1024;

struct Placed {
  const Sprite* source = nullptr;
  PixelRect area;  // on the sheet, without the gutter
};

bool CanCopy(const Sprite& sprite, float density) {
  const Texture& texture = *sprite.GetTexture();
  return !dynamic_cast<const RenderTexture*>(&texture) && texture.Density() == density &&
         std::max(texture.Width(), texture.Height()) <= LARGEST_SOURCE_SIDE && !sprite.Area().IsEmpty();
}

/// The area and its gutter, with the source's edge repeated where the source ends, as clamping would sample it.
void CopyWithGutter(Bitmap& sheet, const Bitmap& source, const PixelRect& from, const PixelRect& to) {
  const auto clamp = [](int value, int size) { return std::clamp(value, 0, size - 1); };
  for (int y = -GUTTER; y < from.height + GUTTER; ++y) {
    for (int x = -GUTTER; x < from.width + GUTTER; ++x) {
      sheet.At(to.x + x, to.y + y) = source.At(clamp(from.x + x, source.Width()), clamp(from.y + y, source.Height()));
    }
  }
}

}  // namespace

std::vector<Shared<Sprite>> PackSprites(const std::vector<Shared<Sprite>>& sprites, const std::string& name) {
  std::vector<Shared<Sprite>> result = sprites;
  const auto first = std::ranges::find_if(sprites, [](const Shared<Sprite>& sprite) { return bool(sprite); });
  if (first == sprites.end()) return result;
  const float density = (*first)->GetTexture()->Density();

  // Shelves, filled from the tallest sprite down.
  std::vector<const Sprite*> unique;
  for (const Shared<Sprite>& sprite : sprites) {
    if (sprite && CanCopy(*sprite, density) && std::ranges::find(unique, &*sprite) == unique.end())
      unique.push_back(&*sprite);
  }
  std::ranges::stable_sort(unique, std::greater(), [](const Sprite* sprite) { return sprite->Area().height; });
  std::vector<Placed> placed;
  int x = 0, y = 0, shelfEnd = 0, width = 1;
  for (const Sprite* sprite : unique) {
    const int cellWidth = sprite->Area().width + 2 * GUTTER;
    const int cellHeight = sprite->Area().height + 2 * GUTTER;
    if (x + cellWidth > SHEET_SIDE) x = 0, y = shelfEnd;
    if (y + cellHeight > SHEET_SIDE || cellWidth > SHEET_SIDE) continue;
    placed.push_back({sprite, {x + GUTTER, y + GUTTER, sprite->Area().width, sprite->Area().height}});
    x += cellWidth;
    width = std::max(width, x);
    shelfEnd = std::max(shelfEnd, y + cellHeight);
  }
  if (placed.size() < 2) return result;

  Bitmap pixels(width, shelfEnd);
  std::map<const Texture*, Bitmap> sources;
  for (const Placed& sprite : placed) {
    const Texture* texture = &*sprite.source->GetTexture();
    auto source = sources.find(texture);
    if (source == sources.end()) source = sources.emplace(texture, texture->ReadPixels()).first;
    CopyWithGutter(pixels, source->second, sprite.source->Area(), sprite.area);
  }
  const auto sheet = MakeShared<Texture>(std::move(pixels), density);
  sheet->SetName(name);
  sheet->LetGoOfPixelsOnceUploaded();
  // Uploaded at once where there is a window, so that sheets made before they are first drawn are not held twice.
  if (Window::Current()) sheet->Gpu();

  std::map<const Sprite*, Shared<Sprite>> copies;
  for (const Placed& sprite : placed) {
    auto copy = MakeShared<Sprite>(sheet, sprite.area, sprite.source->Pivot(), sprite.source->Border());
    copy->SetName(sprite.source->Name());
    copies.emplace(sprite.source, std::move(copy));
  }
  for (Shared<Sprite>& sprite : result) {
    if (!sprite) continue;
    if (const auto copy = copies.find(&*sprite); copy != copies.end()) sprite = copy->second;
  }
  return result;
}

}  // namespace engine
