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

}  // namespace tunora
