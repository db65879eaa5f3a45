/*
 * Fills a character's icon from its event record and rank row, and puts cloned objects in place
 * under a parent. SetData places the school line with the same static helper that CreateIcon uses
 * for whole icons.
 */
#include "screens/events/valentine/valentine_character_list.h"

#include "engine/widgets/scrollbar.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "scenes/icons/character_icon_builder.h"

namespace tunora {

DESCRIBE(ValentineCharacterListIcon) {
  REQUIRED_FIELDS(m_Icon, m_CharacterName, m_TrustLevel, m_TrustExpBar, m_MaxObj, m_SchoolObj);
  FIELDS(m_NewObj);
}

void ValentineCharacterListIcon::SetData(const Shared<EventCharacterListDTO>& character,
                                         const Ref<GameObject>& schoolLine,
                                         const Shared<EventCharacterRankMasterDTO>& rankMaster) {
  m_character = character;
  // The character itself must be set; its master may be none, which leaves the name empty and
  // loads no card.
  const auto& master = character->CharacterMaster();
  m_CharacterName->SetText(master ? master->Name() : "");
  m_TrustLevel->SetText(std::to_string(character->Rank()));
  const bool isMax = character->Rank() >= character->RankCap();
  float progress = 1;
  if (!isMax) {
    // The gauge is the share of the next level's need: 30 of 120 gives 0.25. A need of 0 gives an
    // empty gauge instead of a division by zero, and at the rank cap the gauge is full without
    // asking the row.
    const int next = rankMaster ? rankMaster->NextExp() : 0;
    progress = next > 0 ? static_cast<float>(character->RankExp()) / static_cast<float>(next) : 0;
  }
  m_TrustExpBar->SetSize(progress);
  m_MaxObj->SetActive(isMax);
  if (schoolLine) {
    const Ref<GameObject> line = schoolLine->Clone(m_SchoolObj);
    ValentineCharacterListBase::SetIconTransform(line, m_SchoolObj);
  }
  if (master) LoadPicture(m_Icon, master->CharacterCardSmallTextureName(), Fit::NativeSize);
}

DESCRIBE(ValentineCharacterListBase) { REQUIRED_FIELDS(m_Content, m_CharacterListIconGenerator); }

void ValentineCharacterListBase::SetIconTransform(const Ref<GameObject>& icon, const Ref<GameObject>& parent) {
  icon->SetParent(parent);
  // Local values count from the parent, so they are set after the move to it.
  icon->GetTransform().SetLocalPosition(Vec3{});
  icon->GetTransform().SetLocalScale({1, 1, 1});
  icon->SetActive(true);
}

}  // namespace tunora
