/*
 * Runs one slot: its lock display, its own clone of a character card, and the buttons that call
 * the hooks given in Initialize. Those hooks must be in place before SetupLockStatus, which
 * reports an open slot through them. The clone belongs to the slot, so replacing or removing it
 * leaves the source card alone.
 */
#include "screens/room/characters/setting/camp_chibi_chara_setting_content.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/character/character_dto.h"
#include "screens/room/characters/setting/camp_character_slots.h"
#include "screens/room/characters/setting/camp_chibi_chara_mini_info.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(ChibiCharaSettingContent) {
  REQUIRED_FIELDS(m_MiniInfoNode, m_EnableContent, m_DisableContent, m_LockText, m_CostumeChangeMask);
  ACTIONS(OnSelect, OnInfomation, OnCostumeChange);
}

void ChibiCharaSettingContent::Initialize(const CampCharacterSlots& slots, int contentIndex) {
  m_slots = slots;
  m_ContentIndex = contentIndex;
}

void ChibiCharaSettingContent::SetupLockStatus(bool isLock, int unlockRank) {
  m_EnableContent->SetActive(!isLock);
  m_DisableContent->SetActive(isLock);
  if (unlockRank > 0) m_LockText->SetText(GetText("chibi_chara_setting_content/unlock", unlockRank));
  // Reports on each call with isLock false, so a repeated call for one slot is reported again.
  if (!isLock && m_slots.slotOpened) m_slots.slotOpened();
}

void ChibiCharaSettingContent::SetupContent(int idx, const Ref<CampChibiCharaMiniInfo>& card, bool isCostumeChange) {
  if (!card) return;
  if (m_MiniInfo) {
    // The same character is kept as it is, unless its costume changed and the copy has to be made
    // anew.
    if (m_MiniInfo->CharacterCode() == card->CharacterCode() && !isCostumeChange) return;
    Remove();
  }
  m_ContentIndex = idx;
  m_MiniInfo = Clone(card, m_MiniInfoNode);
  m_MiniInfo->CopyFrom(*card);
  Transform& at = m_MiniInfo->GetTransform();
  // The source card is placed by its grid position in the list, so the copy is centred in the slot
  // afresh.
  at.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  at.SetPivot(Vec2(0.5f));
  at.SetAnchoredPosition(Vec2(0));
  at.SetLocalScale(1);
  // The source may be switched off while it is scrolled out of view.
  m_MiniInfo->SetActive(true);
  m_CostumeChangeMask->SetActive(!card->CostumeChangeEnable());
}

void ChibiCharaSettingContent::Remove() {
  if (m_MiniInfo) m_MiniInfo->Owner().Destroy();
  m_MiniInfo = nullptr;
  // An empty slot has no costume to change, so the mask goes back on.
  m_CostumeChangeMask->SetActive(true);
}

void ChibiCharaSettingContent::UpdateContent() {
  if (m_MiniInfo) m_MiniInfo->UpdateInfo(m_MiniInfo->CharacterDTO());
}

void ChibiCharaSettingContent::OnSelect() {
  if (!m_slots.switchState) return;
  m_slots.switchState(CampMenuType::CAMP_MENU_CHIBI_CHARA_SELECT, -1);
  // The state is switched before the select list learns the slot and its character; "" stands for
  // an empty slot.
  if (m_slots.setupSelect)
    m_slots.setupSelect(m_ContentIndex, m_MiniInfo && m_MiniInfo->CharacterDTO() ? m_MiniInfo->CharacterCode() : "");
}

void ChibiCharaSettingContent::OnInfomation() {
  if (!m_MiniInfo || !m_slots.showInfo) return;
  m_slots.showInfo(m_MiniInfo);
}

void ChibiCharaSettingContent::OnCostumeChange() {
  if (m_slots.switchState) m_slots.switchState(CampMenuType::CAMP_MENU_COSTUME_CHANGE, m_ContentIndex);
}

}  // namespace tunora
