#pragma once

#include <iosfwd>

#include "foundation/codecs/codec_error.h"

// The zlib format, at level 6. Damaged or cut data throws CodecError.
namespace tunora::BinaryCompressor {

Bytes Compress(ByteView bytes);
Bytes Compress(std::string_view text);
Bytes Compress(std::istream& stream);
std::string CompressAndEncodeBase64(std::string_view text);

Bytes Decompress(ByteView compressed);
Bytes Decompress(std::istream& stream);
std::string DecompressString(ByteView compressed);
Bytes DecodeBase64AndDecompress(std::string_view base64);
std::string DecodeBase64AndDecompressString(std::string_view base64);

}  // namespace tunora::BinaryCompressor
