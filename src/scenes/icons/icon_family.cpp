/*
 * Turns a callback that takes an icon into one without arguments, and raises the error for a
 * missing family.
 */
#include "scenes/icons/icon_family.h"

namespace tunora {

DESCRIBE(IconFamily) {}

Action<> IconFamily::ReportLoaded(const Ref<UIIcon>& icon, OnLoaded onLoaded) {
  return [icon, onLoaded = std::move(onLoaded)] {
    if (onLoaded) onLoaded(icon);
  };
}

void ThrowNoIconFamily(const std::string& family) {
  throw std::logic_error("The icon builder's layout has no " + family);
}

}  // namespace tunora
