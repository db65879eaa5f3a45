/*
 * Opens the screen keyboard and polls it until the player confirms or cancels. OpenSimpleKeyboard
 * stores the entry, the limit and the callbacks; OnUpdate waits while the entry is open, then
 * calls one of the two, with the text passed through Clean if it was confirmed.
 */
#include "scenes/input/common_keyboard.h"

#include "engine/format/strings.h"
#include "engine/format/unicode.h"
#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(CommonKeyboard) {}

void CommonKeyboard::OpenSimpleKeyboard(InputContent type, const std::string& startText, const std::string& placeholder,
                                        int restrictionLength, int lineCount, Action<std::string> onEntered,
                                        Action<> onCancelled) {
  m_Keyboard = ScreenKeyboard::Open({.text = startText,
                                     .placeholder = placeholder,
                                     .content = type,
                                     .isMultiLine = lineCount > 1,
                                     .characterLimit = std::max(restrictionLength, 0)});
  // Kept as given, since Clean reads a negative length as no limit, while the keyboard was handed
  // 0 for it.
  m_RestrictionLength = restrictionLength;
  m_EnteredCallback = std::move(onEntered);
  m_CancelledCallback = std::move(onCancelled);
}

std::string CommonKeyboard::Clean(const std::string& text, int restrictionLength) {
  // Trimmed before the cut, so that leading spaces do not use up the limit.
  std::string kept = Trim(text);
  if (restrictionLength >= 0) kept = TruncateUtf16(kept, restrictionLength);
  std::string cleaned;
  // The two marks stand for a character of two units or more, so the text never grows past the
  // cut.
  for (const std::string& character : Graphemes(kept)) cleaned += Utf16Length(character) > 1 ? "??" : character;
  return cleaned;
}

void CommonKeyboard::OnUpdate() {
  if (!m_Keyboard || m_Keyboard->status == KeyboardStatus::Open) return;

  // Idle before the callback, which may open the keyboard again.
  const auto entry = std::exchange(m_Keyboard, nullptr);
  const auto onEntered = std::exchange(m_EnteredCallback, {});
  const auto onCancelled = std::exchange(m_CancelledCallback, {});
  if (entry->status == KeyboardStatus::Canceled) return Utils::Call(onCancelled);
  Utils::Call(onEntered, Clean(entry->text, m_RestrictionLength));
}

}  // namespace tunora
