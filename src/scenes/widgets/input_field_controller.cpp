/*
 * Readies a field for typing and hides it once the editing ends; OnCreate finds the field on the
 * same object, so it must run before Init or SetEndEditCallback.
 */
#include "scenes/widgets/input_field_controller.h"

#include "engine/widgets/input_field.h"
#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(InputFieldController) {}

void InputFieldController::OnCreate() { m_inputField = GetComponent<InputField>(); }

void InputFieldController::Init() {
  m_inputField->SetText("");
  m_inputField->Activate();
}

void InputFieldController::SetEndEditCallback(Action<std::string> action) {
  m_inputField->OnEndEdit().Add(this, [this, action = std::move(action)](const std::string& text) {
    Utils::Call(action, text);
    Hide();
  });
}

}  // namespace tunora
