#pragma once

#include <string>

#include "foundation/async/async_wait_object.h"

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

  virtual AsyncWaitObject<BindCpkResult> RequestBindCpk(const std::string& path) = 0;
};

}  // namespace tunora
