/*
 * Asks whether a character enters or leaves the slot being edited, and carries out the answer.
 * CheckWindowSetup keeps the card and reads from its remove mark which of the two questions
 * applies. CheckYesFunc then updates the marks on the list's cards and changes the slots through
 * the setting's callbacks. Initalize has to hand over the slots first, since without them a yes
 * does nothing.
 */
#include "screens/room/characters/setting/camp_character_select_check_popup.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/chibi/chibi_chara_icon.h"
#include "screens/room/characters/setting/camp_character_slots.h"
#include "screens/room/characters/setting/camp_chibi_chara_mini_info.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(CampCharacterSelectCheckPopup) {
  REQUIRED_FIELDS(m_CheckText);
  ACTIONS(CheckYesFunc, CheckNoFunc);
}

void CampCharacterSelectCheckPopup::Initalize(Setting setting, Ref<UIIconBuilder> icons) {
  m_setting = std::move(setting);
  SetIcons(std::move(icons));
}

void CampCharacterSelectCheckPopup::CheckWindowSetup(const Ref<CampChibiCharaMiniInfo>& card) {
  m_TargetChibiCharaInfo = card;
  FillDetails(*card);
  // Kept apart from the card, because CheckYesFunc clears the card's own remove mark before it
  // branches on the answer for the second time.
  m_RemoveCheck = card->IsRemoveChara();
  m_CheckText->SetText(
      GetText(m_RemoveCheck ? "camp_character_select_check_popup/remove" : "camp_character_select_check_popup/add"));
}

void CampCharacterSelectCheckPopup::CheckYesFunc() {
  const Ref<CampChibiCharaMiniInfo> target = m_TargetChibiCharaInfo;
  if (!target || !m_setting.slots) return;
  if (m_setting.close) m_setting.close();
  const CampSlotRow& slots = m_setting.slots;
  // The slot holds a copy; the list's card of the same character is the one whose frames show.
  Ref<CampChibiCharaMiniInfo> cleared = target;
  // On an add, the marks to clear belong to the character who leaves: with A in the slot and B
  // chosen, A's card in the list is cleared. An empty slot leaves nothing to clear.
  if (!m_RemoveCheck) {
    const auto inSlot = slots.currentCard();
    cleared = inSlot && m_setting.cardOf ? m_setting.cardOf(inSlot->CharacterCode()) : nullptr;
  }
  if (cleared) {
    cleared->SetIsRemoveChara(false);
    cleared->SetIsSelectedChara(false);
    cleared->UpdateStatusFrame();
  }
  if (m_RemoveCheck) {
    // The figures close up before the first empty slot is looked for; in the other order the slot
    // chosen could be filled by the move.
    slots.empty(-1);
    slots.closeUp();
    slots.editFirstEmpty();
  } else {
    // The new figure belongs to the slot being edited, so it takes the remove mark too, and its
    // card shows the remove frame instead of the selected one.
    target->SetIsRemoveChara(true);
    target->SetIsSelectedChara(true);
    target->SetSelectedIndex(slots.currentIndex());
    target->UpdateStatusFrame();
    slots.fill(slots.currentIndex(), target->CharacterCode(), false);
    slots.closeUp();
  }
  m_TargetChibiCharaInfo = nullptr;
  // Back to the slots, which show the change.
  if (m_setting.backToSlots) m_setting.backToSlots();
}

void CampCharacterSelectCheckPopup::CheckNoFunc() {
  if (m_setting.close) m_setting.close();
  if (m_RemoveCheck) m_TargetChibiCharaInfo = nullptr;
}

}  // namespace tunora
