/*
 * Computes digests, HMACs and random bytes through OpenSSL, turning its failure codes into
 * CodecError. The stream and path overloads load the whole content into memory and pass it to the
 * ByteView overload, which picks the algorithm for Digest. Nothing is kept between calls.
 */
#include "foundation/codecs/hash_calculator.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/device/file_io.h"
#include "foundation/codecs/streams.h"

namespace tunora::HashCalculator {
namespace {

Bytes Digest(const EVP_MD* algorithm, ByteView bytes) {
  // The buffer must have the algorithm's full length before the call, as EVP_Digest writes without
  // checking: 16 bytes for MD5, 20 for SHA-1, 32 for SHA-256.
  Bytes digest(EVP_MD_get_size(algorithm));
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr)) {
    throw CodecError("The digest failed");
  }
  return digest;
}

}  // namespace

Bytes CalculateMD5(ByteView bytes) { return Digest(EVP_md5(), bytes); }
Bytes CalculateMD5(std::istream& stream) { return CalculateMD5(ReadToEnd(stream)); }
Bytes CalculateMD5(const std::filesystem::path& path) { return CalculateMD5(ReadFileBytes(path)); }

Bytes CalculateSHA1(ByteView bytes) { return Digest(EVP_sha1(), bytes); }
Bytes CalculateSHA1(std::istream& stream) { return CalculateSHA1(ReadToEnd(stream)); }
Bytes CalculateSHA1(const std::filesystem::path& path) { return CalculateSHA1(ReadFileBytes(path)); }

Bytes CalculateSHA256(ByteView bytes) { return Digest(EVP_sha256(), bytes); }
Bytes CalculateSHA256(std::istream& stream) { return CalculateSHA256(ReadToEnd(stream)); }
Bytes CalculateSHA256(const std::filesystem::path& path) { return CalculateSHA256(ReadFileBytes(path)); }

Bytes CalculateHmacSHA256(ByteView key, ByteView message) {
  Bytes digest(EVP_MD_get_size(EVP_sha256()));
  const void* keyData = key.empty() ? "" : AsText(key).data();  // A null key would mean "keep the previous one".
  const int keySize = static_cast<int>(key.size());
  if (!HMAC(EVP_sha256(), keyData, keySize, message.data(), message.size(), digest.data(), nullptr)) {
    throw CodecError("The digest failed");
  }
  return digest;
}

bool DigestsEqual(ByteView a, ByteView b) {
  // The lengths are compared first because CRYPTO_memcmp reads a.size() bytes from both sides.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace tunora::HashCalculator

namespace tunora {

Bytes SecureRandomBytes(size_t count) {
  Bytes bytes(count);
  // RAND_bytes can report failure as 0 or as -1, and -1 would pass a plain truth test, so the
  // result is compared with 1.
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw CodecError("No random bytes are available");
  return bytes;
}

}  // namespace tunora
