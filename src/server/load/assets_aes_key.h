#pragma once

#include "foundation/codecs/aes_cryptography.h"
#include "foundation/settings/settings.h"

namespace tunora {

/// The key of encrypted packs and pictures, shared with whatever builds them. Its vector, and so the block, is 256
/// bits.
class AssetsAesKey : public PlainAesKey {
 public:
  AssetsAesKey() : PlainAesKey(Settings::Current().assetsKey.key, Settings::Current().assetsKey.iv) {}
};

}  // namespace tunora
