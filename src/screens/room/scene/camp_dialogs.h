#pragma once

#include <string>

#include "engine/core/object.h"

namespace tunora {

/// The room's dialogs, which keep whether one is open: the main menu lets no edit through while one is.
class CampDialogs {
 public:
  bool IsOpen() const { return *m_open; }
  void OpenYesNo(const std::string& title, const std::string& text, Action<> yes, Action<> no);
  /// With an empty title, the dialog without a title band.
  void OpenOk(const std::string& title, const std::string& text, Action<> ok);

 private:
  /// Shared with the answers, which may come after the room has gone.
  Shared<bool> m_open = MakeShared<bool>(false);
};

}  // namespace tunora
