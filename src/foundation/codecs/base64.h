#pragma once

#include "foundation/codecs/codec_error.h"

// RFC 4648: the standard alphabet, "=" padding, no line breaks.
namespace tunora::Base64 {

std::string Encode(ByteView bytes);
inline std::string Encode(std::string_view text) { return Encode(AsBytes(text)); }
// Skips white space. Throws CodecError for anything else that is not Base64.
Bytes Decode(std::string_view text);

}  // namespace tunora::Base64
