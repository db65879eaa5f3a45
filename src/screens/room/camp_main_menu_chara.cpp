// The main menu's routes of the room's characters: their setting, select list and costumes, and the gift pages.
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/collider.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "records/costume/costume_master_dto.h"
#include "screens/room/camp_chibi_chara.h"
#include "screens/room/camp_chibi_chara_manager.h"
#include "screens/room/camp_chibi_chara_setting.h"
#include "screens/room/camp_gift_menu.h"
#include "screens/room/camp_main_menu.h"
#include "screens/room/camp_manager.h"

namespace tunora {

// The setting popup's inner setting is kept here for the slot routes below. The popup gets its
// cards only when the figures were given, which the page callback stands for. Without a source of
// active characters it starts from an empty list.
void CampMainMenu::InitializeCharacterMenus(std::vector<Shared<CampChibiCharaManager::CampCharacterData>> characters) {
  if (m_GiftMenu && m_room.items) m_GiftMenu->ContentSetup(m_room.items());
  if (!m_ChibiCharaSettingPopup) return;
  m_ChibiCharaSetting = m_ChibiCharaSettingPopup->ChibiCharaSetting();
  if (m_giftPageChanged)
    m_ChibiCharaSettingPopup->Initialize(
        std::move(characters), m_room.activeCharacters ? m_room.activeCharacters() : std::vector<std::string>{});
}

// Each call toggles the popup. The opening call changes nothing else; the closing call reads the
// cards back and sends the whole line-up, so a choice reaches the room on close.
void CampMainMenu::ChibiCharaSettingRoute(int pattern) {
  if (!m_ChibiCharaSettingPopup || !m_ChibiCharaSettingPopup->IsSetupEnd()) return;
  if (!m_Popups.IsOpen(CampPopup::CharaSetting)) {
    m_Popups.Open(CampPopup::CharaSetting);
    return;
  }
  m_Popups.Close(CampPopup::CharaSetting);
  // A slot's copy keeps no slot of its own, so the characters go in the order of their slots.
  std::vector<std::string> codes(CampChibiCharaSetting::SLOT_NUM);
  // Counts the cards, not the slots, and serves as the position of a card without an index. If the
  // first slot has a card, the second is empty and the third has a card, both with index -1, the
  // codes land at 0 and 1. Positions that get no card stay empty strings.
  int found = 0;
  for (const auto& slot : m_ChibiCharaSetting->ChibiCharaSettingContents()) {
    const Ref<CampChibiCharaMiniInfo> card = slot->GetInfo();
    if (!card) continue;
    const int at = card->SelectedIndex() >= 0 ? card->SelectedIndex() : found;
    if (at < static_cast<int>(codes.size())) codes[static_cast<size_t>(at)] = card->CharacterCode();
    if (pattern == 0) card->SetBatchSelectFrameActive(-1);
    ++found;
  }
  // With no card at all nothing is sent, so closing an empty setting leaves the room's characters
  // as they are.
  if (found == 0 || !m_room.switchActiveCharacters) return;
  if (m_LoadingWait) m_LoadingWait->SetActive(true);
  const Action<> loaded = HoldLoadingView().AsCallback();
  // The save waits for the change to report back, because it takes no list of its own and must
  // follow the new line-up. The loading view is held until the same moment.
  m_room.switchActiveCharacters(std::move(codes), Bind(this, [this, loaded] {
                                  loaded();
                                  if (m_LoadingWait) m_LoadingWait->SetActive(false);
                                  if (m_room.saveActiveCharacters) m_room.saveActiveCharacters();
                                }));
}

// The select list and the setting popup take turns: the one call closes one and opens the other,
// depending on whether the list is active. The batch mode is set first, so both directions run
// with the mode asked for.
void CampMainMenu::ChibiCharaSelectRoute(bool batch) {
  if (!m_ChibiCharaSettingPopup || !m_ChibiCharaSettingPopup->IsSetupEnd()) return;
  m_ChibiCharaSettingPopup->CharacterSelectPopup()->SetBatchSelectMode(batch);
  if (m_ChibiCharaSettingPopup->IsSelectPopUpActove()) {
    m_Popups.Open(CampPopup::CharaSetting);
    m_ChibiCharaSettingPopup->CloseSelectPopUp();
  } else {
    m_Popups.Close(CampPopup::CharaSetting);
    m_ChibiCharaSettingPopup->OpenSelectPopUp(batch);
  }
}

// The batch content is refreshed before the route toggles, so the list is already up to date when
// it appears.
void CampMainMenu::SwitchChibiCharaBatchSelectPopup() {
  if (!m_ChibiCharaSettingPopup || !m_ChibiCharaSettingPopup->IsSetupEnd()) return;
  m_ChibiCharaSettingPopup->CharacterSelectPopup()->RefreshBatchSelectContent();
  ChibiCharaSelectRoute(true);
}

// The picks are dropped without being applied. The marks must go before the list is cleared, since
// the list is what tells which cards are marked; -1 takes a card's mark away. The route then
// toggles, so this expects the select list to be open.
void CampMainMenu::CancelBatchSelect() {
  if (!m_ChibiCharaSettingPopup || !m_ChibiCharaSettingPopup->IsSetupEnd()) return;
  const Ref<CampCharacterSelectPopup> select = m_ChibiCharaSettingPopup->CharacterSelectPopup();
  for (const auto& card : select->BatchSelectedInfos()) card->SetBatchSelectFrameActive(-1);
  select->ClearBatchSelectedInfos();
  ChibiCharaSelectRoute(true);
}

void CampMainMenu::ExecBatchSelect() {
  if (!m_ChibiCharaSettingPopup || !m_ChibiCharaSettingPopup->IsSetupEnd()) return;
  const Ref<CampCharacterSelectPopup> select = m_ChibiCharaSettingPopup->CharacterSelectPopup();
  // When the switch is refused, the list stays open with its picks and marks, and the player can
  // go on choosing.
  if (!select->BatchSelectSwitch()) return;
  ChibiCharaSelectRoute(true);
  for (const auto& card : select->BatchSelectedInfos()) card->SetBatchSelectFrameActive(-1);
  select->ClearBatchSelectedInfos();
}

// The slot is made current before the list marks the character. The setting is taken from the
// popup during initialization, so its presence stands for the popup's here.
void CampMainMenu::SetupSelectManu(int slotIndex, const std::string& characterCode) {
  if (!m_ChibiCharaSetting) return;
  m_ChibiCharaSetting->SetCurrentContentIndex(slotIndex);
  m_ChibiCharaSettingPopup->CharacterSelectPopup()->SetCurrentCharacter(characterCode);
}

// Toggles the costume picker. The slot index counts only when opening, and it must be made current
// first because the card is then read from the current slot. An empty slot becomes current but
// opens no picker.
void CampMainMenu::CostumeChangeRoute(int slotIndex) {
  if (!m_ChibiCharaSettingPopup || !m_ChibiCharaSetting) return;
  if (m_ChibiCharaSettingPopup->IsCostumeChangeActive()) {
    m_ChibiCharaSettingPopup->CloseCostumeChangePopup();
    return;
  }
  m_ChibiCharaSetting->SetCurrentContentIndex(slotIndex);
  const Ref<CampChibiCharaMiniInfo> card = m_ChibiCharaSetting->GetCurrentContentInfo();
  if (card && card->CharacterDTO())
    m_ChibiCharaSettingPopup->OpenCostumeChangePopup(card, Bind(this, &Self::OnSelectCostume), ServerTime());
}

// The reservation goes to the room at once, while the preview is built separately, so a preview
// that fails does not undo the reservation.
void CampMainMenu::OnSelectCostume(const Shared<CostumeMasterDTO>& costume) {
  if (!costume) return;
  if (m_room.reserveCostume) m_room.reserveCostume(costume->Code());
  CreateDisplayUnits(costume->CharacterMasterCode(), costume->CostumeDetailMaster());
}

void CampMainMenu::CreateDisplayUnits(const std::string& characterCode, const Shared<CostumeDetailMasterDTO>& costume) {
  if (!m_ChibiCharaSettingPopup || !m_room.buildDisplayFigure) return;
  // The old figure goes before the new one is requested, so two previews never stand together
  // through this call. If the build gives no figure, the preview stays empty.
  m_ChibiCharaSettingPopup->DeleteCostumeChangeChibiChara();
  m_room.buildDisplayFigure(characterCode, costume, Bind(this, [this](Ref<ChibiCharaBase> figure) {
                              if (!figure) return;
                              m_ChibiCharaSettingPopup->AddCostumeChangeChibiChara(figure);
                              CampManager::SetSortingOrder(figure->GetObject(), "Dialog", 2);
                              if (const auto dialog = m_ChibiCharaSettingPopup->CostumeDialogInstance())
                                dialog->PlayAnimation("IDLE_0001_START");
                            }));
}

// ---- Gift pages

CampChibiCharaManager::Menus CampMainMenu::FiguresMenus() {
  // Each menu is looked up when the callback runs, not when this set is made, so the set can be
  // handed out before the menus exist. A call without its menu, or a gift code without a row, does
  // nothing.
  CampChibiCharaManager::Menus menus;
  menus.changeGiftPage = Bind(this, &CampMainMenu::ChangeGiftPage);
  menus.setupGiftCheck = Bind(this, [this](const Ref<CampChibiChara>& figure, const Shared<CharacterDTO>& character) {
    if (m_GiftMenu) m_GiftMenu->SetupGiftCheckMenu(figure, character);
  });
  menus.useGift = Bind(this, [this](const std::string& code, int count) {
    if (!m_GiftMenu) return;
    if (const auto row = m_GiftMenu->SelectPopUp()->GetGiftContent(code)) row->UseGift(count);
  });
  menus.updateCard = Bind(this, [this](const std::string& code, const Shared<CharacterDTO>& character) {
    if (m_ChibiCharaSettingPopup) m_ChibiCharaSettingPopup->UpdateMiniInfo(code, character);
  });
  return menus;
}

// The page is stored before the figures are told, so a listener that asks for the current page
// gets the new one. A page below 0 closes the selection and gives the camera back.
void CampMainMenu::ChangeGiftPage(int page) {
  m_CurrentGiftPage = page;
  if (m_giftPageChanged) m_giftPageChanged(page);
  if (page < 0) {
    m_Popups.Close(CampPopup::GiftSelect);
    if (m_GiftMenu) m_GiftMenu->SetIsCameraMoveEnable(true);
  } else if (m_GiftMenu) {
    m_GiftMenu->OpenPage(page);
  }
  // The icons over the room's objects take no taps while a gift is given.
  if (!m_objects) return;
  for (const Ref<GameObject>& icon : m_objects.popupIcons()) {
    if (!icon) continue;
    // Inactive children are included, so an icon that is hidden now follows the page as well. Page
    // 0 turns the collider and the sprites off; -1 turns them on again.
    if (const auto collider = icon->GetComponentInChildren<Collider>(Search::IncludeInactive))
      collider->SetEnabled(page < 0);
    for (const auto& sprite : icon->GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive))
      sprite->SetEnabled(page < 0);
  }
}

}  // namespace tunora
