/*
 * Shows one character in detail for the popups derived from it. FillDetails takes the texts from a
 * card and its record and has the icon builder make the large picture. The popup holds that
 * picture and destroys it at the next fill or through the callback of a close. OpenPopUp fills in
 * nothing, so the details have to be set before it.
 */
#include "screens/room/characters/setting/camp_chibi_chara_detail_popup.h"

#include "engine/text/text.h"
#include "presentation/chibi/chibi_chara_icon.h"
#include "records/character/character_dto.h"
#include "scenes/dialog/pop_up_controller.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/room/characters/setting/camp_chibi_chara_mini_info.h"

namespace tunora {

DESCRIBE(CampChibiCharaDetailPopup) {
  REQUIRED_FIELDS(m_PopupController, m_IconNode, m_CharacterName, m_SchoolName, m_CharacterLevel_Text,
                  m_CharacterLevel_Star, m_TrustLevelGauge, m_TrustLevelText);
}

void CampChibiCharaDetailPopup::FillDetails(const CampChibiCharaMiniInfo& card) {
  m_CharacterName->SetText(card.CharacterName());
  m_SchoolName->SetText(card.SchoolName());
  // The earlier picture has to go first, or two would lie in the same node.
  if (m_ChibiCharaIcon) m_ChibiCharaIcon->Owner().Destroy();
  m_ChibiCharaIcon = nullptr;
  // The large picture goes by the card's icon name with "_l" added. Without a builder the node
  // stays empty and the texts still show.
  if (const auto& icons = m_icons) m_ChibiCharaIcon = icons->CreateChibiCharaL(m_IconNode, card.IconName() + "_l", {});
  const Shared<CharacterDTO>& character = card.CharacterDTO();
  if (!character) return;
  m_CharacterLevel_Text->SetText("Lv." + std::to_string(character->Rank()));
  m_CharacterLevel_Star->SetText(std::to_string(character->Rank()));
  // The plain ratio; with no next rank to reach the gauge stands full.
  const int next = character->NextRankExp();
  // With 30 of 120 the gauge is scaled to 0.25. The test also keeps a zero out of the division.
  const float ratio = next > 0 ? static_cast<float>(character->RankExp()) / static_cast<float>(next) : 1.f;
  m_TrustLevelGauge->GetTransform().SetLocalScale(Vec3(ratio, 1, 1));
  m_TrustLevelText->SetText(fmt::format("{} / {}", character->RankExp(), next));
}

void CampChibiCharaDetailPopup::OpenPopUp() { m_PopupController->Open({}, true); }

void CampChibiCharaDetailPopup::ClosePopUp() {
  // The reference is cleared along with the picture, so the next FillDetails does not destroy it a
  // second time.
  m_PopupController->Close(Bind(this,
                                [this] {
                                  if (m_ChibiCharaIcon) m_ChibiCharaIcon->Owner().Destroy();
                                  m_ChibiCharaIcon = nullptr;
                                }),
                           true);
}

bool CampChibiCharaDetailPopup::IsActive() const { return m_PopupController->IsActive(); }

}  // namespace tunora
