/*
 * Takes a room name from the keyboard and shows it both in the popup and in the caller's label as
 * soon as it is entered. Setup comes first, as it supplies the label and the starting name that
 * Cancel puts back.
 */
#include "screens/room/popups/setting/camp_name_entry_popup.h"

#include "engine/text/text.h"
#include "scenes/input/common_keyboard.h"

namespace tunora {

DESCRIBE(CampNameEntryPopup) {
  REQUIRED_FIELDS(m_InputFieldText, m_UpdateModal);
  ACTIONS(OpenKeyboard);
}

void CampNameEntryPopup::Setup(int roomIndex, Ref<Text> nameText, const std::string& currentName) {
  m_NameEntryRoomIndex = roomIndex;
  m_CampNameText = std::move(nameText);
  m_CampNameString = m_CampNewNameString = m_BeforeName = currentName;
  // Nothing to send until something else is typed.
  m_UpdateModal->SetActive(true);
  ShowName(currentName);
  OpenKeyboard();
}

void CampNameEntryPopup::ShowName(const std::string& name) {
  m_InputFieldText->SetText(name);
  if (m_CampNameText) m_CampNameText->SetText(name);
}

void CampNameEntryPopup::OpenKeyboard() {
  // One keyboard at a time: the flag is cleared by both callbacks, so the popup can open it again
  // after either ending.
  if (m_IsKeyboardOpen || !m_Keyboard) return;
  m_IsKeyboardOpen = true;
  m_Keyboard->OpenSimpleKeyboard(InputContent::Any, m_CampNameString, m_CampNameString, NAME_LENGTH, 1,
                                 Bind(this,
                                      [this](std::string text) {
                                        m_IsKeyboardOpen = false;
                                        // The modal stays up for an empty text or the starting
                                        // name, even when that name is typed again.
                                        m_UpdateModal->SetActive(text.empty() || text == m_BeforeName);
                                        m_CampNewNameString = text;
                                        ShowName(text);
                                      }),
                                 Bind(this, [this] { m_IsKeyboardOpen = false; }));
}

void CampNameEntryPopup::Cancel() {
  m_CampNameString = m_CampNewNameString = m_BeforeName;
  ShowName(m_BeforeName);
}

bool CampNameEntryPopup::CheckNeedUpdate(const std::string& newName) const {
  // Typing does not alter m_CampNameString, so the comparison is with the name given to Setup.
  return !newName.empty() && newName != m_CampNameString;
}

}  // namespace tunora
