/*
 * Builds a row of slots from the character's card masters and puts the player's card in each slot
 * that has one. A tap on a card goes out as a view event for the scene to handle.
 */
#include "screens/characters/card_list/character_card_list_manager.h"
#include "engine/format/format.h"

#include "proxies/character/character_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "scenes/icons/scene_card_thumbnail.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

DESCRIBE(CharacterCardListManager) { REQUIRED_FIELDS(m_ScrollView, m_Slide, m_CharacterName, m_CardNUmber); }

void CharacterCardListManager::SetData(const std::vector<Shared<CardDTO>>& cards,
                                       const Shared<CharacterDTO>& character) {
  const auto masters = GetProxy<CharacterProxy>().GetCards(character->CharacterMaster()->Code());
  m_icons.clear();
  for (const auto& master : masters) {
    const auto owned = std::ranges::find_if(
        cards, [&](const Shared<CardDTO>& card) { return card->CardMaster()->Code() == master->Code(); });
    // Places not yet owned are drawn but not stored, so indices into m_icons do not match the
    // slots.
    if (owned == cards.end()) {
      IconBuilder()->CreateCharacterCard(m_ScrollView);
      continue;
    }
    const Shared<CardDTO> card = *owned;
    const Ref<SceneCardThumbnail> thumbnail = IconBuilder()->CreateCardThumbnailS(m_ScrollView, card, false, true);
    thumbnail->SetOnClick(Bind(this, [this, card] { DispatchViewEvent(GOTO_CARD_DETAIL, card); }));
    m_icons.push_back(thumbnail);
  }
  m_CharacterName->SetText(character->CharacterMaster()->Name());
  // With 3 cards owned and 12 masters the label reads 3/12.
  m_CardNUmber->SetText(Format("{0}/{1}", cards.size(), masters.size()));
  m_startflag = true;
}

void CharacterCardListManager::OnEnable() {
  Super::OnEnable();
  // Only the first enabling after SetData slides the page in; later ones leave that to InPage.
  if (!m_startflag) return;
  m_Slide->onRightIn();
  m_startflag = false;
}

void CharacterCardListManager::UpdateCard(const Shared<CardDTO>& card) {
  const auto icon = std::ranges::find_if(m_icons, [&](const Ref<SceneCardThumbnail>& thumbnail) {
    return thumbnail->CardDTO()->CardMaster()->Code() == card->CardMaster()->Code();
  });
  // UpdateDataS redraws from the card the thumbnail already holds; the argument only serves to
  // find it. Without a match nothing changes.
  if (icon != m_icons.end()) (*icon)->UpdateDataS();
}

}  // namespace tunora
