/*
 * Switches a tab's mark, word colour and outline width together from one flag, so a single call to
 * Mark settles its whole look.
 */
#include "screens/room/popups/shop/camp_tab.h"

#include "engine/text/text.h"

namespace tunora {
namespace {

const Color TAB_TEXT{0.2f, 0.2f, 0.2f, 1};
constexpr float TAB_OUTLINE = 2;  // pixels

}  // namespace

DESCRIBE(CampTab) { REQUIRED_FIELDS(m_Current, m_Text); }

void CampTab::Mark(bool isCurrent, Color currentColor) {
  m_Current->SetActive(isCurrent);
  m_Text->SetColor(isCurrent ? currentColor : TAB_TEXT);
  m_Text->SetOutlineWidth(isCurrent ? 0 : TAB_OUTLINE);
}

}  // namespace tunora
