#include "server/api/api_protocol.h"

#include "foundation/codecs/base64.h"
#include "foundation/codecs/hash_calculator.h"

namespace tunora {

std::string ResponseSignature(std::string_view uniqueId, std::string_view appVersion, int deviceId, int64_t serverTime,
                              std::span<const uint8_t> body) {
  const std::string text =
      fmt::format("{}-{}-{}-{}-{}", uniqueId, appVersion, deviceId, serverTime, Base64::Encode(body));
  return ToHex(HashCalculator::CalculateMD5(AsBytes(text)));
}

}  // namespace tunora
