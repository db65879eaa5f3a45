#pragma once

#include "foundation/async/answer.h"

namespace tunora {

class IMasterWriter;

/// Stores a setting's JSON text in the background, after the writes asked for before it, and answers whether it
/// could be stored: false when it cannot (a full disk).
Answer<bool> StoreSetting(IMasterWriter& writer, const std::string& key, const std::string& json);

}  // namespace tunora
