/*
 * Switches a button between two looks, where index 0 of the marks, faces and words belongs to the
 * locked state and index 1 to the unlocked one.
 */
#include "screens/room/popups/setting/camp_room_lock_button.h"

#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"

namespace tunora {

namespace {

constexpr Color LOCKED_TEXT{1, 1, 1, 1};
constexpr Color UNLOCKED_TEXT{0.27f, 0.27f, 0.27f, 1};
constexpr Color LOCKED_OUTLINE{0.64f, 0, 0.29f, 1};
constexpr Color UNLOCKED_OUTLINE{1, 1, 1, 1};

}  // namespace

DESCRIBE(CampRoomLockButton) {
  REQUIRED_FIELDS(m_Label, m_Face);
  FIELDS(m_Faces, m_Marks, m_Words);
}

void CampRoomLockButton::Show(bool isLock) {
  // The lists are optional in the layout, so each index is checked; a missing entry leaves that
  // part unchanged while the colours still switch.
  if (m_Marks.size() > 0 && m_Marks[0]) m_Marks[0]->SetActive(isLock);
  if (m_Marks.size() > 1 && m_Marks[1]) m_Marks[1]->SetActive(!isLock);
  const size_t look = isLock ? 0 : 1;
  if (look < m_Faces.size()) m_Face->SetSprite(m_Faces[look]);
  if (look < m_Words.size()) m_Label->SetText(LocalizationManager::GetText(m_Words[look]));
  m_Label->SetColor(isLock ? LOCKED_TEXT : UNLOCKED_TEXT);
  m_Label->SetOutlineColor(isLock ? LOCKED_OUTLINE : UNLOCKED_OUTLINE);
}

}  // namespace tunora
