/*
 * Turns the main menu's character and gift actions into calls on the callback bundles that
 * Initialize stores. The setting popup and the select list take turns on screen, and a change of
 * characters runs from the setting's slots through the room's switch to its save. Gift pages are
 * kept as one number, which also decides whether the icons over the room's objects react. Routes
 * whose bundle is absent do nothing for it.
 */
#include "screens/room/characters/camp_character_routes.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/collider.h"
#include "records/costume/costume_master_dto.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"

namespace tunora {

DESCRIBE(CampCharacterRoutes) { FIELDS(m_LoadingWait); }

void CampCharacterRoutes::Initialize(Room room, CampPopups popups, Setting setting, Gifts gifts) {
  m_room = std::move(room);
  m_Popups = std::move(popups);
  m_setting = std::move(setting);
  m_gifts = std::move(gifts);
  if (m_gifts && m_room.items) m_gifts.fill(m_room.items());
  // The characters are handed over by move, so m_room.characters must not be read after this.
  if (m_setting && m_room.giftPageChanged)
    m_setting.build(std::move(m_room.characters),
                    m_room.activeCharacters ? m_room.activeCharacters() : std::vector<std::string>{});
}

bool CampCharacterRoutes::IsSettingReady() const { return m_setting && m_setting.ready(); }

bool CampCharacterRoutes::IsCameraMoveEnable() const { return m_gifts && m_gifts.cameraMoves(); }

// Works in two steps: with the popup closed, a call only opens it; the next call closes it and
// applies the slots. Pattern 0 passes true to slotCharacters, any other pattern false.
void CampCharacterRoutes::ChibiCharaSettingRoute(int pattern) {
  if (!IsSettingReady()) return;
  if (!m_Popups.IsOpen(CampPopup::CharaSetting)) {
    m_Popups.Open(CampPopup::CharaSetting);
    return;
  }
  m_Popups.Close(CampPopup::CharaSetting);
  std::vector<std::string> codes = m_setting.slotCharacters(pattern == 0);
  // The popup is already closed here, so empty slots end the route with the room's characters
  // unchanged.
  if (codes.empty() || !m_room.switchActiveCharacters) return;
  if (m_LoadingWait) m_LoadingWait->SetActive(true);
  const Action<> loaded = HoldLoadingView().AsCallback();
  // The save waits for the switch to report back; saving right after the call could store the
  // characters before the change is through.
  m_room.switchActiveCharacters(std::move(codes), Bind(this, [this, loaded] {
                                  loaded();
                                  if (m_LoadingWait) m_LoadingWait->SetActive(false);
                                  if (m_room.saveActiveCharacters) m_room.saveActiveCharacters();
                                }));
}

// A toggle: an open list gives way to the popup, a closed one replaces it. The batch routes below
// rely on this to leave the list as well as to enter it.
void CampCharacterRoutes::ChibiCharaSelectRoute(bool batch) {
  if (!IsSettingReady()) return;
  m_setting.setBatchMode(batch);
  if (m_setting.selectOpen()) {
    m_Popups.Open(CampPopup::CharaSetting);
    m_setting.closeSelect();
  } else {
    m_Popups.Close(CampPopup::CharaSetting);
    m_setting.openSelect(batch);
  }
}

void CampCharacterRoutes::SwitchChibiCharaBatchSelectPopup() {
  if (!IsSettingReady()) return;
  m_setting.refreshBatch();
  ChibiCharaSelectRoute(true);
}

void CampCharacterRoutes::CancelBatchSelect() {
  if (!IsSettingReady()) return;
  m_setting.clearBatch();
  ChibiCharaSelectRoute(true);
}

void CampCharacterRoutes::ExecBatchSelect() {
  // When nothing was picked the list stays open and the marks are left as they are.
  if (!IsSettingReady() || !m_setting.placeBatch()) return;
  ChibiCharaSelectRoute(true);
  m_setting.clearBatch();
}

void CampCharacterRoutes::SetupSelectManu(int slotIndex, const std::string& characterCode) {
  if (m_setting) m_setting.selectSlot(slotIndex, characterCode);
}

void CampCharacterRoutes::CostumeChangeRoute(int slotIndex) {
  if (m_setting) m_setting.switchCostume(slotIndex, Bind(this, &Self::OnSelectCostume), ServerTime());
}

void CampCharacterRoutes::OnSelectCostume(const Shared<CostumeMasterDTO>& costume) {
  if (!costume) return;
  if (m_room.reserveCostume) m_room.reserveCostume(costume->Code());
  if (m_setting) m_setting.showCostumeFigure(costume->CharacterMasterCode(), costume->CostumeDetailMaster());
}

// ---- Gift pages

CampChibiCharaManager::Menus CampCharacterRoutes::FiguresMenus() {
  // The callbacks look at m_gifts and m_setting when they run, not when they are bound here.
  CampChibiCharaManager::Menus menus;
  menus.changeGiftPage = Bind(this, &CampCharacterRoutes::ChangeGiftPage);
  menus.setupGiftCheck = Bind(this, [this](const Ref<CampChibiChara>& figure, const Shared<CharacterDTO>& character) {
    if (m_gifts) m_gifts.setupCheck(figure, character);
  });
  menus.useGift = Bind(this, [this](const std::string& code, int count) {
    if (m_gifts) m_gifts.useGift(code, count);
  });
  menus.updateCard = Bind(this, [this](const std::string& code, const Shared<CharacterDTO>& character) {
    if (m_setting) m_setting.updateCard(code, character);
  });
  return menus;
}

void CampCharacterRoutes::ChangeGiftPage(int page) {
  // Stored before the callbacks run, so that one asking for CurrentGiftPage or IsGiftBusy gets the
  // new page. Page 2, for example, makes the gift busy and turns the icons off; page -1 ends both.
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
    // Inactive children are included, or an icon part hidden now would come back later with its
    // old state.
    if (const auto collider = icon->GetComponentInChildren<Collider>(Search::IncludeInactive))
      collider->SetEnabled(page < 0);
    for (const auto& sprite : icon->GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive))
      sprite->SetEnabled(page < 0);
  }
}

}  // namespace tunora
