#pragma once

#include "engine/widgets/button.h"

namespace tunora {

/// A button that shows a cover while it cannot be used.
class CommonButton : public Button {
  COMPONENT(CommonButton, Button);

 protected:
  void OnUpdate() override;

 private:
  Ref<GameObject> m_DisableCover;
};

}  // namespace tunora
