#include "screens/room/characters/camp_character_routes.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/collider.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "records/costume/costume_master_dto.h"
#include "screens/room/characters/camp_characters.h"
#include "screens/room/characters/camp_chibi_chara_setting.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"

namespace tunora {

DESCRIBE(CampCharacterRoutes) { FIELDS(m_LoadingWait); }

void CampCharacterRoutes::Initialize(Room room, CampPopups popups, Ref<CampChibiCharaSettingPopup> setting,
                                     Gifts gifts) {
  m_room = std::move(room);
  m_Popups = std::move(popups);
  m_SettingPopup = std::move(setting);
  m_gifts = std::move(gifts);
  if (m_gifts && m_room.items) m_gifts.fill(m_room.items());
  if (!m_SettingPopup) return;
  m_Setting = m_SettingPopup->ChibiCharaSetting();
  if (m_room.giftPageChanged)
    m_SettingPopup->Initialize(std::move(m_room.characters),
                               m_room.activeCharacters ? m_room.activeCharacters() : std::vector<std::string>{});
}

bool CampCharacterRoutes::IsSettingReady() const { return m_SettingPopup && m_SettingPopup->IsSetupEnd(); }

bool CampCharacterRoutes::IsCameraMoveEnable() const { return m_gifts && m_gifts.cameraMoves(); }

void CampCharacterRoutes::ChibiCharaSettingRoute(int pattern) {
  if (!IsSettingReady()) return;
  if (!m_Popups.IsOpen(CampPopup::CharaSetting)) {
    m_Popups.Open(CampPopup::CharaSetting);
    return;
  }
  m_Popups.Close(CampPopup::CharaSetting);
  // A slot's copy keeps no slot of its own, so the characters go in the order of their slots.
  std::vector<std::string> codes(CampChibiCharaSetting::SLOT_NUM);
  int found = 0;
  for (const auto& slot : m_Setting->ChibiCharaSettingContents()) {
    const Ref<CampChibiCharaMiniInfo> card = slot->GetInfo();
    if (!card) continue;
    const int at = card->SelectedIndex() >= 0 ? card->SelectedIndex() : found;
    if (at < static_cast<int>(codes.size())) codes[static_cast<size_t>(at)] = card->CharacterCode();
    if (pattern == 0) card->SetBatchSelectFrameActive(-1);
    ++found;
  }
  if (found == 0 || !m_room.switchActiveCharacters) return;
  if (m_LoadingWait) m_LoadingWait->SetActive(true);
  const Action<> loaded = HoldLoadingView().AsCallback();
  m_room.switchActiveCharacters(std::move(codes), Bind(this, [this, loaded] {
                                  loaded();
                                  if (m_LoadingWait) m_LoadingWait->SetActive(false);
                                  if (m_room.saveActiveCharacters) m_room.saveActiveCharacters();
                                }));
}

void CampCharacterRoutes::ChibiCharaSelectRoute(bool batch) {
  if (!IsSettingReady()) return;
  m_SettingPopup->CharacterSelectPopup()->SetBatchSelectMode(batch);
  if (m_SettingPopup->IsSelectPopUpActove()) {
    m_Popups.Open(CampPopup::CharaSetting);
    m_SettingPopup->CloseSelectPopUp();
  } else {
    m_Popups.Close(CampPopup::CharaSetting);
    m_SettingPopup->OpenSelectPopUp(batch);
  }
}

void CampCharacterRoutes::SwitchChibiCharaBatchSelectPopup() {
  if (!IsSettingReady()) return;
  m_SettingPopup->CharacterSelectPopup()->RefreshBatchSelectContent();
  ChibiCharaSelectRoute(true);
}

void CampCharacterRoutes::CancelBatchSelect() {
  if (!IsSettingReady()) return;
  const Ref<CampCharacterSelectPopup> select = m_SettingPopup->CharacterSelectPopup();
  for (const auto& card : select->BatchSelectedInfos()) card->SetBatchSelectFrameActive(-1);
  select->ClearBatchSelectedInfos();
  ChibiCharaSelectRoute(true);
}

void CampCharacterRoutes::ExecBatchSelect() {
  if (!IsSettingReady()) return;
  const Ref<CampCharacterSelectPopup> select = m_SettingPopup->CharacterSelectPopup();
  if (!select->BatchSelectSwitch()) return;
  ChibiCharaSelectRoute(true);
  for (const auto& card : select->BatchSelectedInfos()) card->SetBatchSelectFrameActive(-1);
  select->ClearBatchSelectedInfos();
}

void CampCharacterRoutes::SetupSelectManu(int slotIndex, const std::string& characterCode) {
  if (!m_Setting) return;
  m_Setting->SetCurrentContentIndex(slotIndex);
  m_SettingPopup->CharacterSelectPopup()->SetCurrentCharacter(characterCode);
}

void CampCharacterRoutes::CostumeChangeRoute(int slotIndex) {
  if (!m_SettingPopup || !m_Setting) return;
  if (m_SettingPopup->IsCostumeChangeActive()) {
    m_SettingPopup->CloseCostumeChangePopup();
    return;
  }
  m_Setting->SetCurrentContentIndex(slotIndex);
  const Ref<CampChibiCharaMiniInfo> card = m_Setting->GetCurrentContentInfo();
  if (card && card->CharacterDTO())
    m_SettingPopup->OpenCostumeChangePopup(card, Bind(this, &Self::OnSelectCostume), ServerTime());
}

void CampCharacterRoutes::OnSelectCostume(const Shared<CostumeMasterDTO>& costume) {
  if (!costume) return;
  if (m_room.reserveCostume) m_room.reserveCostume(costume->Code());
  CreateDisplayUnits(costume->CharacterMasterCode(), costume->CostumeDetailMaster());
}

void CampCharacterRoutes::CreateDisplayUnits(const std::string& characterCode,
                                             const Shared<CostumeDetailMasterDTO>& costume) {
  if (!m_SettingPopup || !m_room.buildDisplayFigure) return;
  m_SettingPopup->DeleteCostumeChangeChibiChara();
  m_room.buildDisplayFigure(characterCode, costume, Bind(this, [this](Ref<ChibiCharaBase> figure) {
                              if (!figure) return;
                              m_SettingPopup->AddCostumeChangeChibiChara(figure);
                              CampCharacters::SetSortingOrder(figure->GetObject(), "Dialog", 2);
                              if (const auto dialog = m_SettingPopup->CostumeDialogInstance())
                                dialog->PlayAnimation("IDLE_0001_START");
                            }));
}

// ---- Gift pages

CampChibiCharaManager::Menus CampCharacterRoutes::FiguresMenus() {
  CampChibiCharaManager::Menus menus;
  menus.changeGiftPage = Bind(this, &CampCharacterRoutes::ChangeGiftPage);
  menus.setupGiftCheck = Bind(this, [this](const Ref<CampChibiChara>& figure, const Shared<CharacterDTO>& character) {
    if (m_gifts) m_gifts.setupCheck(figure, character);
  });
  menus.useGift = Bind(this, [this](const std::string& code, int count) {
    if (m_gifts) m_gifts.useGift(code, count);
  });
  menus.updateCard = Bind(this, [this](const std::string& code, const Shared<CharacterDTO>& character) {
    if (m_SettingPopup) m_SettingPopup->UpdateMiniInfo(code, character);
  });
  return menus;
}

void CampCharacterRoutes::ChangeGiftPage(int page) {
  m_CurrentGiftPage = page;
  if (m_room.giftPageChanged) m_room.giftPageChanged(page);
  if (page < 0) {
    m_Popups.Close(CampPopup::GiftSelect);
    if (m_gifts) m_gifts.letCameraMove();
  } else if (m_gifts) {
    m_gifts.openPage(page);
  }
  // The icons over the room's objects take no taps while a gift is given.
  if (!m_room.objectIcons) return;
  for (const Ref<GameObject>& icon : m_room.objectIcons()) {
    if (!icon) continue;
    if (const auto collider = icon->GetComponentInChildren<Collider>(Search::IncludeInactive))
      collider->SetEnabled(page < 0);
    for (const auto& sprite : icon->GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive))
      sprite->SetEnabled(page < 0);
  }
}

}  // namespace tunora
