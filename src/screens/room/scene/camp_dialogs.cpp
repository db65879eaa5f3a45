/*
 * Opens the room's dialogs and notes that one is up: a question by its pending answer, an OK
 * dialog by a flag that its answer clears.
 */
#include "screens/room/scene/camp_dialogs.h"

#include "scenes/dialog/dialog_builder.h"

namespace tunora {
namespace {

/// The answer, after which no dialog is open.
Action<> Closing(const Shared<bool>& open, Action<> answer) {
  return [open, answer = std::move(answer)] {
    if (answer) answer();
    *open = false;
  };
}

}  // namespace

Answer<bool> CampDialogs::AskYesNo(const std::string& title, const std::string& text) {
  // Replaces the question kept before, so IsOpen follows the latest one.
  m_question = DialogBuilder::AskYesNo(title, text);
  return *m_question;
}

void CampDialogs::OpenOk(const std::string& title, const std::string& text, Action<> ok) {
  *m_open = true;
  if (title.empty()) {
    DialogBuilder::OpenNoTitleOkDialog(text, Closing(m_open, std::move(ok)));
  } else {
    DialogBuilder::OpenOkDialog(title, text, Closing(m_open, std::move(ok)));
  }
}

}  // namespace tunora
