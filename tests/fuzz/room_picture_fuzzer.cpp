#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "foundation/codecs/base64.h"
#include "screens/room/common/camp_thumbnail.h"

using engine::Bitmap;

namespace {

/// Rows of a band as the graphics card is given them: about a megabyte.
int BandRows(int width) { return (1 << 20) / (std::max(width, 1) * static_cast<int>(sizeof(engine::Pixel))) + 1; }

}  // namespace

// A room's picture as another player sends it, after any damage, both as the Base64 of the input and as the input's
// own text. What reads as a picture has the size that its file claims, and decodes in whole bands of that width, in
// order, or whole at once; anything else gives the picture of no data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::ByteView file(data, size);
  static const auto noData = MakeShared<engine::Sprite>(MakeShared<engine::Texture>(Bitmap(1, 1)));
  tunora::CampThumbnailSprite(std::string(engine::AsText(file)), noData, {});
  const auto sprite = tunora::CampThumbnailSprite(tunora::Base64::Encode(file), noData, {});
  const auto claimed = Bitmap::Measure(file);
  if (sprite != noData) {
    if (!claimed) std::abort();
    if (sprite->GetTexture()->Width() != claimed->width || sprite->GetTexture()->Height() != claimed->height)
      std::abort();
  }
  if (!claimed) return 0;

  int rows = 0;
  const bool inBands = Bitmap::DecodeInBands(file, BandRows(claimed->width), [&](const Bitmap& band, int firstRow) {
    if (firstRow != rows || band.Width() != claimed->width || band.Height() <= 0) std::abort();
    rows += band.Height();
    if (rows > claimed->height) std::abort();
  });
  if (inBands && rows != claimed->height) std::abort();
  if (!inBands) {
    if (const auto whole = Bitmap::Decode(file); whole && whole->Bounds() != *claimed) std::abort();
  }
  return 0;
}
