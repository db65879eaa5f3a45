/*
 * Runs the grid of character cards in two modes over one list of cards. Initialize gives each card
 * a tap handler that looks at the mode when the tap comes: a single tap leads to a warning, an
 * alert or a question, while a batch tap adds the card to an ordered list of picks or takes it
 * out. BatchSelectSwitch writes those picks into the slots through the setting's callbacks. The
 * number of open slots starts at 0 and grows by one with each AddUnlockSlotNum, so a batch can
 * pick nothing before that call.
 */
#include "screens/room/characters/setting/camp_character_select_popup.h"

#include "engine/widgets/button.h"
#include "scenes/dialog/pop_up_controller.h"
#include "screens/room/characters/setting/camp_character_slots.h"
#include "screens/room/characters/setting/camp_chibi_chara_mini_info.h"
#include "screens/room/common/camp_set_alart.h"

namespace tunora {

namespace {

constexpr float ALART_SECONDS = 3;

}  // namespace

DESCRIBE(CampCharacterSelectPopup) {
  REQUIRED_FIELDS(m_PopupController, m_SelectContent, m_SingleSelectButton, m_BatchSelectButton, m_BatchSelectModal,
                  m_SetAlart);
}

// Replaces the earlier list and skips null cards, so the other methods can use each entry without
// a check. Placed characters gain the selected mark; the mark of the others is not touched.
void CampCharacterSelectPopup::Initialize(Setting setting, const std::vector<Ref<CampChibiCharaMiniInfo>>& cards,
                                          const std::vector<std::string>& placedCodes) {
  m_setting = std::move(setting);
  m_SelectMiniInfoList.clear();
  for (const Ref<CampChibiCharaMiniInfo>& card : cards) {
    if (!card) continue;
    if (std::ranges::find(placedCodes, card->CharacterCode()) != placedCodes.end()) {
      card->SetIsSelectedChara(true);
      card->UpdateStatusFrame();
    }
    card->SetOnTap(Bind(this, [this](Ref<CampChibiCharaMiniInfo> tapped) {
      if (m_IsBatchSelectMode) {
        OnTapCardBatch(tapped);
      } else {
        OnTapCard(tapped);
      }
    }));
    m_SelectMiniInfoList.push_back(card);
  }
}

// An empty code takes the remove mark off each card. The test for it is needed because a card
// without a record also has an empty code and would match.
void CampCharacterSelectPopup::SetCurrentCharacter(const std::string& code) {
  for (const auto& card : m_SelectMiniInfoList) {
    card->SetIsRemoveChara(!code.empty() && card->CharacterCode() == code);
    card->UpdateStatusFrame();
  }
}

void CampCharacterSelectPopup::SetSelectedCharacter() {
  for (const auto& card : m_SelectMiniInfoList) card->UpdateStatusFrame();
}

// Starts a batch without picks. The remove marks go as well, so a character already placed shows
// the selected frame in any slot.
void CampCharacterSelectPopup::RefreshBatchSelectContent() {
  for (const auto& card : m_SelectMiniInfoList) {
    card->SetBatchSelectFrameActive(-1);
    card->SetIsRemoveChara(false);
    card->UpdateStatusFrame();
  }
  m_BatchSelectedInfos.clear();
  m_BatchSelectModal->SetActive(true);
}

void CampCharacterSelectPopup::OnTapCard(const Ref<CampChibiCharaMiniInfo>& card) {
  // Selected but without the remove mark means that the character stands in a slot other than the
  // one being edited.
  if (card->IsSelectedChara() && !card->IsRemoveChara()) {
    if (m_setting.warn) m_setting.warn(card);
    return;
  }
  // The last placed figure cannot be taken out: with one selected card, a tap on that card shows
  // the alert instead of the question.
  const auto placed = std::ranges::count_if(m_SelectMiniInfoList, [](const auto& c) { return c->IsSelectedChara(); });
  if (placed == 1 && card->IsRemoveChara()) {
    SetAlart();
    return;
  }
  if (m_setting.ask) m_setting.ask(card);
}

void CampCharacterSelectPopup::OnTapCardBatch(const Ref<CampChibiCharaMiniInfo>& card) {
  if (const auto at = std::ranges::find(m_BatchSelectedInfos, card); at != m_BatchSelectedInfos.end()) {
    m_BatchSelectedInfos.erase(at);
    card->SetBatchSelectFrameActive(-1);
  } else if (static_cast<int>(m_BatchSelectedInfos.size()) < m_OpenSlotCount) {
    m_BatchSelectedInfos.push_back(card);
  } else {
    // As many cards are picked as there are open slots; a further one is ignored.
    return;
  }
  // All picks are numbered anew after a change, so no gap stays: of A1, B2 and C3, a tap on A
  // leaves B1 and C2.
  for (size_t i = 0; i < m_BatchSelectedInfos.size(); ++i)
    m_BatchSelectedInfos[i]->SetBatchSelectFrameActive(static_cast<int>(i) + 1);
  m_BatchSelectModal->SetActive(m_BatchSelectedInfos.empty());
}

bool CampCharacterSelectPopup::BatchSelectSwitch() {
  if (m_BatchSelectedInfos.empty()) {
    SetAlart();
    return false;
  }
  // The old placement's remove marks have to go here, because the next loop sets only the selected
  // mark and a remove mark left over would hide the selected frame.
  for (const auto& card : m_SelectMiniInfoList) {
    if (!card->IsSelectedChara()) continue;
    card->SetIsRemoveChara(false);
    card->SetIsSelectedChara(false);
    card->UpdateStatusFrame();
  }
  const CampSlotRow& slots = m_setting.slots;
  for (const auto& card : m_SelectMiniInfoList) {
    card->SetIsSelectedChara(card->IsBatchSelectedChara());
    // The loop follows the grid, not the order of the picks; the card's index carries the slot, so
    // pick 3 goes to index 2 wherever its card stands.
    if (card->IsBatchSelectedChara()) slots.fill(card->SelectedIndex(), card->CharacterCode(), false);
    card->UpdateStatusFrame();
  }
  // Open slots beyond the picks are emptied: with 2 picks and 5 open slots, indices 2, 3 and 4.
  for (int index = static_cast<int>(m_BatchSelectedInfos.size()); index < m_OpenSlotCount; ++index) slots.empty(index);
  return true;
}

void CampCharacterSelectPopup::SetBatchSelectMode(bool batch) {
  m_IsBatchSelectMode = batch;
  m_BatchSelectButton->SetActive(batch);
  m_SingleSelectButton->SetActive(!batch);
}

void CampCharacterSelectPopup::OpenPopUp() { m_PopupController->Open({}, true); }

void CampCharacterSelectPopup::ClosePopUp() {
  // A stopped task no longer reaches its own hiding of the alert, so the alert is hidden here.
  m_AlartTask.Stop();
  m_SetAlart->SetActive(false);
  m_PopupController->Close({}, true);
}

bool CampCharacterSelectPopup::IsActive() const { return m_PopupController->IsActive(); }

void CampCharacterSelectPopup::SetAlart() {
  // Without this, the wait of an earlier alert would end first and hide the new one too soon.
  m_AlartTask.Stop();
  m_AlartTask = StartTask(ShowAlart());
}

Task CampCharacterSelectPopup::ShowAlart() {
  m_SetAlart->SetupCharacter(m_IsBatchSelectMode);
  m_SetAlart->SetActive(true);
  co_await Seconds{ALART_SECONDS};
  m_SetAlart->SetActive(false);
}

}  // namespace tunora
