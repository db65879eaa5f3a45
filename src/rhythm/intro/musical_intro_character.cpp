/*
 * Fills intro objects from the play's cards when they start. One component finds a texture by card
 * slot or series match and puts it on a raw image, or writes the character's name as text. The
 * other picks a frame, a back colour and a limit break badge from lists indexed by the card's
 * values. An object whose card is absent hides itself.
 */
#include "rhythm/intro/musical_intro_character.h"

#include "engine/graphics/raw_image.h"
#include "records/character/character_master_dto.h"
#include "rhythm/play/musical.h"
#include "rhythm/play/series_musical_param.h"
#include "rhythm/stage/card_param.h"

namespace tunora {
namespace {

/// The counts at which the low, the high and the top range begin.
constexpr std::array LIMIT_BREAK_RANGES{1, 6, 10};

Shared<CardParam> CardIn(const std::string& slot) { return Musical::SI()->Param()->GetCardParam(slot); }

}  // namespace

DESCRIBE(MusicalIntroCharacter) { FIELDS(m_type, m_slot, m_match); }

void MusicalIntroCharacter::OnStart() {
  const Shared<Texture> picture = Picture();
  // This goes for text objects too: a name is written only if its card also has a name picture.
  if (!picture) return SetActive(false);
  if (const Ref<RawImage> image = GetComponent<RawImage>()) image->SetTexture(picture);
  if (const Ref<Text> text = GetComponent<Text>(); text && m_type == AssetType::Name) {
    // The slot surely holds a card here, since Picture returns nothing for a Name without one.
    text->SetText(CardIn(m_slot)->Settings().CardMasterDto->CharacterMaster()->Name());
  }
}

Shared<Texture> MusicalIntroCharacter::Picture() const {
  if (m_type == AssetType::SeriesPlayer || m_type == AssetType::SeriesEnemy) {
    // In a play that is not a series the cast gives null, and the object hides.
    const auto* series = dynamic_cast<const SeriesMusicalParam*>(&*Musical::SI()->Param());
    if (!series) return nullptr;
    return m_type == AssetType::SeriesPlayer ? series->GetPlayerTex(m_match) : series->GetEnemyTex(m_match);
  }
  const Shared<CardParam> card = CardIn(m_slot);
  if (!card) return nullptr;
  if (m_type == AssetType::Card) return card->CardImage();
  return m_type == AssetType::Name ? card->NameImage() : card->IconImage();
}

DESCRIBE(MusicalFinishCharacter) {}

DESCRIBE(MusicalIntroCharacterFrame) {
  REQUIRED_FIELDS(m_slot, m_thumbFrames, m_backColors, m_limitBreakColors, m_frame, m_back, m_limitBreakIcon);
  REQUIRED_FIELDS(m_limitBreakText, m_ssrMaxEffect);
}

void MusicalIntroCharacterFrame::OnStart() {
  const Shared<CardParam> card = CardIn(m_slot);
  if (!card) return SetActive(false);
  const CardMasterDTO& master = *card->Settings().CardMasterDto;
  const size_t feel = static_cast<size_t>(master.FeelType()) - 1;
  // The frames lie in rows by rarity, one row as long as the list of back colours. With three
  // colours, rarity 2 and feel 3 give 1 * 3 + 2 = 5.
  const size_t frame = (static_cast<size_t>(master.Rarity()) - 1) * m_backColors.size() + feel;
  // A rarity or feel of 0 wraps to a huge index, fails here and hides the frame instead of reading
  // past a list.
  const bool isKnown = feel < m_backColors.size() && frame < m_thumbFrames.size();
  m_frame->SetActive(isKnown);
  m_back->SetActive(isKnown && master.Rarity() == CardMasterDTO::RarityEnum::N);
  if (isKnown) {
    m_frame->SetSprite(m_thumbFrames[frame]);
    m_back->SetColor(m_backColors[feel]);
  }
  ShowLimitBreak(card->Settings().LimitBreak());
}

void MusicalIntroCharacterFrame::ShowLimitBreak(int count) {
  // Counts the ranges whose start is not above the count: 0 gives 0, 7 gives 2, and 10 or more
  // gives 3.
  const auto reached = std::ranges::upper_bound(LIMIT_BREAK_RANGES, count) - LIMIT_BREAK_RANGES.begin();
  m_limitBreakIcon->SetActive(reached > 0);
  m_ssrMaxEffect->SetActive(reached == std::ssize(LIMIT_BREAK_RANGES));
  if (reached == 0) return;
  // Ranges count from 1 and colours from 0; the return above keeps 0 from reaching this.
  m_limitBreakIcon->SetColor(m_limitBreakColors.at(reached - 1));
  m_limitBreakText->SetText(std::to_string(count));
}

}  // namespace tunora
