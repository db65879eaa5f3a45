/*
 * Tries the text in a fixed order: empty, the two built-in names, then Base64 image data, falling
 * back to noData when a step fails.
 */
#include "screens/room/common/camp_thumbnail.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "foundation/codecs/base64.h"

namespace tunora {

Shared<Sprite> CampThumbnailSprite(const std::string& text, const Shared<Sprite>& noData,
                                   const std::vector<Shared<Sprite>>& offsets) {
  // Covers a short list and a null entry alike: with one offset given, "reset" asks for index 1
  // and gets noData.
  const auto offset = [&](size_t index) { return index < offsets.size() && offsets[index] ? offsets[index] : noData; };
  if (text.empty()) return noData;
  if (text == "default") return offset(0);
  if (text == "reset") return offset(1);
  Bytes bytes;
  try {
    bytes = Base64::Decode(text);
  } catch (const CodecError&) {
    return noData;
  }
  const Shared<Texture> texture = Texture::FromFile(std::move(bytes));
  if (!texture) return noData;
  return MakeShared<Sprite>(texture, PixelRect{0, 0, texture->Width(), texture->Height()}, Vec2(0, 0));
}

}  // namespace tunora
