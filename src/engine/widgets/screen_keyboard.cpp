/*
 * Shows one typing bar at a time and gives its opener a shared entry to poll. The bar holds that
 * entry weakly: OnUpdate copies the field's text into it, or cancels the bar once the entry is
 * gone. Close writes the final status and text, then destroys the bar.
 */
#include "engine/widgets/screen_keyboard.h"

#include "engine/assets/prefab.h"
#include "engine/text/text.h"

namespace engine {
namespace {

constexpr float MULTI_LINE_EXTRA_HEIGHT = 70;

Ref<ScreenKeyboard> s_open;

}  // namespace

DESCRIBE(ScreenKeyboard) {
  REQUIRED_FIELDS(m_field, m_bar);
  ACTIONS(Confirm, Cancel);
}

Shared<KeyboardEntry> ScreenKeyboard::Open(const Options& options) {
  if (s_open) s_open->Cancel();
  s_open = Instantiate<ScreenKeyboard>(Resources::Load<Prefab>("Engine/ScreenKeyboard"));
  const auto entry = MakeShared<KeyboardEntry>(KeyboardEntry{.text = options.text});
  s_open->m_entry = entry;

  InputField& field = *s_open->m_field;
  if (options.isMultiLine) s_open->m_bar->SetSize(s_open->m_bar->Size() + Vec2(0, MULTI_LINE_EXTRA_HEIGHT));
  field.SetMultiLine(options.isMultiLine);
  field.SetContent(options.content);
  field.SetCharacterLimit(options.characterLimit);
  field.SetText(options.text);
  field.Placeholder()->SetText(options.placeholder);
  field.Activate();
  return entry;
}

void ScreenKeyboard::OnUpdate() {
  if (const Shared<KeyboardEntry> entry = m_entry.Lock()) {
    entry->text = m_field->GetText();
  } else {
    Cancel();
  }
}

void ScreenKeyboard::OnDestroy() {
  if (const Shared<KeyboardEntry> entry = m_entry.Lock()) entry->status = KeyboardStatus::Canceled;
}

void ScreenKeyboard::Close(KeyboardStatus status) {
  // The entry is let go of before the object is destroyed, so OnDestroy finds none and cannot turn
  // Done into Canceled.
  if (const Shared<KeyboardEntry> entry = std::exchange(m_entry, {}).Lock()) *entry = {status, m_field->GetText()};
  Owner().DestroyImmediate();
}

}  // namespace engine
