/*
 * Describes the fixed data of encounter events in three kinds of row: the event's rules, the
 * characters who can be met in it, and the thresholds for each level. A character row points to
 * its event's rules, so code that holds a met character can reach the bonuses and the divisor
 * through it. Level rows stand apart and are found by number with OfLevel.
 */
#pragma once

#include <array>
#include "records/music/music_types.h"
#include "server/master/master_dto.h"
#include "server/vo/event_master_vo.h"

namespace tunora {

// Declarations are enough here because the header only holds pointers to these types; code that
// calls into them has to include their headers.
class BgImageMasterDTO;
class CardMasterDTO;
class CharacterGroupMasterDTO;
class CharacterMasterDTO;
class CostumeMasterDTO;
class VoiceMasterDTO;

/// The rates, time limits and bonuses of one encounter event.
class EventEncounterMasterDTO : public MasterDTO<EventEncounterMasterVO> {
 public:
  const std::string& EventMasterCode() const { return m_vo->event_master_code; }
  const std::string& Description() const { return m_vo->description; }
  float TotalEncounterRate() const { return m_vo->total_encounter_rate; }
  float NormalEncounterRate() const { return m_vo->normal_encounter_rate; }
  float SpecialEncounterRate() const { return m_vo->special_encounter_rate; }
  int NormalLimitSec() const { return m_vo->normal_limit_sec; }
  int SpecialLimitSec() const { return m_vo->special_limit_sec; }
  const Shared<BgImageMasterDTO>& NormalBgMaster() const { return m_normalBgMaster; }
  const Shared<BgImageMasterDTO>& RareBgMaster() const { return m_rareBgMaster; }
  // Used as a whole percentage, although the field is called a rate: 50 adds half of the base
  // points.
  int TypeMatchBonusPercent() const { return m_vo->type_match_bonus_rate; }
  int EventSongBonusPercent() const { return m_vo->event_song_bonus_rate; }
  // The divisor that scales action points times team power down to points. At 0 or less the
  // estimate is 0.
  int DividePoint() const { return m_vo->divide_point; }
  /// The action points that an event song, which costs none, counts as.
  int EventMusicAp(MusicDifficulties difficulty) const;

 private:
  // Fills the two background members, which are null until then.
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<BgImageMasterDTO> m_normalBgMaster;
  Shared<BgImageMasterDTO> m_rareBgMaster;
};

/// A character who can be met, at one rarity.
class EventEncounterCharacterMasterDTO : public MasterDTO<EventEncounterCharacterMasterVO> {
 public:
  float encounter_rate() const { return m_vo->encounter_rate; }
  const std::string& EventEncounterMasterCode() const { return m_vo->event_encounter_master_code; }
  // Compared as a plain number with the rarity in the player's record, together with the
  // character's code, to choose this row.
  int Rarity() const { return m_vo->rarity; }
  int FixPointRate() const { return m_vo->fix_point_rate; }
  const Shared<EventEncounterMasterDTO>& EventEncounterMaster() const { return m_eventEncounterMaster; }
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
  const Shared<CharacterGroupMasterDTO>& CharacterGroupMaster() const { return m_characterGroupMaster; }
  const Shared<CardMasterDTO>& CardMaster() const { return m_cardMaster; }
  // Holds up to two, without empty entries.
  const std::vector<Shared<CostumeMasterDTO>>& Live2dCostumeMasters() const { return m_live2dCostumeMasters; }
  /// At most one.
  const std::vector<Shared<CostumeMasterDTO>>& ChibiCostumeMasters() const { return m_chibiCostumeMasters; }
  /// Always three, of which any may be none.
  const std::vector<Shared<VoiceMasterDTO>>& VoiceMasters() const { return m_voiceMasters; }
  // Builds a new list on each call, with three entries even when some texts are "". Keep a copy
  // when reading several, and do not hold a reference into a temporary list.
  std::vector<std::string> Serifs() const { return {m_vo->serif1, m_vo->serif2, m_vo->serif3}; }
  std::string EncountResultAssetBundleName() const { return ResultPath() + ".orvex3d"; }
  std::string EncountResultTextureName(const std::string& costumeCode) const;

 private:
  void ResolveCodes(IMasterFinder& finder) override;
  // The shared stem of the bundle's name and the texture's folder, so the two change together.
  std::string ResultPath() const;

  Shared<EventEncounterMasterDTO> m_eventEncounterMaster;
  Shared<CharacterMasterDTO> m_characterMaster;
  // May be null, in which case the chibi list stays empty.
  Shared<CharacterGroupMasterDTO> m_characterGroupMaster;
  Shared<CardMasterDTO> m_cardMaster;
  std::vector<Shared<CostumeMasterDTO>> m_live2dCostumeMasters;
  std::vector<Shared<CostumeMasterDTO>> m_chibiCostumeMasters;
  std::vector<Shared<VoiceMasterDTO>> m_voiceMasters;
};

/// The points that grade an encounter of one level.
class EventEncounterLevelMasterDTO : public MasterDTO<EventEncounterLevelMasterVO> {
 public:
  // The result can be null, so check it before asking for thresholds.
  static Shared<EventEncounterLevelMasterDTO> OfLevel(int level, IMasterFinder& finder);

  int Level() const { return m_vo->level; }
  int FixPointRate() const { return m_vo->fix_point_rate; }
  /// For C, B, A and S.
  std::array<int, 4> NormalPointRanks() const;
  // Chosen for an encounter whose rarity is not NORMAL; same order as above.
  std::array<int, 4> SpecialPointRanks() const;
};

}  // namespace tunora
