#pragma once

#include "engine/format/bytes.h"
#include "engine/graphics/texture.h"

/// The form of a picture inside an encrypted asset: width (2 bytes), height (2) and format (4), all big-endian, and
/// then the pixels, top row first.
namespace tunora::Texture2DBinaryBuilder {

/// The one format there is: 8 bits each of red, green, blue and straight alpha.
inline constexpr uint32_t FORMAT_RGBA32 = 4;

Bytes ToBytes(const Texture& texture);
/// Throws CodecError when the pixels do not fit the header.
Shared<Texture> FromBytes(ByteView bytes);

}  // namespace tunora::Texture2DBinaryBuilder
