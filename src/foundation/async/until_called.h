#pragma once

#include "foundation/async/async_wait_object.h"

namespace tunora {

/// Starts an operation at once, and lets a task wait for its callback, whatever arguments that has. A proxy's
/// request is awaited as an Answer (answer.h) instead.
///   co_await UntilCalled([&](auto done) { RootProxy()->LoadFull(done); });
template <class Start>
[[nodiscard]] AsyncWaitObject<> UntilCalled(Start start) {
  const auto wait = AsyncWaitObject<>::Create();
  start(wait.Setter(true));
  return wait;
}

}  // namespace tunora
