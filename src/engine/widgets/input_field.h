#pragma once

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/widgets/selectable.h"

namespace engine {

class Text;

/// Password shows a dot for each letter.
NAMED_ENUM(InputContent, Any, Digits, Alphanumeric, Password);

/// A text that the player can edit. A tap starts the editing; Return or a tap elsewhere ends it, and the back key
/// ends it with the text as it was.
class InputField : public Selectable, public IPointerClickHandler, public ITextReceiver {
  COMPONENT(InputField, Selectable);

 public:
  const std::string& GetText() const { return m_text; }
  /// Raises the change event like typing.
  void SetText(const std::string& text);
  /// In UTF-16 units; 0 is no limit. It holds for typing only.
  int CharacterLimit() const { return m_limit; }
  void SetCharacterLimit(int limit) { m_limit = limit; }
  void SetContent(InputContent content);
  void SetMultiLine(bool isMultiLine);
  Ref<Text> Label() const { return m_label; }
  Ref<Text> Placeholder() const { return m_placeholder; }

  bool IsFocused() const { return m_isFocused; }
  void Activate();
  void Deactivate();

  Signal<std::string>& OnValueChanged() { return m_onValueChanged; }
  /// However the editing ended.
  Signal<std::string>& OnEndEdit() { return m_onEndEdit; }
  /// It ended by Return, or by the back key.
  Signal<std::string>& OnSubmit() { return m_onSubmit; }
  Signal<>& OnCancel() { return m_onCancel; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnTextTyped(const std::string& text) override;
  void OnEditKey(const std::string& key) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool Accepts(char32_t letter) const;
  /// The caret one whole character on (1) or back (-1).
  size_t CaretAfterStep(int direction) const;
  void Replace(size_t from, size_t to, const std::string& text);
  void MoveCaret(size_t caret);
  void Show();
  void PlaceCaret();

  std::string m_text;
  int m_limit = 0;
  InputContent m_content = InputContent::Any;
  bool m_multiLine = false;
  /// Taps elsewhere do not end the editing.
  bool m_keepsFocus = false;
  /// It is slid within its parent to keep the caret in view.
  Ref<Text> m_label;
  Ref<Text> m_placeholder;
  /// A child of the label.
  Ref<Transform> m_caret;
  Ref<GameObject> m_whenFocused;
  Signal<std::string> m_onValueChanged;
  Signal<std::string> m_onEndEdit;
  Signal<std::string> m_onSubmit;
  Signal<> m_onCancel;

  bool m_isFocused = false;
  std::string m_textBeforeEdit;
  /// In bytes.
  size_t m_caretOffset = 0;
  double m_caretMovedAt = 0;
  int64_t m_focusFrame = 0;
  Vec2 m_labelShift;
};

}  // namespace engine
