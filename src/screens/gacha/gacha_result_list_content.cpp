/*
 * Fills one entry of the draw's result list from a card record. Setup hides the entry, builds the
 * icon and badge, wires the taps, then asks CheckState for a single state, from which the badge,
 * the mark, the image and the tag line follow. The two reflections depend on the card's rarity
 * instead. The entry is shown again as the last step.
 */
#include "screens/gacha/gacha_result_list_content.h"

#include "foundation/localization/localization_manager.h"
#include "records/gacha/gacha_result_dto.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

using LocalizationManager::GetText;
using Rarity = CardMasterDTO::RarityEnum;

DESCRIBE(GachaResultListContent) {
  REQUIRED_FIELDS(m_newBadgePrefab, m_newBadgeParent, m_alreadyGetImage, m_alreadyGetText, m_proteinImage,
                  m_tagCanvasGroup, m_tagText, m_goCharacterDetailButton, m_reflectionSSR, m_reflectionSR,
                  m_buildIconParent);
}

// The order of the tests is the priority, as several can hold at once. A first character that is
// also new gives GET_NEW_CHARA; (0, false, 5) gives REACHED_GROWTH_LIMIT and (0, false, 0) falls
// through to LIMIT_BREAK. Only the exact value 1 counts as a first character.
GachaItemState GachaResultListContent::CheckState(int isFirstCharacter, bool isNew, int changePoint) {
  if (isFirstCharacter == 1) return GachaItemState::GET_NEW_CHARA;
  if (isNew) return GachaItemState::GET_NEW_CARD;
  if (changePoint > 0) return GachaItemState::REACHED_GROWTH_LIMIT;
  return GachaItemState::LIMIT_BREAK;
}

void GachaResultListContent::Setup(const Shared<GachaResultCardDTO>& dto, const Ref<UIIconBuilder>& builder,
                                   const Shared<IAssetsBindable>& binder, Action<Shared<GachaResultCardDTO>> onClick) {
  m_resultCardDTO = dto;
  Hide();
  // One action serves both the icon and the button. It reads m_resultCardDTO when tapped, not when
  // bound, so it passes on the card of the latest Setup. An empty onClick makes the tap do
  // nothing.
  const Action<> open = Bind(this, [this, onClick = std::move(onClick)] {
    if (onClick) onClick(m_resultCardDTO);
  });
  if (builder) {
    if (const Ref<SceneCardIcon> icon = builder->CreateCardM(binder, m_buildIconParent, false, dto->cardMasterDTO(), 0,
                                                             SceneCardIcon::Mode::CARD100)) {
      icon->ShowNew(false);
      // The icon takes the taps that land on it: it opens the card as the rest of the entry does.
      icon->SetOnClick(open);
    }
  }
  m_newBadgeGO = Clone(m_newBadgePrefab, m_newBadgeParent);
  // Clears earlier listeners first; without this a second Setup would make one tap open the card
  // twice.
  m_goCharacterDetailButton->OnClick().RemoveAll();
  m_goCharacterDetailButton->OnClick().Add(open);

  const GachaItemState state = CheckState(dto->isFirstCharacter(), dto->isNew(), dto->ChangePoint());
  const bool isNewOne = state == GachaItemState::GET_NEW_CHARA || state == GachaItemState::GET_NEW_CARD;
  m_newBadgeGO->SetActive(isNewOne);
  // The mark, with the caption that says what it counts, only on a card held before.
  m_alreadyGetImage->Owner().SetActive(state == GachaItemState::LIMIT_BREAK);
  m_alreadyGetImage->SetEnabled(state == GachaItemState::LIMIT_BREAK);
  m_alreadyGetText->SetEnabled(state == GachaItemState::LIMIT_BREAK);
  m_proteinImage->SetEnabled(state == GachaItemState::REACHED_GROWTH_LIMIT);
  switch (state) {
    case GachaItemState::GET_NEW_CHARA: ShowTag(true, GetText("gacha_result_list_content/new_chara")); break;
    case GachaItemState::LIMIT_BREAK:
      // The number shown is one above the record's value: a limitBreak of 0 reads "1", and 3 reads
      // "4".
      m_alreadyGetText->SetText(std::to_string(dto->limitBreak() + 1));
      ShowTag(true, GetText("gacha_result_list_content/limit_break"));
      break;
    case GachaItemState::REACHED_GROWTH_LIMIT:
      ShowTag(true, GetText("gacha_result_list_content/reached_limit", dto->ChangePoint()));
      break;
    // GET_NEW_CARD lands here: the badge alone marks it, and the tag line is emptied and hidden.
    default: ShowTag(false, ""); break;
  }
  m_reflectionSSR->SetActive(dto->Rarity() == Rarity::SSR);
  m_reflectionSR->SetActive(dto->Rarity() == Rarity::SR);
  Show();
}

// Alpha only makes the tag invisible. The other two flags are switched with it so that a hidden
// tag does not catch taps meant for what lies beneath.
void GachaResultListContent::ShowTag(bool isShown, const std::string& text) {
  m_tagText->SetText(text);
  m_tagCanvasGroup->SetAlpha(isShown ? 1 : 0);
  m_tagCanvasGroup->SetInteractable(isShown);
  m_tagCanvasGroup->SetBlocksRaycasts(isShown);
}

}  // namespace tunora
