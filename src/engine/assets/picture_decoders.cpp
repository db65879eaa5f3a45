/*
 * Decodes pictures, areas of an atlas and fonts. Both "picture" and "sprite" entries can be had as
 * a Texture or as a Sprite, through one primary and one secondary decoder each. Sprites share a
 * texture that the pack loads, while the Texture of an atlas entry gets pixels of its own.
 */
#include "engine/assets/asset_decoder.h"
#include "engine/assets/pack_format.h"
#include "engine/graphics/sprite.h"
#include "engine/text/font.h"

namespace engine {
namespace {

using PackFormat::PictureMeta;

// The area is x, y, width and height, with fractions cut off: (64, 0, 32, 16) is 32 by 16 pixels,
// starting 64 from the left.
PixelRect AtlasArea(const PictureMeta& meta) {
  const glm::ivec4 area(meta.area);
  return {area.x, area.y, area.z, area.w};
}

Shared<Asset> MakeSprite(const Shared<Texture>& texture, const PixelRect& area, const PictureMeta& meta) {
  return MakeShared<Sprite>(texture, area, meta.pivot,
                            SpriteBorder{meta.border[0], meta.border[1], meta.border[2], meta.border[3]});
}

Shared<Asset> DecodeTexture(const AssetSource& source) {
  const Shared<Texture> texture = Texture::FromFile(source.read(), FromJson<PictureMeta>(source.meta).scale);
  if (!texture) throw PackError("it is no whole PNG or JPEG file");
  return texture;
}

Shared<Asset> DecodeWholeSprite(const AssetSource& source) {
  // Loading through the pack, rather than decoding again, makes the sprite share its Texture with
  // whoever else loads this picture.
  const Shared<Texture> texture = source.pack.Load<Texture>(source.name);
  return MakeSprite(texture, {0, 0, texture->Width(), texture->Height()}, FromJson<PictureMeta>(source.meta));
}

Shared<Asset> DecodeAtlasSprite(const AssetSource& source) {
  const auto meta = FromJson<PictureMeta>(source.meta);
  const Shared<Texture> atlas = source.pack.Load<Texture>(meta.atlas);
  // The atlas is also none when it is there but failed to decode; the pack has then logged why.
  if (!atlas) throw PackError("its atlas is missing");
  return MakeSprite(atlas, AtlasArea(meta), meta);
}

// A Texture has no area to narrow it, so the part is copied out. The copy does not hold the atlas,
// which can be released afterwards.
Shared<Asset> CutFromAtlas(const AssetSource& source) {
  const auto meta = FromJson<PictureMeta>(source.meta);
  return MakeShared<Texture>(source.pack.Load<Texture>(meta.atlas)->ReadPixels().Crop(AtlasArea(meta)), meta.scale);
}

Shared<Asset> DecodeFont(const AssetSource& source) { return MakeShared<Font>(source.read()); }

// The `true` marks the secondary form. A plain Load therefore gives a Texture for a "picture" but
// a Sprite for a "sprite".
const bool REGISTERED = AssetDecoders::Register({"picture", typeid(Texture), &DecodeTexture}) &&
                        AssetDecoders::Register({"picture", typeid(Sprite), &DecodeWholeSprite, true}) &&
                        AssetDecoders::Register({"sprite", typeid(Sprite), &DecodeAtlasSprite}) &&
                        AssetDecoders::Register({"sprite", typeid(Texture), &CutFromAtlas, true}) &&
                        AssetDecoders::Register({"font", typeid(Font), &DecodeFont});

}  // namespace
}  // namespace engine
