#pragma once

#include "engine/core/record.h"

namespace tunora {

/// Marks the rows of master tables, which hold only texts, numbers and flags.
struct BaseMasterVO {};

}  // namespace tunora
