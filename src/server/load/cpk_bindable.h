#pragma once

#include <string>

#include "foundation/async/answer.h"

namespace tunora {

struct BindCpkResult {
  Action<> onUnbind;
  /// Empty on success.
  std::string error;
};

/// Opens downloaded sound packs for the load proxy.
class ICpkBindable {
 public:
  virtual ~ICpkBindable() = default;

  /// Fails when the binder goes before it has bound the pack.
  virtual Answer<BindCpkResult> RequestBindCpk(const std::string& path) = 0;
};

}  // namespace tunora
