/*
 * Builds one card per character, lays the cards out as a grid, and connects the slot row, the
 * select list and its follow-up windows through callbacks. UIInitialize stores the hooks that
 * Initialize later reads, so it has to come first. Once the card pictures are loaded, Initialize
 * fills the slots and the list from the same cards. The rest routes menu requests to those parts
 * and runs the costume picker, whose opening waits for a costume check and whose closing removes
 * the figure and drops the reservation.
 */
#include "screens/room/characters/setting/camp_chibi_chara_setting_popup.h"

#include "foundation/async/count_wait_function.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "presentation/chibi/chibi_chara_icon.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/profile/school_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "scenes/lists/scroll_rect_2_button.h"
#include "screens/room/characters/camp_characters.h"
#include "screens/room/characters/setting/camp_character_select_popup.h"
#include "screens/room/characters/setting/camp_character_slots.h"
#include "screens/room/characters/setting/camp_chibi_chara_mini_info.h"
#include "screens/room/characters/setting/camp_chibi_chara_setting.h"

namespace tunora {

DESCRIBE(CampChibiCharaSettingPopup) {
  REQUIRED_FIELDS(m_ChibiCharaSetting, m_CharacterSelectPopup, m_CharacterSelectCheckPopup,
                  m_CharacterSelectWarningPopup, m_CampChibiCharaInfoPopup, m_CostumeDialog, m_MiniInfoBase,
                  m_MiniInfoFolder, m_ScrollRect);
  FIELDS(m_ContentSize, m_ContentSpace, m_ContentPadding, m_SchoolLabelList);
  ACTIONS(SwitchCampMenuState, ExecBatchSelect, CancelBatchSelect, CloseSelectWarningPopUp, CloseChibiCharaInfoPopup);
}

void CampChibiCharaSettingPopup::UIInitialize(Room room, Menu menu) {
  m_room = std::move(room);
  m_menu = std::move(menu);
  m_CampChibiCharaInfoPopup->SetIcons(m_menu.icons);
  const Ref<CampChibiCharaSettingPopup> self(this);
  m_CharacterSelectCheckPopup->Initalize(
      {SlotRow(), [self](const std::string& code) { return self ? self->GetMiniInfoContent(code) : nullptr; },
       Bind(this, &CampChibiCharaSettingPopup::CloseSelectCheckPopUp),
       Bind(this, [this] { SwitchCampMenuState(static_cast<int>(CampMenuType::CAMP_MENU_CHIBI_CHARA_SELECT)); })},
      m_menu.icons);
  m_CharacterSelectWarningPopup->Initialize(m_menu.icons);
}

Ref<UIIconBuilder> CampChibiCharaSettingPopup::IconBuilder() const { return m_menu.icons; }

void CampChibiCharaSettingPopup::Initialize(const std::vector<Shared<CampChibiCharaManager::CampCharacterData>>& datas,
                                            const std::vector<std::string>& placedCodes, Action<> done) {
  // A page is one grid row, 216 + 12 = 228 with the default sizes; OnUpdate relies on this when it
  // turns a page number into a row.
  m_ScrollRect->SetPageHeight(m_ContentSize.y + m_ContentSpace.y);
  m_SchoolLabelSprite.clear();
  for (const SchoolLabelParam& label : m_SchoolLabelList) m_SchoolLabelSprite[label.m_SchoolCode] = label.m_Spriete;
  // The slots clone these cards, so they are set up in the completion, after the pictures have
  // arrived. The arguments are captured by value because that can be long after this call returns.
  CreateMiniInfoContent(
      datas, Bind(this, [this, datas, placedCodes, done] {
        std::vector<std::string> codes;
        std::vector<Ref<CampChibiCharaMiniInfo>> cards;
        for (const auto& data : datas) {
          codes.push_back(data->CharaCode());
          cards.push_back(GetMiniInfoContent(data->CharaCode()));
        }
        const Shared<LoginDTO> login = m_room.login ? m_room.login() : nullptr;
        // A missing login, user or rank gives a maximum of 0, which leaves all the slots locked.
        const auto rank = login && login->User() ? login->User()->UserRankMaster() : nullptr;
        // While this runs, each open slot calls AddUnlockSlotNum on the select popup, so those
        // calls come before that popup's own Initialize.
        m_ChibiCharaSetting->Initialize(Slots(), rank ? rank->RoomCharacterMax() : 0, codes, placedCodes);
        // Both callbacks fill their window with the card before opening it.
        m_CharacterSelectPopup->Initialize({SlotRow(),
                                            Bind(this,
                                                 [this](Ref<CampChibiCharaMiniInfo> card) {
                                                   m_CharacterSelectWarningPopup->WarningWindowSetup(card);
                                                   OpenSelectWarningPopUp();
                                                 }),
                                            Bind(this,
                                                 [this](Ref<CampChibiCharaMiniInfo> card) {
                                                   m_CharacterSelectCheckPopup->CheckWindowSetup(card);
                                                   OpenSelectCheckPopUp();
                                                 })},
                                           cards, placedCodes);
        // Lets OnUpdate start switching off cards outside the view; until then they all stay
        // active while their pictures load.
        m_IsSetupEnd = true;
        if (done) done();
      }));
  // Does not wait for the pictures.
  CreateCostumeDialog();
}

// Wraps the slot row in callbacks, so the popups that receive them can read and edit slots without
// knowing the row itself. With no row the hooks stay unset.
CampSlotRow CampChibiCharaSettingPopup::SlotRow() {
  const Ref<CampChibiCharaSetting> row = m_ChibiCharaSetting;
  if (!row) return {};
  CampSlotRow slots;
  // The row is tested again at each call; -1 and null are also what the row gives when no slot is
  // current.
  slots.currentIndex = [row] { return row ? row->CurrentContentIndex() : -1; };
  slots.currentCard = [row] { return row ? row->GetCurrentContentInfo() : nullptr; };
  slots.fill = Bind(row, &CampChibiCharaSetting::SetupContent);
  slots.empty = Bind(row, &CampChibiCharaSetting::RemoveContent);
  slots.closeUp = Bind(row, &CampChibiCharaSetting::LeftJustified);
  slots.editFirstEmpty = Bind(row, &CampChibiCharaSetting::ResetCurrentContentIndexToEmptySlot);
  return slots;
}

// Hooks for the single slots. The menu's hooks are copied here, so a menu set later would not
// reach slots that already exist.
CampCharacterSlots CampChibiCharaSettingPopup::Slots() {
  const Ref<CampChibiCharaSettingPopup> self(this);
  CampCharacterSlots slots;
  slots.slotOpened = Bind(this, &CampChibiCharaSettingPopup::AddUnlockSlotNum);
  slots.switchState = m_menu.switchState;
  slots.setupSelect = m_menu.setupSelect;
  slots.showInfo = Bind(this, [this](const Ref<CampChibiCharaMiniInfo>& card) {
    m_CampChibiCharaInfoPopup->InfomationWindowSetup(card);
    OpenChibiCharaInfoPopup();
  });
  slots.cardOf = [self](const std::string& code) { return self ? self->GetMiniInfoContent(code) : nullptr; };
  return slots;
}

float CampChibiCharaSettingPopup::GridHeight(int count) const {
  // Rounds up to whole rows: one card more than COLUMNS gives 2 rows. With the default sizes the
  // height is then 12 + 12 + 2 * 216 + 1 * 12 = 468, as there is one gap fewer than rows.
  const int rows = (count + CampCharacterSelectPopup::COLUMNS - 1) / CampCharacterSelectPopup::COLUMNS;
  return m_ContentPadding[2] + m_ContentPadding[3] + static_cast<float>(rows) * m_ContentSize.y +
         static_cast<float>(rows - 1) * m_ContentSpace.y;
}

// Takes the list by value, so sorting it here leaves the caller's order alone. The sorted order
// decides both the grid position and the child order of the cards.
void CampChibiCharaSettingPopup::CreateMiniInfoContent(
    std::vector<Shared<CampChibiCharaManager::CampCharacterData>> datas, Action<> completion) {
  std::erase(datas, nullptr);
  // In the characters' own order; those of one order stay as they came.
  std::ranges::stable_sort(datas, {}, [](const auto& data) {
    // A character without a master record sorts as 0.
    return data->CharacterMasterDTO() ? data->CharacterMasterDTO()->OrderIndex() : 0;
  });
  // With no cards nothing would ever report to the counter, so the completion is called directly.
  if (datas.empty()) {
    completion();
    return;
  }
  // Each card's Setup is handed this counter, which is created for as many reports as there are
  // cards.
  const auto loaded = CountWaitFunction::Create(static_cast<int>(datas.size()), std::move(completion));
  const Vec2 step = m_ContentSize + m_ContentSpace;
  for (size_t i = 0; i < datas.size(); ++i) {
    const auto& data = datas[i];
    const Ref<CampChibiCharaMiniInfo> card = Clone(m_MiniInfoBase, m_MiniInfoFolder);
    card->Owner().SetName(data->CharaCode());
    const auto master = data->CharacterMasterDTO();
    if (card->SchoolLabel() && master && master->SchoolMaster()) {
      const auto sprite = m_SchoolLabelSprite.find(master->SchoolMaster()->Code());
      // A school without a sprite in the list leaves the label as the template has it.
      if (sprite != m_SchoolLabelSprite.end()) card->SchoolLabel()->SetSprite(sprite->second);
    }
    const auto column = static_cast<float>(i % CampCharacterSelectPopup::COLUMNS);
    const auto row = static_cast<float>(i / CampCharacterSelectPopup::COLUMNS);
    // Rows grow downwards, hence the negative y. With the default sizes, the second card of the
    // second row has column 1 and row 1, so it stands at x = 188 + 12 = 200 and y = -228 - 12 =
    // -240.
    card->GetTransform().SetAnchoredPosition(
        Vec2(column * step.x + m_ContentPadding[0], -row * step.y - m_ContentPadding[2]));
    card->GetTransform().SetLocalScale(1);
    card->SetActive(true);
    // Stored before Setup, because the last card to finish sets off the completion, which looks
    // the cards up here.
    m_MiniInfoDictionary[data->CharaCode()] = card;
    card->Setup(data, IconBuilder(), loaded);
  }
  const Vec2 size = m_MiniInfoFolder->GetTransform().Size();
  // The width stays; the height follows the card count so that the scroll area covers all rows.
  m_MiniInfoFolder->GetTransform().SetSize(Vec2(size.x, GridHeight(static_cast<int>(datas.size()))));
}

// Keeps just the cards near the visible rows active, and does the work again when the page
// changes.
void CampChibiCharaSettingPopup::OnUpdate() {
  if (!m_IsSetupEnd) return;
  const int page = m_ScrollRect->PageIndex();
  // m_BeforePage starts at -1, so page 0 counts as a change on the first update after setup.
  if (page == m_BeforePage) return;
  m_BeforePage = page;
  // Grid rows from the one before the page to three after it.
  const int first = CampCharacterSelectPopup::COLUMNS * page - CampCharacterSelectPopup::COLUMNS;
  // The upper bound is exclusive: page 2 shows rows 1 to 5, counted from 0. On page 0 the lower
  // bound is negative, which leaves rows 0 to 3.
  const int last = CampCharacterSelectPopup::COLUMNS * page + 4 * CampCharacterSelectPopup::COLUMNS;
  // Child i is taken for card i, so the folder must hold nothing but the cards, in grid order.
  for (int i = 0; i < m_MiniInfoFolder->ChildCount(); ++i) m_MiniInfoFolder->Child(i).SetActive(i >= first && i < last);
}

// Gives the card in the list, not a slot's copy, or null for an unknown code.
Ref<CampChibiCharaMiniInfo> CampChibiCharaSettingPopup::GetMiniInfoContent(const std::string& code) const {
  const auto found = m_MiniInfoDictionary.find(code);
  return found == m_MiniInfoDictionary.end() ? nullptr : found->second;
}

// Refreshes the list's card alone. The copies in the slots are separate objects, refreshed through
// the row's UpdateContents.
void CampChibiCharaSettingPopup::UpdateMiniInfo(const std::string& code, const Shared<CharacterDTO>& character) {
  if (const auto card = GetMiniInfoContent(code)) card->UpdateInfo(character);
}

void CampChibiCharaSettingPopup::AddUnlockSlotNum() { m_CharacterSelectPopup->AddUnlockSlotNum(); }

void CampChibiCharaSettingPopup::SwitchCampMenuState(int type) {
  // The button supplies a plain number for the state and has no slot to name, so -1 is passed.
  if (m_menu.switchState) m_menu.switchState(static_cast<CampMenuType>(type), -1);
}

void CampChibiCharaSettingPopup::ExecBatchSelect() {
  if (m_menu.execBatchSelect) m_menu.execBatchSelect();
}

void CampChibiCharaSettingPopup::CancelBatchSelect() {
  if (m_menu.cancelBatchSelect) m_menu.cancelBatchSelect();
}

void CampChibiCharaSettingPopup::OpenSelectPopUp(bool batch) {
  // The mode is set first, so the list is already in it when it opens.
  m_CharacterSelectPopup->SetBatchSelectMode(batch);
  m_CharacterSelectPopup->OpenPopUp();
}

void CampChibiCharaSettingPopup::OpenSelectCheckPopUp() { m_CharacterSelectCheckPopup->OpenPopUp(); }
void CampChibiCharaSettingPopup::OpenSelectWarningPopUp() { m_CharacterSelectWarningPopup->OpenPopUp(); }
void CampChibiCharaSettingPopup::OpenChibiCharaInfoPopup() { m_CampChibiCharaInfoPopup->OpenPopUp(); }
void CampChibiCharaSettingPopup::CloseSelectPopUp() { m_CharacterSelectPopup->ClosePopUp(); }
void CampChibiCharaSettingPopup::CloseSelectCheckPopUp() { m_CharacterSelectCheckPopup->ClosePopUp(); }
void CampChibiCharaSettingPopup::CloseSelectWarningPopUp() { m_CharacterSelectWarningPopup->ClosePopUp(); }
void CampChibiCharaSettingPopup::CloseChibiCharaInfoPopup() { m_CampChibiCharaInfoPopup->ClosePopUp(); }
bool CampChibiCharaSettingPopup::IsSelectPopUpActove() const { return m_CharacterSelectPopup->IsActive(); }
bool CampChibiCharaSettingPopup::IsSelectCheckActive() const { return m_CharacterSelectCheckPopup->IsActive(); }
bool CampChibiCharaSettingPopup::IsSelectWarningActive() const { return m_CharacterSelectWarningPopup->IsActive(); }

std::vector<std::string> CampChibiCharaSettingPopup::SlotCharacters(bool dropBatchMarks) const {
  // A slot's copy keeps no slot of its own, so the characters go in the order of their slots.
  std::vector<std::string> codes(CampChibiCharaSetting::SLOT_NUM);
  int found = 0;
  for (const auto& slot : m_ChibiCharaSetting->ChibiCharaSettingContents()) {
    const Ref<CampChibiCharaMiniInfo> card = slot->GetInfo();
    if (!card) continue;
    // A card without a selected index takes the next position by count. Two such cards in slots 0
    // and 2 land in entries 0 and 1, and the other eight entries stay "".
    const int at = card->SelectedIndex() >= 0 ? card->SelectedIndex() : found;
    if (at < static_cast<int>(codes.size())) codes[static_cast<size_t>(at)] = card->CharacterCode();
    if (dropBatchMarks) card->SetBatchSelectFrameActive(-1);
    ++found;
  }
  // An empty result means no slot holds a card, as opposed to ten entries that are partly "".
  if (found == 0) codes.clear();
  return codes;
}

void CampChibiCharaSettingPopup::ClearBatchSelection() {
  // The marks come off first, since clearing the list loses track of which cards carry them.
  for (const auto& card : m_CharacterSelectPopup->BatchSelectedInfos()) card->SetBatchSelectFrameActive(-1);
  m_CharacterSelectPopup->ClearBatchSelectedInfos();
}

void CampChibiCharaSettingPopup::SelectSlot(int slotIndex, const std::string& characterCode) {
  m_ChibiCharaSetting->SetCurrentContentIndex(slotIndex);
  m_CharacterSelectPopup->SetCurrentCharacter(characterCode);
}

void CampChibiCharaSettingPopup::SwitchCostumeChange(int slotIndex, Action<Shared<CostumeMasterDTO>> costumeChosen,
                                                     int64_t serverTime) {
  // Acts as a toggle: when the picker is open, the slot index and the callback are ignored and the
  // current slot stays.
  if (IsCostumeChangeActive()) {
    CloseCostumeChangePopup();
    return;
  }
  // The current index moves even if the slot is empty and nothing opens. It has to be set before a
  // costume is chosen, because ChangeIconCostume redraws the current slot.
  m_ChibiCharaSetting->SetCurrentContentIndex(slotIndex);
  OpenCostumeChangePopup(m_ChibiCharaSetting->GetCurrentContentInfo(), std::move(costumeChosen), serverTime);
}

// ---- Costume change

void CampChibiCharaSettingPopup::CreateCostumeDialog() {
  // A repeated Initialize keeps the picker it already has.
  if (m_CostumeDialogInstance) return;
  m_CostumeDialogInstance = Clone(m_CostumeDialog, GetObject());
  m_CostumeDialogInstance->SetActive(false);
}

// Judges by the window's scale as well as the active flag, so a picker that has just begun to grow
// does not count as open yet.
bool CampChibiCharaSettingPopup::IsCostumeChangeActive() const {
  if (!m_CostumeDialogInstance || !m_CostumeDialogInstance->IsActiveSelf()) return false;
  const Ref<GameObject>& window = m_CostumeDialogInstance->Window();
  if (!window) return false;
  const Vec3 scale = window->GetTransform().LocalScale();
  // The cast drops the fraction, so the length must reach 1. Scale (1, 1) has length 1.41 and
  // counts as open; (0.5, 0.5) has 0.71 and does not.
  return static_cast<int>(glm::length(Vec2(scale.x, scale.y))) > 0;
}

void CampChibiCharaSettingPopup::OpenCostumeChangePopup(const Ref<CampChibiCharaMiniInfo>& card,
                                                        Action<Shared<CostumeMasterDTO>> costumeChosen,
                                                        int64_t serverTime) {
  // A second tap while the costumes are asked for, or while the picker grows, opens nothing more.
  if (!card || !card->CharacterDTO() || m_IsCostumeOpening || IsCostumeChangeActive()) return;
  // Raised before the task starts, as the task can pause at the costume check while
  // IsCostumeChangeActive still says false.
  m_IsCostumeOpening = true;
  StartTask(OpenCostumeChange(card, std::move(costumeChosen), serverTime));
}

// The parameters are taken by value because the coroutine outlives the call that started it.
Task CampChibiCharaSettingPopup::OpenCostumeChange(Ref<CampChibiCharaMiniInfo> card,
                                                   Action<Shared<CostumeMasterDTO>> costumeChosen, int64_t serverTime) {
  const std::string code = card->CharacterCode();
  if (m_room.checkCostumes) co_await m_room.checkCostumes(code);
  // Read after the check, so the picker gets the record as it stands once the check is done.
  const Shared<CampChibiCharaManager::CampCharacterData> data = m_room.character ? m_room.character(code) : nullptr;
  if (!data) {
    // Without this reset, every later attempt to open the picker would be turned away.
    m_IsCostumeOpening = false;
    co_return;
  }
  CostumeDialog::CostumeDataPack pack{.defaultCostume = data->GetCurrentCostumeMasterDTO(),
                                      .costumes = data->GetCostumeMasterDTOs(),
                                      .possessedCardDefaultCostumeCodes = data->PossessedCardDefaultCostumeCodes};
  // The pack carries the character's costumes as records and, apart from them, the codes of those
  // available.
  for (const auto& costume : data->GetAvailableCostumeMasterDTOs())
    pack.userCostumeMasterCodes.push_back(costume->Code());
  m_CostumeDialogInstance->SetActive(true);
  SetupCostume(pack, data->GetCurrentCostumeCode(), std::move(costumeChosen), serverTime);
  // The costume passed in is not needed, as the reserved one is worn by character code. Wearing
  // must come before closing, because closing drops the reservation. The other callback just
  // closes, so nothing is worn.
  m_CostumeDialogInstance->SetCallback(Bind(this,
                                            [this, code](const Shared<CostumeMasterDTO>&) {
                                              if (m_room.wearReservedCostume) m_room.wearReservedCostume(code);
                                              CloseCostumeChangePopup();
                                            }),
                                       Bind(this, &Self::CloseCostumeChangePopup));
  const Shared<CostumeMasterDTO> current = data->GetCurrentCostumeMasterDTO();
  // The opening flag falls once the picker has finished opening, when IsCostumeChangeActive can
  // take over as the guard. The figure is also held back until then.
  m_CostumeDialogInstance->Open(Bind(this, [this, code, current] {
    m_IsCostumeOpening = false;
    if (current) ShowCostumeFigure(code, current->CostumeDetailMaster());
  }));
}

void CampChibiCharaSettingPopup::SetupCostume(const CostumeDialog::CostumeDataPack& pack,
                                              const std::string& selectedCostumeCode,
                                              Action<Shared<CostumeMasterDTO>> costumeChosen, int64_t serverTime) {
  m_CostumeDialogInstance->Setup(pack, selectedCostumeCode, IconBuilder(), std::move(costumeChosen), serverTime);
}

void CampChibiCharaSettingPopup::CloseCostumeChangePopup() {
  if (!m_CostumeDialogInstance) return;
  // The cleanup is left to the callback, so the figure stays in the picker while it closes. The
  // reservation is dropped after any close, including one that follows wearing the costume.
  m_CostumeDialogInstance->CloseAndHide(Bind(this, [this] {
    DeleteCostumeChangeChibiChara();
    if (m_room.dropReservation) m_room.dropReservation();
  }));
}

void CampChibiCharaSettingPopup::AddCostumeChangeChibiChara(const Ref<ChibiCharaBase>& figure) {
  if (m_CostumeDialogInstance) m_CostumeDialogInstance->AddChibiCharacter(figure);
}

void CampChibiCharaSettingPopup::DeleteCostumeChangeChibiChara() {
  if (m_CostumeDialogInstance) m_CostumeDialogInstance->DeleteChibiCharacter();
}

void CampChibiCharaSettingPopup::ShowCostumeFigure(const std::string& characterCode,
                                                   const Shared<CostumeDetailMasterDTO>& costume) {
  if (!m_room.buildDisplayFigure) return;
  // Takes the old figure away before the new one is asked for, so the picker can stand empty until
  // the build calls back, and stays empty if that gives no figure.
  DeleteCostumeChangeChibiChara();
  m_room.buildDisplayFigure(characterCode, costume, Bind(this, [this](Ref<ChibiCharaBase> figure) {
                              if (!figure) return;
                              CampCharacters::SetSortingOrder(figure->GetObject(), "Dialog", 2);
                              AddCostumeChangeChibiChara(figure);
                              if (m_CostumeDialogInstance) m_CostumeDialogInstance->PlayAnimation("IDLE_0001_START");
                            }));
}

// Changes the list's card first and copies it into the slot in the callback, so the slot's copy is
// made from a card that already wears the new costume.
void CampChibiCharaSettingPopup::ChangeIconCostume(const std::string& characterCode, const std::string& costumeCode) {
  const auto card = GetMiniInfoContent(characterCode);
  if (!card) return;
  card->CostumeChange(IconBuilder(), costumeCode, Bind(this, [this, characterCode] {
                        // The slot already holds this character, so without the true flag it would
                        // keep its old copy. The slot index is read when the callback runs, not
                        // when the change was asked for.
                        m_ChibiCharaSetting->SetupContent(m_ChibiCharaSetting->CurrentContentIndex(), characterCode,
                                                          true);
                      }));
}

}  // namespace tunora
