/*
 * Pins the codecs to results obtained elsewhere, such as published vectors and the output of
 * common tools, so that data stays exchangeable with other implementations. Round trips then cover
 * sizes at the edges, and damaged input has to end in a CodecError instead of a wrong result.
 */
#include "engine/device/file_io.h"
#include "foundation/codecs/aes_cryptography.h"
#include "foundation/codecs/base64.h"
#include "foundation/codecs/binary_compressor.h"
#include "foundation/codecs/hash_calculator.h"

namespace tunora {
namespace {

// A 32-byte key selects AES-256, and the 16-byte vector sets the ordinary block size of 16.
AesCryptography Aes256() {
  return AesCryptography::Create(FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"),
                                 FromHex("f0e0d0c0b0a090807060504030201000"));
}

TEST(AesCryptography, AgreesWithTheOpensslCommand) {
  const std::string ciphertext = "HyA43nuPOspT/hwwbDD0sQrZ/deRY5i1p1dx0nhkjds=";  // openssl enc -aes-256-cbc -a
  EXPECT_EQ(Aes256().EncryptAndEncodeBase64("Four lanes, one song"), ciphertext);
  EXPECT_EQ(Aes256().DecodeBase64AndDecrypt(ciphertext), "Four lanes, one song");
  // Padding is always added, so even an empty text fills one whole block.
  EXPECT_EQ(Aes256().Encrypt(Bytes()).size(), 16u);
}

TEST(AesCryptography, WideBlocksAgreeWithThePublishedRijndaelVector) {
  // With a vector of zeros, the first block of CBC is the bare cipher.
  const auto cipher =
      AesCryptography::Create(FromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe"), Bytes(32));
  // The 32-byte vector above makes the blocks 32 bytes wide. This text fills one exactly, so
  // padding adds a second and the result has 64 bytes, of which only the first 32 are compared.
  const Bytes plaintext = FromHex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
  const Bytes ciphertext = cipher.Encrypt(plaintext);
  ASSERT_EQ(ciphertext.size(), 64u);
  EXPECT_EQ(ToHex(ByteView(ciphertext).first(32)), "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a");

  const ScratchFolder folder;
  // The folder "new" does not exist yet, so writing the file has to create it.
  cipher.Encrypt(plaintext, folder.Path() / "new/pack.e");
  EXPECT_EQ(cipher.Decrypt(folder.Path() / "new/pack.e"), plaintext);
}

TEST(AesCryptography, RejectsBadPaddingPartBlocksAndImpossibleKeys) {
  // Encrypting 16 bytes gives a data block and a padding block. Keeping only the first makes the
  // decryption read the last data byte as padding: 0 is no valid length, 2 needs another 2 before
  // it but finds 'x', and 17 is longer than a block.
  for (const uint8_t lastByte : {0, 2, 17}) {
    Bytes block(16, 'x');
    block.back() = lastByte;
    EXPECT_THROW(Aes256().Decrypt(ByteView(Aes256().Encrypt(block)).first(16)), CodecError) << int(lastByte);
  }
  EXPECT_THROW(Aes256().Decrypt(Bytes(15)), CodecError);
  EXPECT_THROW(Aes256().Decrypt(Bytes()), CodecError);
  EXPECT_THROW(AesCryptography::Create(Bytes(5), Bytes(16)).Encrypt(Bytes()), CodecError);
}

TEST(HashCalculator, AgreesWithPublishedVectors) {
  using namespace HashCalculator;
  EXPECT_EQ(ToHex(CalculateMD5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(CalculateSHA1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
  std::istringstream stream("-abc");
  // Skipping the '-' shows that hashing starts at the stream's current position and not at its
  // beginning.
  stream.ignore();
  EXPECT_EQ(ToHex(CalculateSHA256(stream)), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(CalculateHmacSHA256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Base64, FollowsTheStandardAndRejectsTheRest) {
  const std::map<std::string, std::string> vectors{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64::Encode(plain), encoded);
    EXPECT_EQ(ToText(Base64::Decode(encoded)), plain);
  }
  // These cover missing padding, too much of it, padding in the middle, a character outside the
  // alphabet, padding alone, and data after padding.
  for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm9*", "====", "Zg=a"}) {
    EXPECT_THROW(Base64::Decode(bad), CodecError) << bad;
  }
}

TEST(BinaryCompressor, SpeaksZlibAndRejectsEveryCutStream) {
  const std::string compressed = "eJzLSVTIQUEAMRAFbw==";  // Python's zlib.compress, level 6
  EXPECT_EQ(BinaryCompressor::CompressAndEncodeBase64("la la la la la la"), compressed);
  EXPECT_EQ(BinaryCompressor::DecodeBase64AndDecompressString(compressed), "la la la la la la");
  for (const std::string& text : {std::string(), std::string(100'000, 'a')}) {
    EXPECT_EQ(BinaryCompressor::DecompressString(BinaryCompressor::Compress(text)), text);
  }
  const Bytes whole = Base64::Decode(compressed);
  // Cuts at each length from 0 to one byte short, so a stream that lacks only part of its closing
  // checksum must be refused too.
  for (size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(BinaryCompressor::Decompress(ByteView(whole).first(size)), CodecError) << size;
  }
}

TEST(BinaryCompressor, RefusesToInflatePastTheLimit) {
  const Bytes packed = BinaryCompressor::Compress(std::string(100'000, 'a'));
  // The limit is inclusive: output of exactly 100,000 bytes passes, and a limit one lower throws.
  EXPECT_EQ(BinaryCompressor::Decompress(packed, 100'000).size(), 100'000u);
  EXPECT_THROW(BinaryCompressor::Decompress(packed, 99'999), CodecError);
  // A thousand times its size and more, which stops at the default limit instead of filling the memory.
  const Bytes bomb = BinaryCompressor::Compress(std::string(BinaryCompressor::DEFAULT_LIMIT_BYTES + 1, 0));
  EXPECT_THROW(BinaryCompressor::Decompress(bomb), CodecError);
}

}  // namespace
}  // namespace tunora
