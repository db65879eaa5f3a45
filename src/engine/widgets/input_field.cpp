/*
 * Edits a text held as UTF-8. Typing, deleting and SetText go through Replace, which moves the
 * caret, refreshes the label through Show and then raises the change event. Activate makes the
 * field the one receiver of Input's text, and Deactivate gives that up and raises the end of the
 * edit. The caret is kept as a byte offset, while the label's layout counts letters, so
 * LetterCount converts between them.
 */
#include "engine/widgets/input_field.h"

#include "engine/core/time.h"
#include "engine/format/unicode.h"
#include "engine/graphics/raycast.h"
#include "engine/text/text.h"

namespace engine {
namespace {

constexpr double BLINK_SECONDS = 1;
constexpr char32_t PASSWORD_DOT = U'\u2022';

// Letters are code points, not bytes: an accented letter stored in two bytes counts as one.
int LetterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

}  // namespace

DESCRIBE(InputField) {
  REQUIRED_FIELDS(m_label);
  FIELDS(m_text, m_limit, m_content, m_multiLine, m_keepsFocus, m_placeholder, m_caret, m_whenFocused);
  FIELD("on_change", m_onValueChanged);
  FIELD("on_end_edit", m_onEndEdit);
  FIELD("on_submit", m_onSubmit);
  FIELD("on_cancel", m_onCancel);
}

void InputField::SetText(const std::string& text) {
  if (text != m_text) Replace(0, m_text.size(), text);
}

void InputField::SetContent(InputContent content) {
  m_content = content;
  Show();
}

void InputField::SetMultiLine(bool isMultiLine) {
  m_multiLine = isMultiLine;
  Show();
}

void InputField::Activate() {
  if (m_isFocused || !IsUsable()) return;
  // The other field ends its edit, with its own event, before this one takes its place as
  // receiver.
  if (const Ref<InputField> other = Input::TextReceiver().As<InputField>()) other->Deactivate();
  m_isFocused = true;
  // OnUpdate ignores touches in this frame, so the touch that led here cannot end the editing at
  // once.
  m_focusFrame = Time::FrameCount();
  m_textBeforeEdit = m_text;
  Input::SetTextReceiver(this);
  MoveCaret(m_text.size());
}

void InputField::Deactivate() {
  // A second call returns here, so each edit ends with one event, even when a handler disables the
  // field. The flag is already down when handlers run.
  if (!std::exchange(m_isFocused, false)) return;
  if (Input::TextReceiver() == this) Input::SetTextReceiver(nullptr);
  Show();
  m_onEndEdit.Emit(m_text);
}

void InputField::OnPointerClick(const PointerEvent& event) {
  if (!m_isFocused) {
    Activate();
    return;
  }
  // CaretPosition is the top of the caret. Raising the tap by half the font size makes a tap at
  // mid-letter height compare with the right line.
  const Vec2 point = ScreenToLocal(m_label->GetTransform(), event.position) + Vec2(0, m_label->FontSize() / 2);
  const auto distanceTo = [&](size_t offset) {
    return glm::distance(m_label->Layout().CaretPosition(LetterCount(m_text.substr(0, offset))), point);
  };
  size_t offset = 0;
  size_t nearest = 0;
  // Only the ends of whole characters are tried, so the caret cannot land inside one. On a tie the
  // earlier place wins.
  for (const std::string& character : Graphemes(m_text)) {
    offset += character.size();
    if (distanceTo(offset) < distanceTo(nearest)) nearest = offset;
  }
  MoveCaret(nearest);
}

void InputField::OnTextTyped(const std::string& text) {
  std::u32string letters = DecodeUtf8(text);
  std::erase_if(letters, [this](char32_t letter) { return !Accepts(letter); });
  std::string accepted = EncodeUtf8(letters);
  // With a limit of 10 and 8 units in use, 2 are left, enough for one emoji outside the basic
  // plane. A text that SetText made longer than the limit leaves 0, not a negative count.
  if (m_limit > 0) accepted = TruncateUtf16(accepted, std::max(m_limit - Utf16Length(m_text), 0));
  if (!accepted.empty()) Replace(m_caretOffset, m_caretOffset, accepted);
}

void InputField::OnEditKey(const std::string& key) {
  if (key == "Left" || key == "Right") {
    MoveCaret(CaretAfterStep(key == "Left" ? -1 : 1));
  } else if (key == "Home" || key == "End") {
    MoveCaret(key == "Home" ? 0 : m_text.size());
  } else if (key == "Backspace" && m_caretOffset > 0) {
    Replace(CaretAfterStep(-1), m_caretOffset, "");
  } else if (key == "Delete" && m_caretOffset < m_text.size()) {
    Replace(m_caretOffset, CaretAfterStep(1), "");
  } else if (key == "Return" && m_multiLine) {
    // Through the typing path, so that the limit holds for line breaks too.
    OnTextTyped("\n");
  } else if (key == "Return") {
    // The end of the edit is reported before the submit.
    Deactivate();
    m_onSubmit.Emit(m_text);
  } else if (key == Input::BACK_KEY) {
    // The text goes back first, so the end event carries the restored one. The change event comes
    // only if it differed.
    SetText(m_textBeforeEdit);
    Deactivate();
    m_onCancel.Emit();
  }
}

void InputField::OnCreate() {
  Super::OnCreate();
  Show();
}

void InputField::OnUpdate() {
  if (!m_isFocused) return;
  PlaceCaret();
  if (m_keepsFocus || m_focusFrame == Time::FrameCount()) return;
  const auto landedElsewhere = [this](const Touch& touch) {
    return touch.phase == TouchPhase::Began && !RectContainsScreenPoint(GetTransform(), touch.position);
  };
  if (std::ranges::any_of(Input::Touches(), landedElsewhere)) Deactivate();
}

void InputField::OnDisable() {
  Super::OnDisable();
  Deactivate();
}

bool InputField::Accepts(char32_t letter) const {
  if (letter == U'\n') return m_multiLine;
  const bool isDigit = letter >= U'0' && letter <= U'9';
  if (m_content == InputContent::Digits) return isDigit;
  // The range is checked first, as isalnum is defined only for values of an unsigned char and EOF.
  if (m_content == InputContent::Alphanumeric) return letter < 0x80 && std::isalnum(static_cast<int>(letter));
  return letter >= U' ' && letter != 0x7f;
}

size_t InputField::CaretAfterStep(int direction) const {
  const std::string_view text = m_text;
  // A step covers a whole grapheme: "e" with a combining accent is 3 bytes and is passed in one
  // go. At either end the caret stays where it is.
  const auto characters = Graphemes(direction < 0 ? text.substr(0, m_caretOffset) : text.substr(m_caretOffset));
  if (characters.empty()) return m_caretOffset;
  if (direction < 0) return m_caretOffset - std::min(characters.back().size(), m_caretOffset);
  return std::min(m_caretOffset + characters.front().size(), m_text.size());
}

void InputField::Replace(size_t from, size_t to, const std::string& text) {
  m_text.replace(from, to - from, text);
  // The caret is moved before the event, so handlers find it within the new text. Replacing 1 to 3
  // of "abcd" with "x" gives "axd" and caret 2.
  MoveCaret(from + text.size());
  m_onValueChanged.Emit(m_text);
}

void InputField::MoveCaret(size_t caret) {
  m_caretOffset = caret;
  m_caretMovedAt = Time::Real();
  Show();
}

void InputField::Show() {
  if (m_placeholder) m_placeholder->SetEnabled(m_text.empty());
  if (m_whenFocused) m_whenFocused->SetActive(m_isFocused);
  if (!m_label) return;
  m_label->Settings().richText = false;
  m_label->Settings().wrap = m_multiLine;
  const bool isHidden = m_content == InputContent::Password;
  m_label->SetText(isHidden ? EncodeUtf8(std::u32string(LetterCount(m_text), PASSWORD_DOT)) : m_text);
  PlaceCaret();
}

void InputField::PlaceCaret() {
  Transform& label = m_label->GetTransform();
  Vec2 shift;
  if (m_isFocused && m_caret) {
    const Vec2 top = m_label->Layout().CaretPosition(LetterCount(m_text.substr(0, m_caretOffset)));
    const Vec2 size(m_caret->Size().x, m_label->FontSize() * TextLayout::LINE_HEIGHT);
    m_caret->SetPivot({0, 1});
    m_caret->SetSize(size);
    m_caret->SetLocalPosition(top);
    const Rect box = label.GetRect();
    // With the box ending at x 100, the caret at 120 and 2 wide, the label slides by -22. With the
    // bottom at -40, the caret's top at -30 and a height of 20, it slides up by 10.
    shift = {std::min(box.Max().x - top.x - size.x, 0.f), std::max(box.min.y - top.y + size.y, 0.f)};
  }
  // The last shift is taken off as the new one is added, so shifts do not pile up: going from -22
  // to -30 moves the label by -8.
  label.SetAnchoredPosition(label.AnchoredPosition() + shift - std::exchange(m_labelShift, shift));
  // Counting from the last move keeps the caret lit for the first half second after each key.
  const bool isLit = std::fmod(Time::Real() - m_caretMovedAt, BLINK_SECONDS) < BLINK_SECONDS / 2;
  if (m_caret) m_caret->SetActive(m_isFocused && isLit);
}

}  // namespace engine
