/*
 * Turns byte buffers, streams, files and Base64 text into ciphertext and back. The other overloads
 * lead to the two that take a ByteView and return Bytes: these build a BlockTransform, which
 * fetches and checks the key and vector, and handle the padding around its pass in place. The
 * vector's length picks the library, OpenSSL for 16-byte blocks and mcrypt for 24 or 32. Data is
 * held in memory whole, so a stream or file is read to its end before output is written.
 */
#include "foundation/codecs/aes_cryptography.h"

#include <mcrypt.h>
#include <openssl/evp.h>

#include <algorithm>
#include <mutex>

#include <fmt/format.h>

#include "engine/device/file_io.h"
#include "foundation/codecs/base64.h"
#include "foundation/codecs/streams.h"

namespace tunora {
namespace {

constexpr size_t AES_BLOCK_BYTES = 16;

enum class Direction { Encrypt, Decrypt };

// Tested for the key and the block separately, so a 32-byte key may go with a 16-byte vector.
bool IsRijndaelSize(size_t bytes) { return bytes == 16 || bytes == 24 || bytes == 32; }

// The cipher over whole blocks, in place, with the provider's key as it is now.
class BlockTransform {
 public:
  explicit BlockTransform(const IAesCriptoKey& provider) : m_key(provider.Key()), m_vector(provider.InitVector()) {
    // The lengths come from calls of their own, so a provider whose answers do not agree is
    // refused here.
    const bool isAsDeclared =
        std::ssize(m_key) == provider.KeyLength() && std::ssize(m_vector) == provider.InitVectorLength();
    if (!isAsDeclared || !IsRijndaelSize(m_key.size()) || !IsRijndaelSize(m_vector.size())) {
      throw CodecError("The cipher's key or vector has an impossible size");
    }
  }

  size_t BlockSize() const { return m_vector.size(); }

  void Apply(Direction direction, Bytes& data) {
    const bool succeeded = BlockSize() == AES_BLOCK_BYTES ? ApplyAes(direction, data) : ApplyWide(direction, data);
    if (!succeeded) throw CodecError("The cipher failed");
  }

 private:
  bool ApplyAes(Direction direction, Bytes& data) {
    // The name carries the key's length in bits: 32 bytes give aes-256-cbc.
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("aes-{}-cbc", m_key.size() * 8).c_str());
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const int encrypts = direction == Direction::Encrypt ? 1 : 0;
    int written = 0;
    // Padding is off because Encrypt and Decrypt handle it themselves. With it on, decryption
    // would hold back the last block and `written` would fall short; with it off, whole blocks all
    // come out of the update and no final call is needed.
    return context && EVP_CipherInit_ex(context.get(), cipher, nullptr, m_key.data(), m_vector.data(), encrypts) &&
           EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
           EVP_CipherUpdate(context.get(), data.data(), &written, data.data(), static_cast<int>(data.size())) &&
           written == std::ssize(data);
  }

  // OpenSSL has no blocks wider than AES's.
  bool ApplyWide(Direction direction, Bytes& data) {
    // Setting up fills tables that all of the library's users share.
    static std::mutex setupLock;
    // Declared before the module so that it is destroyed after it: mcrypt_module_close then runs
    // under the lock on every return.
    std::unique_lock lock(setupLock);
    // The number is the width of the block, not of the key: a 32-byte vector gives rijndael-256
    // whatever the key's length.
    std::string algorithm = fmt::format("rijndael-{}", BlockSize() * 8);
    std::string mode = "cbc";
    const std::unique_ptr<CRYPT_STREAM, int (*)(MCRYPT)> module(
        mcrypt_module_open(algorithm.data(), nullptr, mode.data(), nullptr), mcrypt_module_close);
    if (!module) return false;
    if (mcrypt_generic_init(module.get(), m_key.data(), static_cast<int>(m_key.size()), m_vector.data()) < 0) {
      return false;
    }
    // The run works on this module's own state, so other threads need not wait for it; the lock is
    // taken again for the teardown.
    lock.unlock();

    const auto run = direction == Direction::Encrypt ? mcrypt_generic : mdecrypt_generic;
    const bool succeeded = run(module.get(), data.data(), static_cast<int>(data.size())) == 0;
    lock.lock();
    mcrypt_generic_deinit(module.get());
    return succeeded;
  }

  Bytes m_key;
  Bytes m_vector;
};

// Needs at least one whole block, which Decrypt ensures. The last byte tells how many bytes to
// drop, and each of those must hold the same number: a final 5 needs five 5s. The range is checked
// before the bytes are counted, so the count cannot reach back past the start of the data.
void RemovePadding(Bytes& data, size_t blockSize) {
  const uint8_t count = data.back();
  const bool isValid = count >= 1 && count <= blockSize && std::count(data.end() - count, data.end(), count) == count;
  if (!isValid) throw CodecError("The ciphertext's padding is wrong");
  data.resize(data.size() - count);
}

}  // namespace

AesCryptography AesCryptography::Create(Bytes key, Bytes initVector) {
  return Create(std::make_shared<PlainAesKey>(std::move(key), std::move(initVector)));
}

Bytes AesCryptography::Encrypt(ByteView plaintext) const {
  BlockTransform transform(*m_key);
  // From 1 up to a full block: with 16-byte blocks, 20 bytes get 12 more, each holding 12, and 32
  // bytes get 16 more. There is thus always a last byte for RemovePadding to read.
  const size_t padding = transform.BlockSize() - plaintext.size() % transform.BlockSize();
  Bytes data(plaintext.begin(), plaintext.end());
  data.insert(data.end(), padding, static_cast<uint8_t>(padding));
  transform.Apply(Direction::Encrypt, data);
  return data;
}

Bytes AesCryptography::Decrypt(ByteView ciphertext) const {
  BlockTransform transform(*m_key);
  // Encrypt gives at least one block even for an empty plaintext, so an empty ciphertext is
  // refused too.
  if (ciphertext.empty() || ciphertext.size() % transform.BlockSize() != 0) {
    throw CodecError("The ciphertext is not a whole number of blocks");
  }
  Bytes data(ciphertext.begin(), ciphertext.end());
  transform.Apply(Direction::Decrypt, data);
  RemovePadding(data, transform.BlockSize());
  return data;
}

void AesCryptography::Encrypt(std::istream& input, std::ostream& output) const {
  WriteAll(output, Encrypt(ReadToEnd(input)));
}

void AesCryptography::Decrypt(std::istream& input, std::ostream& output) const {
  WriteAll(output, Decrypt(ReadToEnd(input)));
}

void AesCryptography::Encrypt(const std::filesystem::path& inputPath, const std::filesystem::path& outputPath) const {
  Encrypt(ReadFileBytes(inputPath), outputPath);
}

void AesCryptography::Encrypt(ByteView plaintext, const std::filesystem::path& outputPath) const {
  WriteFileAtomically(outputPath, Encrypt(plaintext));
}

Bytes AesCryptography::Decrypt(const std::filesystem::path& inputPath) const {
  return Decrypt(ReadFileBytes(inputPath));
}

std::string AesCryptography::EncryptAndEncodeBase64(std::string_view text) const {
  return Base64::Encode(Encrypt(AsBytes(text)));
}

// Whitespace in the text is skipped by Base64::Decode. Other malformed text throws CodecError
// there, and an empty text does so in Decrypt, as it decodes to no bytes.
std::string AesCryptography::DecodeBase64AndDecrypt(std::string_view base64) const {
  return ToText(Decrypt(Base64::Decode(base64)));
}

}  // namespace tunora
