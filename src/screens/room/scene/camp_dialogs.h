#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "foundation/async/answer.h"

namespace tunora {

/// The room's dialogs, which keep whether one is open: the main menu lets no edit through while one is.
class CampDialogs {
 public:
  bool IsOpen() const { return *m_open || (m_question && !m_question->IsDone()); }
  /// The question, answered true for yes; it counts as open until the player has answered.
  Answer<bool> AskYesNo(const std::string& title, const std::string& text);
  /// With an empty title, the dialog without a title band.
  void OpenOk(const std::string& title, const std::string& text, Action<> ok);

 private:
  /// Shared with the answers, which may come after the room has gone.
  Shared<bool> m_open = MakeShared<bool>(false);
  std::optional<Answer<bool>> m_question;
};

}  // namespace tunora
