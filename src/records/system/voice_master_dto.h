/*
 * Describes a character's voice line: its text, its lock state and the occasions on which it may
 * play. The occasions are separate flags read straight from the row, so one line can serve several
 * of them or none. The only link to another master is the reward icon, filled in by ResolveCodes.
 * That lookup is written inline, which is why the item header is included here in full.
 */
#pragma once

#include "records/item/item_master_dto.h"
#include "server/vo/system_master_vo.h"

namespace tunora {

/// One voice line of a character. Its code is the name of its cue.
class VoiceMasterDTO : public RewardMasterDTO<VoiceMasterVO> {
 public:
  // The table's name as text, for comparison with category columns.
  static constexpr char MASTER_NAME[] = "VoiceMaster";

  const std::string& CharacterMasterCode() const { return m_vo->character_master_code; }
  // There is no separate file column: changing the code changes the cue that is looked for.
  const std::string& FileName() const { return m_vo->code; }
  const std::string& UnlockDescription() const { return m_vo->unlock_description; }
  const std::string& Words() const { return m_vo->words; }
  int Weight() const { return m_vo->weight; }
  int OrderIndex() const { return m_vo->order_index; }
  bool IsLock() const { return m_vo->is_lock; }
  bool IsGettable() const { return m_vo->is_gettable; }
  // Null until ResolveCodes has run.
  const Shared<ItemMasterDTO>& RewardIconMaster() const { return m_rewardIconMaster; }

  // The occasions on which it may be said.
  bool IsHome() const { return m_vo->is_home; }
  // Each flag below stands alone and none excludes another, so a caller tests the one for its own
  // occasion.
  bool IsCharacterDetail() const { return m_vo->is_character_detail; }
  bool IsPlayer() const { return m_vo->is_music_player; }
  bool IsEnemy() const { return m_vo->is_music_enemy; }
  bool IsAppealA() const { return m_vo->is_appeal_a; }
  bool IsAppealB() const { return m_vo->is_appeal_b; }
  // The letter and number form separate flags: a line set for S1 is not thereby set for S2.
  bool IsMusicResultS1() const { return m_vo->is_music_result_s1; }
  bool IsMusicResultS2() const { return m_vo->is_music_result_s2; }
  bool IsMusicResultS3() const { return m_vo->is_music_result_s3; }
  bool IsMusicResultA1() const { return m_vo->is_music_result_a1; }
  bool IsMusicResultA2() const { return m_vo->is_music_result_a2; }
  bool IsMusicResultB1() const { return m_vo->is_music_result_b1; }
  bool IsMusicResultC1() const { return m_vo->is_music_result_c1; }
  bool IsMusicResultC2() const { return m_vo->is_music_result_c2; }
  bool IsDeckLeader1() const { return m_vo->is_deck_leader1; }
  bool IsDeckMember1() const { return m_vo->is_deck_member1; }
  bool IsDeckMember2() const { return m_vo->is_deck_member2; }
  bool IsDeckMember3() const { return m_vo->is_deck_member3; }
  bool IsLevelUp1() const { return m_vo->is_level_up1; }
  bool IsLevelUp2() const { return m_vo->is_level_up2; }

 private:
  void ResolveCodes(IMasterFinder& finder) override {
    // A fixed code, so all voice lines share one icon.
    m_rewardIconMaster = finder.FindMaster<ItemMasterDTO>("C_ICON_0007");
  }

  Shared<ItemMasterDTO> m_rewardIconMaster;
};

}  // namespace tunora
