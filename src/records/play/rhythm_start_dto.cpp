/*
 * Converts the key and vector between the Base64 text used outside and the raw bytes kept by the
 * base class.
 */
#include "records/play/rhythm_start_dto.h"

#include "foundation/codecs/base64.h"

namespace tunora {

// The base takes the key first, this constructor the vector; both are strings, so a swap would
// still compile.
RhythmStartDTO::RhythmStartDTO(const std::string& iv, const std::string& key)
    : PlainAesKey(Base64::Decode(key), Base64::Decode(iv)) {}

std::string RhythmStartDTO::AesIv() const { return Base64::Encode(InitVector()); }

std::string RhythmStartDTO::AesKey() const { return Base64::Encode(Key()); }

}  // namespace tunora
