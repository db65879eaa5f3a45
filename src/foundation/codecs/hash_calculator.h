#pragma once

#include <filesystem>
#include <iosfwd>

#include "foundation/codecs/codec_error.h"

// Raw digests of bytes, of the rest of a stream, or of a file. To digest a text, pass AsBytes(text).
namespace tunora::HashCalculator {

Bytes CalculateMD5(ByteView bytes);
Bytes CalculateMD5(std::istream& stream);
Bytes CalculateMD5(const std::filesystem::path& path);
Bytes CalculateSHA1(ByteView bytes);
Bytes CalculateSHA1(std::istream& stream);
Bytes CalculateSHA1(const std::filesystem::path& path);
Bytes CalculateSHA256(ByteView bytes);
Bytes CalculateSHA256(std::istream& stream);
Bytes CalculateSHA256(const std::filesystem::path& path);

// A text would be taken for a path.
Bytes CalculateMD5(const std::string&) = delete;
Bytes CalculateSHA1(const std::string&) = delete;
Bytes CalculateSHA256(const std::string&) = delete;

Bytes CalculateHmacSHA256(ByteView key, ByteView message);

// Takes the same time wherever the two differ, as checking a signature must.
bool DigestsEqual(ByteView a, ByteView b);

}  // namespace tunora::HashCalculator

namespace tunora {

// Unpredictable bytes for keys, tokens and nonces.
Bytes SecureRandomBytes(size_t count);

}  // namespace tunora
