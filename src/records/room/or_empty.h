#pragma once

#include "engine/core/shared.h"

namespace tunora {

/// A nested record that a room answer leaves out reads as zeros.
template <class T>
Shared<T> OrEmpty(const Shared<T>& record) {
  return record ? record : MakeShared<T>();
}

}  // namespace tunora
