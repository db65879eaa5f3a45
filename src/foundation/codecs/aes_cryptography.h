#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>

#include "foundation/codecs/codec_error.h"

namespace tunora {

// Provides a cipher's key and vector. It is asked afresh for every operation, from any thread.
class IAesCriptoKey {
 public:
  virtual ~IAesCriptoKey() = default;

  virtual Bytes InitVector() const = 0;
  virtual Bytes Key() const = 0;
  virtual int InitVectorLength() const { return static_cast<int>(InitVector().size()); }
  virtual int KeyLength() const { return static_cast<int>(Key().size()); }
};

// A key and vector that are simply held.
class PlainAesKey : public IAesCriptoKey {
 public:
  PlainAesKey(Bytes key, Bytes initVector) : m_key(std::move(key)), m_initVector(std::move(initVector)) {}

  Bytes InitVector() const override { return m_initVector; }
  Bytes Key() const override { return m_key; }

 private:
  Bytes m_key;
  Bytes m_initVector;
};

// Rijndael in CBC mode with PKCS #7 padding. The block is as long as the vector: 16 bytes is AES, 32 bytes is not.
// Safe to use from several threads. Throws CodecError for bad data or a key of an impossible size.
class AesCryptography {
 public:
  explicit AesCryptography(std::shared_ptr<const IAesCriptoKey> key) : m_key(std::move(key)) {}
  static AesCryptography Create(std::shared_ptr<const IAesCriptoKey> key) { return AesCryptography(std::move(key)); }
  static AesCryptography Create(Bytes key, Bytes initVector);

  Bytes Encrypt(ByteView plaintext) const;
  Bytes Decrypt(ByteView ciphertext) const;
  void Encrypt(std::istream& input, std::ostream& output) const;
  void Decrypt(std::istream& input, std::ostream& output) const;
  void Encrypt(const std::filesystem::path& inputPath, const std::filesystem::path& outputPath) const;
  void Encrypt(ByteView plaintext, const std::filesystem::path& outputPath) const;
  Bytes Decrypt(const std::filesystem::path& inputPath) const;

  std::string EncryptAndEncodeBase64(std::string_view text) const;
  std::string DecodeBase64AndDecrypt(std::string_view base64) const;

 private:
  std::shared_ptr<const IAesCriptoKey> m_key;
};

}  // namespace tunora
