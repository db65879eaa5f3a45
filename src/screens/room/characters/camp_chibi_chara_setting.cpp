/*
 * Lets the player fill the room's row of character slots from a scrolling grid of cards, and
 * change the costume of a placed character. The setting popup builds the grid cards first and sets
 * up the slots and the select list once the cards have reported in. Slots, select list and check
 * popup reach each other through structs of callbacks that the setting popup fills. A tapped card
 * goes through a question to the slot at the current index, which then holds its own copy of that
 * card. Select marks live on the grid cards, found by character code, so a change to a slot and a
 * change to the marks must go together.
 */
#include "screens/room/characters/camp_chibi_chara_setting.h"

#include "engine/format/strings.h"
#include "engine/graphics/image.h"
#include "engine/input/cover.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/async/count_wait_function.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "presentation/chibi/chibi_chara_icon.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/profile/school_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "scenes/dialog/pop_up_controller.h"
#include "scenes/lists/scroll_rect_2_button.h"
#include "screens/room/characters/camp_characters.h"
#include "screens/room/common/camp_set_alart.h"

namespace tunora {

using LocalizationManager::GetText;

namespace {

// Time the alert stays up. A new alert starts the count afresh, because SetAlart stops the running
// task first.
constexpr float ALART_SECONDS = 3;

// Swaps the costume prefix for the icon prefix: "costume_abc_01" gives
// "myspace_chibichara_abc_01". The details popup adds "_l" to this name for its large picture.
std::string ChibiIconName(const std::string& costumeCode) {
  return "myspace_chibichara_" + ReplaceAll(costumeCode, "costume_", "");
}

// Removes one child only, as the icon node is meant to hold a single picture. A null or childless
// node is left alone.
void DestroyFirstChild(const Ref<GameObject>& node) {
  if (node && node->ChildCount() > 0) node->Child(0).Destroy();
}

}  // namespace

// ---- Card

DESCRIBE(CampChibiCharaMiniInfo) {
  REQUIRED_FIELDS(m_SelectFrames, m_RemoveFrame, m_SelectedFrame, m_BatchSelectFrame, m_BatchSelectIndex,
                  m_ChibiCharaRank, m_IconNode);
  // The gauge and the school label may be absent, so code that uses them tests for null first.
  FIELDS(m_TrustGauge, m_SchoolLabel, m_ContentButton);
  ACTIONS(OnTap);
}

// Each way through here has to lead to done: CreateMiniInfoContent expects one report per card,
// and the slots and the select list are not set up until then.
void CampChibiCharaMiniInfo::Setup(const Shared<CampChibiCharaManager::CampCharacterData>& data,
                                   const Ref<UIIconBuilder>& icons, Action<> done) {
  if (!data || !data->CharacterDTO()) {
    // Nothing to show; the set-up still counts it as loaded.
    if (done) done();
    return;
  }
  // Rank and gauge are filled at once, while the picture may arrive later through the icon
  // builder's callback.
  UpdateInfo(data->CharacterDTO());
  ShowIcon(icons, ChibiIconName(data->GetCurrentCostumeCode()), std::move(done));
}

// Replaces the card's picture, both on the first set-up and on a costume change. The icon name is
// stored before the builder is tested, so the name is right even when no picture can be made.
void CampChibiCharaMiniInfo::ShowIcon(const Ref<UIIconBuilder>& icons, const std::string& iconName, Action<> done) {
  // The old picture goes first, or a costume change would leave two pictures under the node.
  DestroyFirstChild(m_IconNode);
  m_IconName = iconName;
  // With no builder the card stays without a picture, but done still runs so that whoever waits
  // for it can go on.
  if (!icons) {
    if (done) done();
    return;
  }
  const Ref<UIIcon> made =
      icons->CreateChibiChara(m_IconNode, iconName, Bind(this, [this, done](const Ref<UIIcon>& icon) {
                                const auto chibi = icon ? icon->Owner().GetComponent<ChibiCharaIcon>() : nullptr;
                                // Costume change is allowed only once a picture with a texture has
                                // come. SetupContent of a slot reads this flag to decide whether
                                // its costume mask stays up.
                                if (chibi && chibi->GetTexture()) {
                                  m_ChibiCharaTexture = chibi->GetTexture();
                                  m_CostumeChangeEnable = true;
                                }
                                if (done) done();
                              }));
  // A tap on the picture is a tap on the card.
  if (made) made->SetOnClick(Bind(this, &Self::OnTap));
}

// Makes a fresh clone stand for the same character as the card it came from. The select and remove
// flags and the batch index are not among the fields taken over; SlotCharacters copes with copies
// that have no index.
void CampChibiCharaMiniInfo::CopyFrom(const CampChibiCharaMiniInfo& card) {
  m_CharacterDTO = card.m_CharacterDTO;
  m_ChibiCharaTexture = card.m_ChibiCharaTexture;
  m_IconName = card.m_IconName;
  m_CostumeChangeEnable = card.m_CostumeChangeEnable;
  // A null character is ignored by UpdateInfo, so in that case the clone's labels stay as they
  // are.
  UpdateInfo(m_CharacterDTO);
  // Marks belong to the card in the grid, so the copy in a slot hides the whole set of frames.
  m_SelectFrames->SetActive(false);
  // The slot's own buttons lie under its copy, which takes no taps.
  for (const auto& area : Owner().GetComponentsInChildren<HitArea>(Search::IncludeInactive)) area->SetEnabled(false);
}

// Null keeps the character and the labels already there. Passing the card's own character again is
// allowed and redraws it, which is how UpdateContent of a slot works.
void CampChibiCharaMiniInfo::UpdateInfo(const Shared<tunora::CharacterDTO>& character) {
  if (!character) return;
  m_CharacterDTO = character;
  m_ChibiCharaRank->SetText(std::to_string(character->Rank()));
  SetTrustGaugeValue();
}

// Shrinks the gauge along x to the share of exp gained for the next rank: 30 of 120 gives a scale
// of 0.25. Negative exp counts as 0.
void CampChibiCharaMiniInfo::SetTrustGaugeValue() {
  if (!m_TrustGauge || !m_CharacterDTO) return;
  const tunora::CharacterDTO& character = *m_CharacterDTO;
  // Full is the starting value and stays for a character at its rank cap or with no exp set for a
  // next rank. The test for at least 1 also keeps the division below from dividing by zero.
  float ratio = 1;
  if (character.Rank() < character.RankCap() && character.NextRankExp() >= 1)
    ratio = std::max(0.f, static_cast<float>(character.RankExp()) / static_cast<float>(character.NextRankExp()));
  m_TrustGauge->GetTransform().SetLocalScale(Vec3(ratio, 1, 1));
}

// The callback comes after the new picture has been dealt with, which is the moment
// ChangeIconCostume uses to renew the copy in the slot.
void CampChibiCharaMiniInfo::CostumeChange(const Ref<UIIconBuilder>& icons, const std::string& costumeCode,
                                           Action<> callback) {
  ShowIcon(icons, ChibiIconName(costumeCode), std::move(callback));
}

// Draws the frames from the two flags, so callers set the flags first and then call this. The
// remove mark wins: with both flags set, only the remove frame shows.
void CampChibiCharaMiniInfo::UpdateStatusFrame() {
  m_RemoveFrame->SetActive(m_IsRemoveChara);
  m_SelectedFrame->SetActive(m_IsSelectedChara && !m_IsRemoveChara);
}

// The number shown counts from 1 and the stored index from 0, so 3 puts "3" on the card and 2 in
// m_SelectedIndex, the slot that BatchSelectSwitch will fill. Zero or less takes the mark off.
void CampChibiCharaMiniInfo::SetBatchSelectFrameActive(int number) {
  m_IsBatchSelectedChara = number >= 1;
  m_BatchSelectFrame->SetActive(m_IsBatchSelectedChara);
  // Taking the mark off leaves m_SelectedIndex at its last value, so the index has a meaning for
  // the batch only while IsBatchSelectedChara is true.
  if (!m_IsBatchSelectedChara) return;
  m_SelectedIndex = number - 1;
  m_BatchSelectIndex->SetText(std::to_string(number));
}

// Hands over the card itself, so one handler can serve the whole grid. Without a handler a tap
// does nothing.
void CampChibiCharaMiniInfo::OnTap() {
  if (m_OnTap) m_OnTap(this);
}

std::string CampChibiCharaMiniInfo::CharacterName() const {
  const auto master = CharacterMasterDTO();
  return master ? master->Name() : "";
}

std::string CampChibiCharaMiniInfo::SchoolName() const {
  const auto master = CharacterMasterDTO();
  return master && master->SchoolMaster() ? master->SchoolMaster()->Name() : "";
}

// Slots and cards are matched by this code. It is empty when the card has no character or the
// character has no master, so an empty code must not be taken for a match.
std::string CampChibiCharaMiniInfo::CharacterCode() const {
  const auto master = CharacterMasterDTO();
  return master ? master->Code() : "";
}

Shared<CharacterMasterDTO> CampChibiCharaMiniInfo::CharacterMasterDTO() const {
  return m_CharacterDTO ? m_CharacterDTO->CharacterMaster() : nullptr;
}

// ---- Slot

DESCRIBE(ChibiCharaSettingContent) {
  REQUIRED_FIELDS(m_MiniInfoNode, m_EnableContent, m_DisableContent, m_LockText, m_CostumeChangeMask);
  ACTIONS(OnSelect, OnInfomation, OnCostumeChange);
}

// Has to run before SetupLockStatus, which reports an open slot through the callbacks stored here.
void ChibiCharaSettingContent::Initialize(const CampCharacterSlots& slots, int contentIndex) {
  m_slots = slots;
  m_ContentIndex = contentIndex;
}

// Shows either the open or the locked face of the slot. An open slot also reports itself through
// slotOpened, which ends in AddUnlockSlotNum of the select popup, so a second call for the same
// open slot would report it twice.
void ChibiCharaSettingContent::SetupLockStatus(bool isLock, int unlockRank) {
  m_LockedContent = isLock;
  m_UnlockRank = unlockRank;
  m_EnableContent->SetActive(!isLock);
  m_DisableContent->SetActive(isLock);
  // A rank of 0 means that there is none to show, either because the slot is open or because the
  // list of ranks is too short; the label is then left alone.
  if (unlockRank > 0) m_LockText->SetText(GetText("chibi_chara_setting_content/unlock", unlockRank));
  if (!isLock && m_slots.slotOpened) m_slots.slotOpened();
}

// Puts a copy of the card into the slot in place of the one there. A null card changes nothing;
// emptying a slot is the work of Remove.
void ChibiCharaSettingContent::SetupContent(int idx, const Ref<CampChibiCharaMiniInfo>& card, bool isCostumeChange) {
  if (!card) return;
  if (m_MiniInfo) {
    // The same character needs no new copy, except after a costume change, when the code is equal
    // but the picture is not.
    if (m_MiniInfo->CharacterCode() == card->CharacterCode() && !isCostumeChange) return;
    Remove();
  }
  m_ContentIndex = idx;
  m_MiniInfo = Clone(card, m_MiniInfoNode);
  m_MiniInfo->CopyFrom(*card);
  // The source card is placed by its position in the grid, so the copy is centred anew inside the
  // slot.
  Transform& at = m_MiniInfo->GetTransform();
  at.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  at.SetPivot(Vec2(0.5f));
  at.SetAnchoredPosition(Vec2(0));
  at.SetLocalScale(1);
  // OnUpdate of the setting popup switches off grid cards far from the current page, and a copy
  // must show even when its source is off.
  m_MiniInfo->SetActive(true);
  m_CostumeChangeMask->SetActive(!card->CostumeChangeEnable());
}

// m_MiniInfo must become null here, because a null card is what marks a slot as empty elsewhere.
// With nobody in the slot the costume mask goes up; on an empty slot that is all this does.
void ChibiCharaSettingContent::Remove() {
  if (m_MiniInfo) m_MiniInfo->Owner().Destroy();
  m_MiniInfo = nullptr;
  m_CostumeChangeMask->SetActive(true);
}

void ChibiCharaSettingContent::UpdateContent() {
  if (m_MiniInfo) m_MiniInfo->UpdateInfo(m_MiniInfo->CharacterDTO());
}

// An empty slot never matches, whatever the code.
bool ChibiCharaSettingContent::IsExistsCharacterData(const std::string& code) const {
  return m_MiniInfo && m_MiniInfo->CharacterDTO() && m_MiniInfo->CharacterCode() == code;
}

bool ChibiCharaSettingContent::IsCostumeChangeMasked() const { return m_CostumeChangeMask->IsActiveSelf(); }

void ChibiCharaSettingContent::OnSelect() {
  if (!m_slots.switchState) return;
  // The switch carries -1 for no slot, since the slot's index goes out with setupSelect right
  // after it.
  m_slots.switchState(CampMenuType::CAMP_MENU_CHIBI_CHARA_SELECT, -1);
  // An empty code says that the slot holds nobody, in which case SetCurrentCharacter of the select
  // list gives no card the remove mark.
  if (m_slots.setupSelect)
    m_slots.setupSelect(m_ContentIndex, m_MiniInfo && m_MiniInfo->CharacterDTO() ? m_MiniInfo->CharacterCode() : "");
}

// The card handed over is the slot's own copy, not the card in the grid. A tap on an empty slot
// shows nothing.
void ChibiCharaSettingContent::OnInfomation() {
  if (!m_MiniInfo || !m_slots.showInfo) return;
  m_slots.showInfo(m_MiniInfo);
}

// Unlike OnSelect, this sends the slot's index with the switch itself, as no second call follows.
void ChibiCharaSettingContent::OnCostumeChange() {
  if (m_slots.switchState) m_slots.switchState(CampMenuType::CAMP_MENU_COSTUME_CHANGE, m_ContentIndex);
}

// ---- Slot panel

DESCRIBE(CampChibiCharaSetting) {
  REQUIRED_FIELDS(m_BaseSettingContent, m_ContentParent);
  FIELDS(m_UnlockRanks);
}

// Builds the row of SLOT_NUM slots and fills it with the characters already placed. The grid cards
// must exist by now, because each slot gets its card through cardOf.
void CampChibiCharaSetting::Initialize(CampCharacterSlots slots, int maximum, const std::vector<std::string>& codes,
                                       const std::vector<std::string>& placedCodes) {
  m_slots = std::move(slots);
  m_ChibiCharaSettingContents.clear();
  for (int index = 0; index < SLOT_NUM; ++index) {
    const Ref<ChibiCharaSettingContent> slot = Clone(m_BaseSettingContent, m_ContentParent);
    slot->Owner().SetName(fmt::format("{}_{:02}", m_BaseSettingContent->Owner().Name(), index + 1));
    slot->SetActive(true);
    slot->GetTransform().SetLocalScale(1);
    slot->Initialize(m_slots, index);
    // Slots below maximum are open: a maximum of 3 opens indexes 0 to 2 and locks the rest.
    const bool locked = index >= maximum;
    // m_UnlockRanks is indexed by slot, so slot 3 reads entry 3 and the entries of open slots go
    // unread. Past the end of the list the rank is 0.
    slot->SetupLockStatus(locked, locked && index < static_cast<int>(m_UnlockRanks.size())
                                      ? m_UnlockRanks[static_cast<size_t>(index)]
                                      : 0);
    m_ChibiCharaSettingContents.push_back(slot);
  }
  // Characters go in from the left in the order of placedCodes, and a placed code that codes
  // doesn't have takes up no slot. Placed A, X, B with only A and B known puts A in slot 0 and B
  // in slot 1.
  int next = 0;
  for (const std::string& placed : placedCodes) {
    for (const std::string& code : codes) {
      if (code == placed && next < SLOT_NUM) SetupContent(next++, code, false);
    }
  }
}

// An index outside the row is ignored. A code without a card gives null, which the slot ignores
// too, so its present character stays.
void CampChibiCharaSetting::SetupContent(int index, const std::string& code, bool isCostumeChange) {
  if (index < 0 || index >= static_cast<int>(m_ChibiCharaSettingContents.size())) return;
  m_ChibiCharaSettingContents[static_cast<size_t>(index)]->SetupContent(
      index, m_slots.cardOf ? m_slots.cardOf(code) : nullptr, isCostumeChange);
}

// A negative index stands for the slot being edited, as in the empty(-1) of CheckYesFunc. If no
// slot is being edited either, nothing happens.
void CampChibiCharaSetting::RemoveContent(int index) {
  const int at = index < 0 ? m_CurrentContentIndex : index;
  if (at < 0 || at >= static_cast<int>(m_ChibiCharaSettingContents.size())) return;
  m_ChibiCharaSettingContents[static_cast<size_t>(at)]->Remove();
}

void CampChibiCharaSetting::SetupContents(const std::string& code) {
  for (const auto& slot : m_ChibiCharaSettingContents) {
    if (!slot->IsExistsCharacterData(code)) continue;
    SetupContent(slot->ContentIndex(), code, false);
    return;
  }
}

void CampChibiCharaSetting::UpdateContents() {
  for (const auto& slot : m_ChibiCharaSettingContents) slot->UpdateContent();
}

// Null can mean that no slot is being edited or that the edited one is empty; callers treat both
// alike.
Ref<CampChibiCharaMiniInfo> CampChibiCharaSetting::GetCurrentContentInfo() const {
  if (m_CurrentContentIndex < 0 || m_CurrentContentIndex >= static_cast<int>(m_ChibiCharaSettingContents.size()))
    return nullptr;
  return m_ChibiCharaSettingContents[static_cast<size_t>(m_CurrentContentIndex)]->GetInfo();
}

// Takes the first slot from the left without a card. When each slot has one, the current index
// stays where it was.
void CampChibiCharaSetting::ResetCurrentContentIndexToEmptySlot() {
  for (const auto& slot : m_ChibiCharaSettingContents) {
    if (slot->GetInfo()) continue;
    m_CurrentContentIndex = slot->ContentIndex();
    return;
  }
}

// Closes the gaps and keeps the order: A, empty, B becomes A, B, empty. write counts the
// characters kept so far and never passes the slot being read, so no card is overwritten before it
// has been read. Moved characters get a new copy from their grid card, looked up by code.
void CampChibiCharaSetting::LeftJustified() {
  int write = 0;
  for (const auto& slot : m_ChibiCharaSettingContents) {
    if (const auto card = slot->GetInfo()) {
      SetupContent(write++, card->CharacterCode(), false);
    } else {
      RemoveContent(write);
    }
  }
  // A character that moved left is still shown in its old slot, so the slots past the last kept
  // one are emptied. write is never negative here, so RemoveContent doesn't fall back to the
  // current slot.
  for (int index = write; index < SLOT_NUM; ++index) RemoveContent(index);
}

// ---- The details of a character

DESCRIBE(CampChibiCharaDetailPopup) {
  REQUIRED_FIELDS(m_PopupController, m_IconNode, m_CharacterName, m_SchoolName, m_CharacterLevel_Text,
                  m_CharacterLevel_Star, m_TrustLevelGauge, m_TrustLevelText);
}

// Serves both the card from the grid and the copy in a slot, as it reads only what the two share.
// Without a character the names and the picture are renewed, but level and trust stay as they
// were.
void CampChibiCharaDetailPopup::FillDetails(const CampChibiCharaMiniInfo& card) {
  m_CharacterName->SetText(card.CharacterName());
  m_SchoolName->SetText(card.SchoolName());
  // The popup is filled again for each character, so the picture of the one before has to go
  // first.
  if (m_ChibiCharaIcon) m_ChibiCharaIcon->Owner().Destroy();
  m_ChibiCharaIcon = nullptr;
  if (const auto& icons = m_icons) m_ChibiCharaIcon = icons->CreateChibiCharaL(m_IconNode, card.IconName() + "_l", {});
  const Shared<CharacterDTO>& character = card.CharacterDTO();
  if (!character) return;
  m_CharacterLevel_Text->SetText("Lv." + std::to_string(character->Rank()));
  m_CharacterLevel_Star->SetText(std::to_string(character->Rank()));
  // The plain ratio; with no next rank to reach the gauge stands full.
  const int next = character->NextRankExp();
  // Unlike the gauge on the card, this one doesn't look at the rank cap: 50 of 200 shows a quarter
  // here even at the cap, where the card's gauge stands full.
  const float ratio = next > 0 ? static_cast<float>(character->RankExp()) / static_cast<float>(next) : 1.f;
  m_TrustLevelGauge->GetTransform().SetLocalScale(Vec3(ratio, 1, 1));
  m_TrustLevelText->SetText(fmt::format("{} / {}", character->RankExp(), next));
}

void CampChibiCharaDetailPopup::OpenPopUp() { m_PopupController->Open({}, true); }

void CampChibiCharaDetailPopup::ClosePopUp() {
  // The picture is destroyed in the callback given to Close and not ahead of it, so the popup
  // doesn't lose it at the moment the closing is asked for.
  m_PopupController->Close(Bind(this,
                                [this] {
                                  if (m_ChibiCharaIcon) m_ChibiCharaIcon->Owner().Destroy();
                                  m_ChibiCharaIcon = nullptr;
                                }),
                           true);
}

bool CampChibiCharaDetailPopup::IsActive() const { return m_PopupController->IsActive(); }

DESCRIBE(CampCharacterSelectCheckPopup) {
  REQUIRED_FIELDS(m_CheckText);
  ACTIONS(CheckYesFunc, CheckNoFunc);
}

void CampCharacterSelectCheckPopup::Initalize(Setting setting, Ref<UIIconBuilder> icons) {
  m_setting = std::move(setting);
  SetIcons(std::move(icons));
}

// The remove mark on the card decides which question is asked. The answer is kept in
// m_RemoveCheck, and CheckYesFunc acts on that, so what is done matches the question shown. The
// card must not be null.
void CampCharacterSelectCheckPopup::CheckWindowSetup(const Ref<CampChibiCharaMiniInfo>& card) {
  m_TargetChibiCharaInfo = card;
  FillDetails(*card);
  m_RemoveCheck = card->IsRemoveChara();
  m_CheckText->SetText(
      GetText(m_RemoveCheck ? "camp_character_select_check_popup/remove" : "camp_character_select_check_popup/add"));
}

// Carries out the answer in both the slots and the marks of the grid. Removing B from A, B, C
// leaves A, C and makes slot 2 the current one. Adding puts the target into the current slot in
// place of whoever was there.
void CampCharacterSelectCheckPopup::CheckYesFunc() {
  const Ref<CampChibiCharaMiniInfo> target = m_TargetChibiCharaInfo;
  if (!target || !m_setting.slots) return;
  if (m_setting.close) m_setting.close();
  const CampSlotRow& slots = m_setting.slots;
  // The slot holds a copy; the list's card of the same character is the one whose frames show.
  Ref<CampChibiCharaMiniInfo> cleared = target;
  // When adding, the marks to clear are those of the character leaving the current slot. An empty
  // slot has none, and cleared is then null.
  if (!m_RemoveCheck) {
    const auto inSlot = slots.currentCard();
    cleared = inSlot && m_setting.cardOf ? m_setting.cardOf(inSlot->CharacterCode()) : nullptr;
  }
  if (cleared) {
    cleared->SetIsRemoveChara(false);
    cleared->SetIsSelectedChara(false);
    cleared->UpdateStatusFrame();
  }
  // The order matters: the slot is emptied, the gap is closed, and only then is the first empty
  // slot looked for. Left alone, the current index could point at the neighbour that moved into
  // the gap.
  if (m_RemoveCheck) {
    slots.empty(-1);
    slots.closeUp();
    slots.editFirstEmpty();
  } else {
    // The target now sits in the slot being edited, so it gets the remove mark as well: another
    // tap on it asks about removal instead of giving the warning.
    target->SetIsRemoveChara(true);
    target->SetIsSelectedChara(true);
    target->SetSelectedIndex(slots.currentIndex());
    target->UpdateStatusFrame();
    // The slot is filled before the row is closed up, so a choice made for a later slot still ends
    // next to the others: with only A in slot 0, B added to slot 2 moves to slot 1.
    slots.fill(slots.currentIndex(), target->CharacterCode(), false);
    slots.closeUp();
  }
  // With no target left, a second tap on yes while the popup closes returns at the top.
  m_TargetChibiCharaInfo = nullptr;
  // Back to the slots, which show the change.
  if (m_setting.backToSlots) m_setting.backToSlots();
}

void CampCharacterSelectCheckPopup::CheckNoFunc() {
  if (m_setting.close) m_setting.close();
  if (m_RemoveCheck) m_TargetChibiCharaInfo = nullptr;
}

DESCRIBE(CampCharacterSelectWarningPopup) {}
DESCRIBE(CampChibiCharaInfoPopup) {}

// ---- Select list

DESCRIBE(CampCharacterSelectPopup) {
  REQUIRED_FIELDS(m_PopupController, m_SelectContent, m_SingleSelectButton, m_BatchSelectButton, m_BatchSelectModal,
                  m_SetAlart);
}

// Takes over the grid cards themselves, not copies, so marks set here show in the grid. Characters
// already placed are marked from the start.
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
    // The mode is read at each tap, so switching between single and batch needs no new handlers.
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

// Moves the remove mark to the one card whose character is in the edited slot, and an empty code
// takes it off all cards. The test for empty is needed because a card without a master also has an
// empty code and would match.
void CampCharacterSelectPopup::SetCurrentCharacter(const std::string& code) {
  for (const auto& card : m_SelectMiniInfoList) {
    card->SetIsRemoveChara(!code.empty() && card->CharacterCode() == code);
    card->UpdateStatusFrame();
  }
}

void CampCharacterSelectPopup::SetSelectedCharacter() {
  for (const auto& card : m_SelectMiniInfoList) card->UpdateStatusFrame();
}

// Starts a batch with no picks. The selected flags stay, so the characters now in slots keep their
// frame until the batch is carried out. The modal shows as long as nothing is picked.
void CampCharacterSelectPopup::RefreshBatchSelectContent() {
  for (const auto& card : m_SelectMiniInfoList) {
    card->SetBatchSelectFrameActive(-1);
    card->SetIsRemoveChara(false);
    card->UpdateStatusFrame();
  }
  m_BatchSelectedInfos.clear();
  m_BatchSelectModal->SetActive(true);
}

// With A and B placed and A's slot being edited, a tap on B warns because B is in another slot,
// and a tap on A asks about removing it. A card that isn't placed asks about adding.
void CampCharacterSelectPopup::OnTapCard(const Ref<CampChibiCharaMiniInfo>& card) {
  if (card->IsSelectedChara() && !card->IsRemoveChara()) {
    if (m_setting.warn) m_setting.warn(card);
    return;
  }
  // Counted by the marks on the grid cards. The last placed character can't be removed this way;
  // the alert comes up instead of the question.
  const auto placed = std::ranges::count_if(m_SelectMiniInfoList, [](const auto& c) { return c->IsSelectedChara(); });
  if (placed == 1 && card->IsRemoveChara()) {
    SetAlart();
    return;
  }
  if (m_setting.ask) m_setting.ask(card);
}

// A tap picks a card or drops it again, and the others are then renumbered: with A1, B2, C3 a tap
// on B leaves A1, C2. Once there are as many picks as open slots, a tap on a new card does
// nothing.
void CampCharacterSelectPopup::OnTapCardBatch(const Ref<CampChibiCharaMiniInfo>& card) {
  if (const auto at = std::ranges::find(m_BatchSelectedInfos, card); at != m_BatchSelectedInfos.end()) {
    m_BatchSelectedInfos.erase(at);
    // The renumbering below visits only cards still in the list, so the dropped card has to lose
    // its number here.
    card->SetBatchSelectFrameActive(-1);
  } else if (static_cast<int>(m_BatchSelectedInfos.size()) < m_OpenSlotCount) {
    m_BatchSelectedInfos.push_back(card);
  } else {
    return;
  }
  for (size_t i = 0; i < m_BatchSelectedInfos.size(); ++i)
    m_BatchSelectedInfos[i]->SetBatchSelectFrameActive(static_cast<int>(i) + 1);
  m_BatchSelectModal->SetActive(m_BatchSelectedInfos.empty());
}

// Replaces the whole row with the picks. Returns false, with the alert shown, when nothing is
// picked, so that the caller knows the slots were left as they were.
bool CampCharacterSelectPopup::BatchSelectSwitch() {
  if (m_BatchSelectedInfos.empty()) {
    SetAlart();
    return false;
  }
  // Old marks go first, including the remove mark, which belongs to single selection.
  for (const auto& card : m_SelectMiniInfoList) {
    if (!card->IsSelectedChara()) continue;
    card->SetIsRemoveChara(false);
    card->SetIsSelectedChara(false);
    card->UpdateStatusFrame();
  }
  const CampSlotRow& slots = m_setting.slots;
  for (const auto& card : m_SelectMiniInfoList) {
    // The batch flag becomes the selected flag: picked cards get the frame and the others lose it.
    // The picks go to the slots named by their index, whatever the order of the cards in the grid.
    card->SetIsSelectedChara(card->IsBatchSelectedChara());
    if (card->IsBatchSelectedChara()) slots.fill(card->SelectedIndex(), card->CharacterCode(), false);
    card->UpdateStatusFrame();
  }
  // The picks fill slots 0 upwards without a gap, because each tap renumbers them. Two picks with
  // four open slots fill 0 and 1 and empty 2 and 3, so no former character is left behind.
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
  // A stopped task doesn't reach its own line that hides the alert, so the alert is hidden here by
  // hand.
  m_AlartTask.Stop();
  m_SetAlart->SetActive(false);
  m_PopupController->Close({}, true);
}

bool CampCharacterSelectPopup::IsActive() const { return m_PopupController->IsActive(); }

void CampCharacterSelectPopup::SetAlart() {
  // Without this stop, the task of an earlier alert would hide the new one before its time was up.
  m_AlartTask.Stop();
  m_AlartTask = StartTask(ShowAlart());
}

Task CampCharacterSelectPopup::ShowAlart() {
  m_SetAlart->SetupCharacter(m_IsBatchSelectMode);
  m_SetAlart->SetActive(true);
  co_await Seconds{ALART_SECONDS};
  m_SetAlart->SetActive(false);
}

// ---- Setting popup

DESCRIBE(CampChibiCharaSettingPopup) {
  REQUIRED_FIELDS(m_ChibiCharaSetting, m_CharacterSelectPopup, m_CharacterSelectCheckPopup,
                  m_CharacterSelectWarningPopup, m_CampChibiCharaInfoPopup, m_CostumeDialog, m_MiniInfoBase,
                  m_MiniInfoFolder, m_ScrollRect);
  FIELDS(m_ContentSize, m_ContentSpace, m_ContentPadding, m_SchoolLabelList);
  ACTIONS(SwitchCampMenuState, ExecBatchSelect, CancelBatchSelect, CloseSelectWarningPopUp, CloseChibiCharaInfoPopup);
}

// Must run before Initialize, which needs the icon builder for the cards, the login for the number
// of slots and the menu callbacks for the slots. The cards don't exist yet, but the callback looks
// them up by code only when called.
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
  // A page is one card's height plus the gap below it, so the page index is the number of a grid
  // row. OnUpdate relies on this.
  m_ScrollRect->SetPageHeight(m_ContentSize.y + m_ContentSpace.y);
  m_SchoolLabelSprite.clear();
  for (const SchoolLabelParam& label : m_SchoolLabelList) m_SchoolLabelSprite[label.m_SchoolCode] = label.m_Spriete;
  CreateMiniInfoContent(
      datas, Bind(this, [this, datas, placedCodes, done] {
        std::vector<std::string> codes;
        std::vector<Ref<CampChibiCharaMiniInfo>> cards;
        for (const auto& data : datas) {
          codes.push_back(data->CharaCode());
          cards.push_back(GetMiniInfoContent(data->CharaCode()));
        }
        // Without a login, user or rank the number of open slots is 0, and the whole row is
        // locked.
        const Shared<LoginDTO> login = m_room.login ? m_room.login() : nullptr;
        const auto rank = login && login->User() ? login->User()->UserRankMaster() : nullptr;
        // The slots are set up ahead of the select list and report each open slot to it. The
        // list's own Initialize doesn't touch m_OpenSlotCount, so that count has to survive this
        // order.
        m_ChibiCharaSetting->Initialize(Slots(), rank ? rank->RoomCharacterMax() : 0, codes, placedCodes);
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
        // From here on OnUpdate may switch grid rows on and off; before this the cards are left
        // showing while they load.
        m_IsSetupEnd = true;
        if (done) done();
      }));
  CreateCostumeDialog();
}

// Gives the popups access to the slot row without knowing its class. The callbacks test the row
// when they return an index or a card, and fall back to -1 or null.
CampSlotRow CampChibiCharaSettingPopup::SlotRow() {
  const Ref<CampChibiCharaSetting> row = m_ChibiCharaSetting;
  if (!row) return {};
  CampSlotRow slots;
  slots.currentIndex = [row] { return row ? row->CurrentContentIndex() : -1; };
  slots.currentCard = [row] { return row ? row->GetCurrentContentInfo() : nullptr; };
  slots.fill = Bind(row, &CampChibiCharaSetting::SetupContent);
  slots.empty = Bind(row, &CampChibiCharaSetting::RemoveContent);
  slots.closeUp = Bind(row, &CampChibiCharaSetting::LeftJustified);
  slots.editFirstEmpty = Bind(row, &CampChibiCharaSetting::ResetCurrentContentIndexToEmptySlot);
  return slots;
}

// The menu's callbacks are copied as they are now, so a menu set later would not reach slots
// already made.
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

// Rounds up to whole rows: with 3 columns, 7 cards take 3 rows, which makes 3 card heights, 2 gaps
// and the padding above and below. The count must be at least 1, or a gap would be subtracted; the
// caller leaves early when there are no cards.
float CampChibiCharaSettingPopup::GridHeight(int count) const {
  const int rows = (count + CampCharacterSelectPopup::COLUMNS - 1) / CampCharacterSelectPopup::COLUMNS;
  return m_ContentPadding[2] + m_ContentPadding[3] + static_cast<float>(rows) * m_ContentSize.y +
         static_cast<float>(rows - 1) * m_ContentSpace.y;
}

void CampChibiCharaSettingPopup::CreateMiniInfoContent(
    std::vector<Shared<CampChibiCharaManager::CampCharacterData>> datas, Action<> completion) {
  // Null entries go before the counting, so the number waited for equals the number of Setup
  // calls, and the loops below need no test.
  std::erase(datas, nullptr);
  // In the characters' own order; those of one order stay as they came.
  std::ranges::stable_sort(datas, {}, [](const auto& data) {
    return data->CharacterMasterDTO() ? data->CharacterMasterDTO()->OrderIndex() : 0;
  });
  // With no cards there is no Setup call to report back, so completion is called directly.
  if (datas.empty()) {
    completion();
    return;
  }
  const auto loaded = CountWaitFunction::Create(static_cast<int>(datas.size()), std::move(completion));
  const Vec2 step = m_ContentSize + m_ContentSpace;
  for (size_t i = 0; i < datas.size(); ++i) {
    const auto& data = datas[i];
    const Ref<CampChibiCharaMiniInfo> card = Clone(m_MiniInfoBase, m_MiniInfoFolder);
    card->Owner().SetName(data->CharaCode());
    const auto master = data->CharacterMasterDTO();
    if (card->SchoolLabel() && master && master->SchoolMaster()) {
      const auto sprite = m_SchoolLabelSprite.find(master->SchoolMaster()->Code());
      if (sprite != m_SchoolLabelSprite.end()) card->SchoolLabel()->SetSprite(sprite->second);
    }
    // Cards fill a row from left to right before the next begins: with 3 columns, card 7 lands in
    // column 1 of row 2. The row is negated because y grows upwards and the grid runs down.
    const auto column = static_cast<float>(i % CampCharacterSelectPopup::COLUMNS);
    const auto row = static_cast<float>(i / CampCharacterSelectPopup::COLUMNS);
    card->GetTransform().SetAnchoredPosition(
        Vec2(column * step.x + m_ContentPadding[0], -row * step.y - m_ContentPadding[2]));
    card->GetTransform().SetLocalScale(1);
    card->SetActive(true);
    // The card has to be in the dictionary before Setup, which may report at once. The last report
    // runs the completion, and that looks up each card by its code.
    m_MiniInfoDictionary[data->CharaCode()] = card;
    card->Setup(data, IconBuilder(), loaded);
  }
  const Vec2 size = m_MiniInfoFolder->GetTransform().Size();
  m_MiniInfoFolder->GetTransform().SetSize(Vec2(size.x, GridHeight(static_cast<int>(datas.size()))));
}

// Keeps only the rows near the view switched on, and does so only when the page has changed. Page
// 2 shows rows 1 to 5; on page 0 the lower bound is negative and simply starts at the first card.
void CampChibiCharaSettingPopup::OnUpdate() {
  if (!m_IsSetupEnd) return;
  const int page = m_ScrollRect->PageIndex();
  if (page == m_BeforePage) return;
  m_BeforePage = page;
  // Grid rows from the one before the page to three after it.
  const int first = CampCharacterSelectPopup::COLUMNS * page - CampCharacterSelectPopup::COLUMNS;
  const int last = CampCharacterSelectPopup::COLUMNS * page + 4 * CampCharacterSelectPopup::COLUMNS;
  // Child numbers are taken as grid positions, so the folder may hold nothing but the cards, in
  // the order they were made.
  for (int i = 0; i < m_MiniInfoFolder->ChildCount(); ++i) m_MiniInfoFolder->Child(i).SetActive(i >= first && i < last);
}

// Finds the card in the grid, not the copy in a slot. An unknown code gives null, and callers must
// allow for it.
Ref<CampChibiCharaMiniInfo> CampChibiCharaSettingPopup::GetMiniInfoContent(const std::string& code) const {
  const auto found = m_MiniInfoDictionary.find(code);
  return found == m_MiniInfoDictionary.end() ? nullptr : found->second;
}

// Changes the grid card only; a copy in a slot keeps the character it was given.
void CampChibiCharaSettingPopup::UpdateMiniInfo(const std::string& code, const Shared<CharacterDTO>& character) {
  if (const auto card = GetMiniInfoContent(code)) card->UpdateInfo(character);
}

void CampChibiCharaSettingPopup::AddUnlockSlotNum() { m_CharacterSelectPopup->AddUnlockSlotNum(); }

void CampChibiCharaSettingPopup::SwitchCampMenuState(int type) {
  if (m_menu.switchState) m_menu.switchState(static_cast<CampMenuType>(type), -1);
}

void CampChibiCharaSettingPopup::ExecBatchSelect() {
  if (m_menu.execBatchSelect) m_menu.execBatchSelect();
}

void CampChibiCharaSettingPopup::CancelBatchSelect() {
  if (m_menu.cancelBatchSelect) m_menu.cancelBatchSelect();
}

// The mode is set before opening, so the popup comes up with the right button and taps go to the
// right handler.
void CampChibiCharaSettingPopup::OpenSelectPopUp(bool batch) {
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
bool CampChibiCharaSettingPopup::IsChibiCharaInfoActive() const { return m_CampChibiCharaInfoPopup->IsActive(); }

// Gives one entry per slot, with an empty string for each place not taken. Copies without an index
// are packed from the left: A in slot 0 and B in slot 2 come out as entries 0 and 1.
std::vector<std::string> CampChibiCharaSettingPopup::SlotCharacters(bool dropBatchMarks) const {
  // A slot's copy keeps no slot of its own, so the characters go in the order of their slots.
  std::vector<std::string> codes(CampChibiCharaSetting::SLOT_NUM);
  int found = 0;
  for (const auto& slot : m_ChibiCharaSetting->ChibiCharaSettingContents()) {
    const Ref<CampChibiCharaMiniInfo> card = slot->GetInfo();
    if (!card) continue;
    const int at = card->SelectedIndex() >= 0 ? card->SelectedIndex() : found;
    if (at < static_cast<int>(codes.size())) codes[static_cast<size_t>(at)] = card->CharacterCode();
    if (dropBatchMarks) card->SetBatchSelectFrameActive(-1);
    ++found;
  }
  // With nobody placed the result is an empty vector instead of a row of empty strings, so a
  // caller can simply test for empty.
  if (found == 0) codes.clear();
  return codes;
}

void CampChibiCharaSettingPopup::ClearBatchSelection() {
  // The numbers come off before the list is cleared, since the list is what tells which cards
  // carry them.
  for (const auto& card : m_CharacterSelectPopup->BatchSelectedInfos()) card->SetBatchSelectFrameActive(-1);
  m_CharacterSelectPopup->ClearBatchSelectedInfos();
}

// The two must change together: the index says which slot an answer will change, and the remove
// mark says which card is already in it.
void CampChibiCharaSettingPopup::SelectSlot(int slotIndex, const std::string& characterCode) {
  m_ChibiCharaSetting->SetCurrentContentIndex(slotIndex);
  m_CharacterSelectPopup->SetCurrentCharacter(characterCode);
}

// Works as a toggle: if the picker is open, this closes it and ignores the arguments. For an empty
// slot the card is null, and OpenCostumeChangePopup then does nothing.
void CampChibiCharaSettingPopup::SwitchCostumeChange(int slotIndex, Action<Shared<CostumeMasterDTO>> costumeChosen,
                                                     int64_t serverTime) {
  if (IsCostumeChangeActive()) {
    CloseCostumeChangePopup();
    return;
  }
  m_ChibiCharaSetting->SetCurrentContentIndex(slotIndex);
  OpenCostumeChangePopup(m_ChibiCharaSetting->GetCurrentContentInfo(), std::move(costumeChosen), serverTime);
}

// ---- Costume change

void CampChibiCharaSettingPopup::CreateCostumeDialog() {
  // One dialog is made and used again for each costume change, hidden in between.
  if (m_CostumeDialogInstance) return;
  m_CostumeDialogInstance = Clone(m_CostumeDialog, GetObject());
  m_CostumeDialogInstance->SetActive(false);
}

bool CampChibiCharaSettingPopup::IsCostumeChangeActive() const {
  if (!m_CostumeDialogInstance || !m_CostumeDialogInstance->IsActiveSelf()) return false;
  const Ref<GameObject>& window = m_CostumeDialogInstance->Window();
  if (!window) return false;
  const Vec3 scale = window->GetTransform().LocalScale();
  // The cast drops the fraction, so the window counts as open only from a length of 1: a scale of
  // 1 by 1 gives 1.41 and so 1, while 0.5 by 0.5 gives 0.71 and so 0. While the window is still
  // small, m_IsCostumeOpening has to hold off a second opening.
  return static_cast<int>(glm::length(Vec2(scale.x, scale.y))) > 0;
}

void CampChibiCharaSettingPopup::OpenCostumeChangePopup(const Ref<CampChibiCharaMiniInfo>& card,
                                                        Action<Shared<CostumeMasterDTO>> costumeChosen,
                                                        int64_t serverTime) {
  // A second tap while the costumes are asked for, or while the picker grows, opens nothing more.
  if (!card || !card->CharacterDTO() || m_IsCostumeOpening || IsCostumeChangeActive()) return;
  // Raised before the task starts, and lowered when no data is found or when the dialog reports
  // that it has opened. Any further way out of the task must lower it as well, or the picker could
  // not be opened again.
  m_IsCostumeOpening = true;
  StartTask(OpenCostumeChange(card, std::move(costumeChosen), serverTime));
}

// The card and the callback are taken by value because the task goes on after its caller has
// returned, when references could be dangling.
Task CampChibiCharaSettingPopup::OpenCostumeChange(Ref<CampChibiCharaMiniInfo> card,
                                                   Action<Shared<CostumeMasterDTO>> costumeChosen, int64_t serverTime) {
  const std::string code = card->CharacterCode();
  // The wait comes before the character is read, so the pack below is built from the data as it
  // stands after the check.
  if (m_room.checkCostumes) co_await m_room.checkCostumes(code);
  const Shared<CampChibiCharaManager::CampCharacterData> data = m_room.character ? m_room.character(code) : nullptr;
  if (!data) {
    m_IsCostumeOpening = false;
    co_return;
  }
  CostumeDialog::CostumeDataPack pack{.defaultCostume = data->GetCurrentCostumeMasterDTO(),
                                      .costumes = data->GetCostumeMasterDTOs(),
                                      .possessedCardDefaultCostumeCodes = data->PossessedCardDefaultCostumeCodes};
  for (const auto& costume : data->GetAvailableCostumeMasterDTOs())
    pack.userCostumeMasterCodes.push_back(costume->Code());
  m_CostumeDialogInstance->SetActive(true);
  SetupCostume(pack, data->GetCurrentCostumeCode(), std::move(costumeChosen), serverTime);
  m_CostumeDialogInstance->SetCallback(Bind(this,
                                            [this, code](const Shared<CostumeMasterDTO>&) {
                                              // The reserved costume must be put on before
                                              // closing, because closing ends by dropping the
                                              // reservation.
                                              if (m_room.wearReservedCostume) m_room.wearReservedCostume(code);
                                              CloseCostumeChangePopup();
                                            }),
                                       Bind(this, &Self::CloseCostumeChangePopup));
  const Shared<CostumeMasterDTO> current = data->GetCurrentCostumeMasterDTO();
  // The figure is asked for only after the dialog has opened. The current costume was read
  // beforehand and is held by the callback, so the figure matches what the dialog was set up with.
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

// Both buttons of the dialog and the toggle in SwitchCostumeChange end here. The figure and the
// reservation go in the callback of CloseAndHide, so they last until the dialog reports back.
void CampChibiCharaSettingPopup::CloseCostumeChangePopup() {
  if (!m_CostumeDialogInstance) return;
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

// Swaps the figure in the dialog for one wearing the given costume. The old one goes at once and
// the new one comes through a callback, so the place can be empty for a while; if the build yields
// null it stays empty.
void CampChibiCharaSettingPopup::ShowCostumeFigure(const std::string& characterCode,
                                                   const Shared<CostumeDetailMasterDTO>& costume) {
  if (!m_room.buildDisplayFigure) return;
  DeleteCostumeChangeChibiChara();
  m_room.buildDisplayFigure(characterCode, costume, Bind(this, [this](Ref<ChibiCharaBase> figure) {
                              if (!figure) return;
                              // The sorting order is set before the figure joins the dialog, so
                              // that it is already right when the figure first shows there.
                              CampCharacters::SetSortingOrder(figure->GetObject(), "Dialog", 2);
                              AddCostumeChangeChibiChara(figure);
                              if (m_CostumeDialogInstance) m_CostumeDialogInstance->PlayAnimation("IDLE_0001_START");
                            }));
}

// Changes the picture of the grid card, then renews the copy in the slot. An unknown character is
// ignored.
void CampChibiCharaSettingPopup::ChangeIconCostume(const std::string& characterCode, const std::string& costumeCode) {
  const auto card = GetMiniInfoContent(characterCode);
  if (!card) return;
  card->CostumeChange(IconBuilder(), costumeCode, Bind(this, [this, characterCode] {
                        // Done only after the new picture has been dealt with, as the slot clones
                        // the grid card as it is then. The slot is the current one at that moment.
                        // The last argument forces a new copy, which the equal character code
                        // would otherwise prevent.
                        m_ChibiCharaSetting->SetupContent(m_ChibiCharaSetting->CurrentContentIndex(), characterCode,
                                                          true);
                      }));
}

}  // namespace tunora
