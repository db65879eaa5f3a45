#pragma once

#include <iosfwd>

#include "foundation/codecs/codec_error.h"

// The zlib format, at level 6. Damaged or cut data throws CodecError, and so does data that would inflate past the
// limit: a few bytes of a stream can stand for gigabytes.
namespace tunora::BinaryCompressor {

inline constexpr size_t DEFAULT_LIMIT_BYTES = 8 << 20;

Bytes Compress(ByteView bytes);
Bytes Compress(std::string_view text);
Bytes Compress(std::istream& stream);
std::string CompressAndEncodeBase64(std::string_view text);

Bytes Decompress(ByteView compressed, size_t limitBytes = DEFAULT_LIMIT_BYTES);
Bytes Decompress(std::istream& stream, size_t limitBytes = DEFAULT_LIMIT_BYTES);
std::string DecompressString(ByteView compressed, size_t limitBytes = DEFAULT_LIMIT_BYTES);
Bytes DecodeBase64AndDecompress(std::string_view base64, size_t limitBytes = DEFAULT_LIMIT_BYTES);
std::string DecodeBase64AndDecompressString(std::string_view base64, size_t limitBytes = DEFAULT_LIMIT_BYTES);

}  // namespace tunora::BinaryCompressor
