#pragma once

#include <iosfwd>

#include "foundation/codecs/codec_error.h"

namespace tunora {

// These throw std::ios::failure when the stream fails.
Bytes ReadToEnd(std::istream& input);
void WriteAll(std::ostream& output, ByteView bytes);

}  // namespace tunora
