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

void CampDialogs::OpenYesNo(const std::string& title, const std::string& text, Action<> yes, Action<> no) {
  *m_open = true;
  DialogBuilder::OpenYesNoDialog(title, text, Closing(m_open, std::move(yes)), Closing(m_open, std::move(no)));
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
