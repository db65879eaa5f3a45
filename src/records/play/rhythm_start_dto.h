#pragma once

#include "foundation/codecs/aes_cryptography.h"

namespace tunora {

/// The key that the server issues for one play, under which its result is sent.
class RhythmStartDTO : public PlainAesKey {
 public:
  /// Both in Base64.
  RhythmStartDTO(const std::string& iv, const std::string& key);

  std::string AesIv() const;
  std::string AesKey() const;
};

}  // namespace tunora
