#include "foundation/codecs/base64.h"

#include <openssl/evp.h>

namespace tunora::Base64 {

std::string Encode(ByteView bytes) {
  Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
  return ToText(text);
}

Bytes Decode(std::string_view text) {
  std::string compact(text);
  std::erase_if(compact, [](char letter) { return std::string_view(" \t\r\n").find(letter) != std::string::npos; });
  if (compact.empty()) return {};

  // The library is lenient about what stands at either end and about padding in the middle, so those are checked here.
  constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::string_view padding =
      std::string_view(compact).substr(std::min(compact.find_first_not_of(ALPHABET), compact.size()));
  if (compact.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) throw CodecError("Text is not Base64");

  Bytes bytes(compact.size() / 4 * 3);
  EVP_DecodeBlock(bytes.data(), AsBytes(compact).data(), static_cast<int>(compact.size()));
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

}  // namespace tunora::Base64
