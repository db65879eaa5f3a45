#pragma once

#include <string>
#include <vector>

#include "screens/room/characters/setting/camp_character_slots.h"
#include "screens/room/characters/setting/camp_chibi_chara_mini_info.h"
#include "screens/room/characters/setting/camp_chibi_chara_setting_content.h"

namespace tunora {

/// The row of ten slots. Slots open up to the player's rank's figure maximum; their figures fill them from the first
/// one without gaps.
class CampChibiCharaSetting : public BaseView {
  COMPONENT(CampChibiCharaSetting, BaseView);

 public:
  static constexpr int SLOT_NUM = 10;

  void Initialize(CampCharacterSlots slots, int maximum, const std::vector<std::string>& codes,
                  const std::vector<std::string>& placedCodes);
  void SetupContent(int index, const std::string& code, bool isCostumeChange);
  /// Empties that slot, or the current one when the index is below 0.
  void RemoveContent(int index);
  void UpdateContents();
  Ref<CampChibiCharaMiniInfo> GetCurrentContentInfo() const;
  void ResetCurrentContentIndexToEmptySlot();
  /// The figures keep their order and fill the slots from the first one.
  void LeftJustified();

  int CurrentContentIndex() const { return m_CurrentContentIndex; }
  void SetCurrentContentIndex(int index) { m_CurrentContentIndex = index; }
  const std::vector<Ref<ChibiCharaSettingContent>>& ChibiCharaSettingContents() const {
    return m_ChibiCharaSettingContents;
  }

 private:
  CampCharacterSlots m_slots;
  Ref<ChibiCharaSettingContent> m_BaseSettingContent;
  std::vector<Ref<ChibiCharaSettingContent>> m_ChibiCharaSettingContents;
  Ref<GameObject> m_ContentParent;
  int m_CurrentContentIndex = -1;
  /// The player rank shown on each slot while it is locked; the scene gives the ranks of its own rank table.
  std::vector<int> m_UnlockRanks{1, 1, 1, 1, 1, 20, 40, 60, 80, 100};
};

}  // namespace tunora
