#pragma once

#include "scenes/dialog/base_dialog.h"

namespace engine {
class Text;
}

namespace tunora {

class MusicBoostItemDTO;

/// Tells why the chosen boost item can no longer be used, and offers to choose again.
class ChangeBoostDialog : public BaseDialog {
  COMPONENT(ChangeBoostDialog, BaseDialog);

 public:
  void SetUp(const Shared<MusicBoostItemDTO>& item);

 private:
  Ref<Text> m_description;
};

}  // namespace tunora
