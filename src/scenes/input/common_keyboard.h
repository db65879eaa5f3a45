#pragma once

#include "engine/widgets/screen_keyboard.h"

namespace tunora {

/// Asks for a text with the screen keyboard. The text comes trimmed, cut to a length, and with "??" for every
/// character that takes more than one UTF-16 unit.
class CommonKeyboard : public Component {
  COMPONENT(CommonKeyboard, Component);

 public:
  static constexpr int NO_LIMIT = -1;

  /// The limit is in UTF-16 units, and the keyboard takes no more while the player types, as a phone's does; the text
  /// is cut to it once more on confirming. A keyboard that is open is dropped without its callbacks. Bind the
  /// callbacks.
  void OpenSimpleKeyboard(InputContent type, const std::string& startText, const std::string& placeholder,
                          int restrictionLength, int lineCount, Action<std::string> onEntered, Action<> onCancelled);
  static std::string Clean(const std::string& text, int restrictionLength);

 private:
  void OnUpdate() override;

  int m_RestrictionLength = NO_LIMIT;
  Action<std::string> m_EnteredCallback;
  Action<> m_CancelledCallback;
  Shared<KeyboardEntry> m_Keyboard;
};

}  // namespace tunora
