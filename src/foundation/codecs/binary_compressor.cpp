/*
 * Wraps zlib's one-shot compress2 and its streaming inflate. The text, stream and Base64 forms
 * convert their input and end in the ByteView overloads of Compress and Decompress, so error
 * handling and the size limit live there. No state is kept between calls.
 */
#include "foundation/codecs/binary_compressor.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

#include "foundation/codecs/base64.h"
#include "foundation/codecs/streams.h"

namespace tunora::BinaryCompressor {
namespace {

constexpr int LEVEL = 6;
constexpr size_t CHUNK_BYTES = 16 * 1024;

}  // namespace

Bytes Compress(ByteView bytes) {
  // The size goes in as the capacity and comes out as the length written. compressBound gives the
  // worst case, so even input that grows fits.
  uLongf size = compressBound(bytes.size());
  Bytes compressed(size);
  if (compress2(compressed.data(), &size, bytes.data(), bytes.size(), LEVEL) != Z_OK) {
    throw CodecError("Compression failed");
  }
  compressed.resize(size);
  return compressed;
}

Bytes Compress(std::string_view text) { return Compress(AsBytes(text)); }
Bytes Compress(std::istream& stream) { return Compress(ReadToEnd(stream)); }
std::string CompressAndEncodeBase64(std::string_view text) { return Base64::Encode(Compress(text)); }

Bytes Decompress(ByteView compressed, size_t limitBytes) {
  // Members left out are zero, which makes zlib use its own allocator.
  z_stream stream{.next_in = compressed.data(), .avail_in = static_cast<uInt>(compressed.size())};
  if (inflateInit(&stream) != Z_OK) throw CodecError("Decompression failed");
  // Frees zlib's state on every way out, throws included.
  const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, inflateEnd);

  Bytes inflated;
  std::array<uint8_t, CHUNK_BYTES> chunk;
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    // Checked before the copy, so the result never grows past the limit. With a limit of 20000,
    // the first full chunk of 16384 is kept and a second, reaching 32768, throws.
    if (inflated.size() + static_cast<size_t>(stream.next_out - chunk.data()) > limitBytes) {
      throw CodecError(fmt::format("The compressed data inflates past {} bytes", limitBytes));
    }
    inflated.insert(inflated.end(), chunk.data(), stream.next_out);
  }
  // Input that runs out early makes inflate return Z_BUF_ERROR, which ends the loop; empty input
  // does so on the first pass.
  if (status != Z_STREAM_END) throw CodecError("The compressed data is damaged or cut short");
  return inflated;
}

Bytes Decompress(std::istream& stream, size_t limitBytes) { return Decompress(ReadToEnd(stream), limitBytes); }
std::string DecompressString(ByteView compressed, size_t limitBytes) {
  return ToText(Decompress(compressed, limitBytes));
}
Bytes DecodeBase64AndDecompress(std::string_view base64, size_t limitBytes) {
  return Decompress(Base64::Decode(base64), limitBytes);
}
std::string DecodeBase64AndDecompressString(std::string_view base64, size_t limitBytes) {
  return DecompressString(Base64::Decode(base64), limitBytes);
}

}  // namespace tunora::BinaryCompressor
