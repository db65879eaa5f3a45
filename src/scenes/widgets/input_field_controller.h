#pragma once

#include "engine/core/component.h"

namespace engine {
class InputField;
}

namespace tunora {

/// For an input field that is there only while the player types.
class InputFieldController : public Component {
  COMPONENT(InputFieldController, Component);

 public:
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  /// Empties the field and starts the editing.
  void Init();
  /// Adds a callback, after which the field is hidden. Bind it.
  void SetEndEditCallback(Action<std::string> action);

 private:
  void OnCreate() override;

  Ref<InputField> m_inputField;
};

}  // namespace tunora
