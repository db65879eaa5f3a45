/*
 * Writes a picture as an eight-byte big-endian header followed by its raw pixels, and reads it
 * back. Reading checks the length, the format and the sides before it allocates the bitmap, so bad
 * input ends in CodecError and not in a copy past the buffer.
 */
#include "foundation/utils/texture_2d_binary_builder.h"

#include <cstring>

#include "foundation/codecs/codec_error.h"

namespace tunora::Texture2DBinaryBuilder {
namespace {

constexpr size_t HEADER_BYTES = 8;

// Writes the lowest `size` bytes, highest first: 300 in two bytes gives 1 and 44. Higher bits are
// dropped.
void AppendBigEndian(Bytes& bytes, uint32_t value, int size) {
  for (int index = size - 1; index >= 0; --index) bytes.push_back(static_cast<uint8_t>(value >> (8 * index)));
}

uint32_t ReadBigEndian(ByteView bytes) {
  uint32_t value = 0;
  for (const uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

bool IsValidSide(uint32_t pixels) { return pixels >= 1 && pixels <= Bitmap::MAX_SIDE; }

}  // namespace

Bytes ToBytes(const Texture& texture) {
  const Bitmap bitmap = texture.ReadPixels();
  Bytes bytes;
  AppendBigEndian(bytes, bitmap.Width(), 2);
  AppendBigEndian(bytes, bitmap.Height(), 2);
  AppendBigEndian(bytes, FORMAT_RGBA32, 4);
  const auto* pixels = reinterpret_cast<const uint8_t*>(bitmap.Pixels().data());
  bytes.insert(bytes.end(), pixels, pixels + bitmap.Pixels().size_bytes());
  return bytes;
}

Shared<Texture> FromBytes(ByteView bytes) {
  if (bytes.size() < HEADER_BYTES) throw CodecError("The picture's header is cut short");
  const uint32_t width = ReadBigEndian(bytes.subspan(0, 2));
  const uint32_t height = ReadBigEndian(bytes.subspan(2, 2));
  if (ReadBigEndian(bytes.subspan(4, 4)) != FORMAT_RGBA32) throw CodecError("The picture's format is unknown");
  const ByteView pixels = bytes.subspan(HEADER_BYTES);
  // The length must match exactly, as memcpy below relies on it: with four-byte pixels, 2 by 3
  // needs 24 bytes. Starting the product with sizeof keeps it in size_t.
  if (!IsValidSide(width) || !IsValidSide(height) || pixels.size() != sizeof(Pixel) * width * height) {
    throw CodecError("The picture's pixels do not fit its size");
  }
  Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
  std::memcpy(bitmap.Pixels().data(), pixels.data(), pixels.size());
  return MakeShared<Texture>(std::move(bitmap));
}

}  // namespace tunora::Texture2DBinaryBuilder
