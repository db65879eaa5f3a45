/*
 * Builds ten slot views from one template and passes changes to them by index. Initialize must run
 * first, as it creates the list the other methods walk. A slot gets its card through the cardOf
 * hook, by character code, and the current index marks the slot being edited.
 */
#include "screens/room/characters/setting/camp_chibi_chara_setting.h"

#include "screens/room/characters/setting/camp_character_slots.h"
#include "screens/room/characters/setting/camp_chibi_chara_mini_info.h"
#include "screens/room/characters/setting/camp_chibi_chara_setting_content.h"

namespace tunora {

DESCRIBE(CampChibiCharaSetting) {
  REQUIRED_FIELDS(m_BaseSettingContent, m_ContentParent);
  FIELDS(m_UnlockRanks);
}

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
    // With a maximum of 6, slots 0 to 5 open and slot 6 is locked, showing m_UnlockRanks[6], 40 by
    // default. Rank 0 leaves the lock text untouched.
    const bool locked = index >= maximum;
    slot->SetupLockStatus(locked, locked && index < static_cast<int>(m_UnlockRanks.size())
                                      ? m_UnlockRanks[static_cast<size_t>(index)]
                                      : 0);
    m_ChibiCharaSettingContents.push_back(slot);
  }
  int next = 0;
  for (const std::string& placed : placedCodes) {
    for (const std::string& code : codes) {
      // The outer loop makes placedCodes set the order, and a code absent from codes uses up no
      // slot.
      if (code == placed && next < SLOT_NUM) SetupContent(next++, code, false);
    }
  }
}

void CampChibiCharaSetting::SetupContent(int index, const std::string& code, bool isCostumeChange) {
  if (index < 0 || index >= static_cast<int>(m_ChibiCharaSettingContents.size())) return;
  // Without a cardOf hook the card is null, which the slot ignores, keeping what it holds.
  m_ChibiCharaSettingContents[static_cast<size_t>(index)]->SetupContent(
      index, m_slots.cardOf ? m_slots.cardOf(code) : nullptr, isCostumeChange);
}

void CampChibiCharaSetting::RemoveContent(int index) {
  const int at = index < 0 ? m_CurrentContentIndex : index;
  if (at < 0 || at >= static_cast<int>(m_ChibiCharaSettingContents.size())) return;
  m_ChibiCharaSettingContents[static_cast<size_t>(at)]->Remove();
}

void CampChibiCharaSetting::UpdateContents() {
  for (const auto& slot : m_ChibiCharaSettingContents) slot->UpdateContent();
}

Ref<CampChibiCharaMiniInfo> CampChibiCharaSetting::GetCurrentContentInfo() const {
  if (m_CurrentContentIndex < 0 || m_CurrentContentIndex >= static_cast<int>(m_ChibiCharaSettingContents.size()))
    return nullptr;
  return m_ChibiCharaSettingContents[static_cast<size_t>(m_CurrentContentIndex)]->GetInfo();
}

void CampChibiCharaSetting::ResetCurrentContentIndexToEmptySlot() {
  // If no slot is empty, the current index stays as it was.
  for (const auto& slot : m_ChibiCharaSettingContents) {
    if (slot->GetInfo()) continue;
    m_CurrentContentIndex = slot->ContentIndex();
    return;
  }
}

void CampChibiCharaSetting::LeftJustified() {
  // write never passes the slot being read, so no unread card is overwritten. With A, empty, B: A
  // stays in slot 0, B is set up in slot 1, and the last loop clears slots 2 to 9.
  int write = 0;
  for (const auto& slot : m_ChibiCharaSettingContents) {
    if (const auto card = slot->GetInfo()) {
      SetupContent(write++, card->CharacterCode(), false);
    } else {
      RemoveContent(write);
    }
  }
  for (int index = write; index < SLOT_NUM; ++index) RemoveContent(index);
}

}  // namespace tunora
