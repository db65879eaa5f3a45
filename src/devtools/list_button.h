#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Button;
}

namespace tunora {

/// Clones the template `button` into `list`, shown, named and labelled `label`; a press calls `onPress`. Returns the
/// new button's object.
Ref<GameObject> AddListButton(const Ref<engine::Button>& button, const Ref<GameObject>& list, const std::string& label,
                              Action<> onPress);

}  // namespace tunora
