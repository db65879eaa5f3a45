#pragma once

#include "engine/widgets/input_field.h"

namespace engine {

enum class KeyboardStatus { Open, Done, Canceled };

/// What has been typed into a screen keyboard, for its opener to poll.
struct KeyboardEntry {
  KeyboardStatus status = KeyboardStatus::Open;
  std::string text;
};

/// What stands in for a phone's keyboard: a bar over the whole game, with a field to type into, a confirm button and
/// a cancel button.
class ScreenKeyboard : public Component {
  COMPONENT(ScreenKeyboard, Component);

 public:
  struct Options {
    std::string text;
    std::string placeholder;
    InputContent content = InputContent::Any;
    bool isMultiLine = false;
    /// Typing and pasting stop there, in UTF-16 units as InputField counts them; 0 is no limit.
    int characterLimit = 0;
  };

  /// Cancels a keyboard that is open. The bar also goes away when nobody holds its entry any more.
  static Shared<KeyboardEntry> Open(const Options& options);

  void Confirm() { Close(KeyboardStatus::Done); }
  void Cancel() { Close(KeyboardStatus::Canceled); }

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Close(KeyboardStatus status);

  Ref<InputField> m_field;
  Ref<Transform> m_bar;
  Weak<KeyboardEntry> m_entry;
};

}  // namespace engine
