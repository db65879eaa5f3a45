#pragma once

#include "engine/core/object.h"

namespace tunora {

/// What a refusal of one of the room's requests runs: the loading view goes (where the wait holds it), then the
/// failure is told; either may be empty, and neither runs once `page` has gone. A retry may still answer, which finds
/// the view gone.
template <class Page>
Action<> AfterLoading(Page* page, Action<> loaded, Action<> failure) {
  return Bind(page, [loaded = std::move(loaded), failure = std::move(failure)] {
    if (loaded) loaded();
    if (failure) failure();
  });
}

}  // namespace tunora
