#pragma once

#include "foundation/codecs/aes_cryptography.h"
#include "foundation/settings/settings.h"

namespace tunora {

/// The key that the client shares with the game server.
class ApiAesKey : public PlainAesKey {
 public:
  ApiAesKey() : PlainAesKey(Settings::Current().apiKey.key, Settings::Current().apiKey.iv) {}
};

}  // namespace tunora
