#pragma once

#include <stdexcept>

#include "engine/core/fwd.h"
#include "engine/format/bytes.h"

namespace tunora {

// Data that cannot be decoded, decrypted or inflated. The message never quotes the data or a key.
class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tunora
