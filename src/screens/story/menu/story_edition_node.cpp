/*
 * Shows one edition in its open or locked state; a press plays the sound here, while Tapped and
 * EditionCode let an outside listener learn which edition was chosen.
 */
#include "screens/story/menu/story_edition_node.h"

#include "engine/format/format.h"
#include "records/story/story_chapter_master_dto.h"

namespace tunora {

DESCRIBE(StoryEditionNode) {
  REQUIRED_FIELDS(m_RequireUserRankFormat, m_Icon, m_Title, m_New, m_Lock, m_RequireUserRank, m_Button);
  ACTIONS(OnSelectEdition);
}

void StoryEditionNode::SetUp(const Shared<StoryEditionMasterDTO>& master, Shared<engine::Sprite> icon, bool isNew,
                             bool isLock) {
  m_EditionCode = master->Code();
  // Tested before the move below, which leaves the pointer empty.
  m_Icon->Owner().SetActive(static_cast<bool>(icon));
  m_Icon->SetSprite(std::move(icon));
  m_Title->SetText(master->Title());
  m_Lock->SetActive(isLock);
  // A lock outranks the new mark.
  m_New->SetActive(!isLock && isNew);
  m_RequireUserRank->SetText(isLock ? Format(m_RequireUserRankFormat, master->RequireUserRank()) : "");
  m_Button->SetInteractable(!isLock);
}

void StoryEditionNode::OnSelectEdition() { PlaySe(SE::COM_OK); }

}  // namespace tunora
