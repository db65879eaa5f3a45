#pragma once

#include "records/encounter/encounter_master_dto.h"
#include "server/vo/encounter_vo.h"

namespace tunora {

class EventMasterDTO;
class MusicMasterDTO;

/// The character whom the player has met, and how the training with them stands.
class EncounterCharacterDTO {
 public:
  enum class EncounterCharacterStatus { PRACTICING, COMPLETED, RETIRED, TIMED_UP };
  enum class EncounterCharacterRarity { NORMAL, RARE };

  EncounterCharacterDTO(Shared<EncounterCharacterVO> vo, const std::string& eventMasterCode, int64_t serverTime,
                        IMasterFinder& finder);

  /// When the answer named no character. Nothing else may be asked then.
  bool IsEmpty() const { return !m_vo; }
  bool IsEnd() const { return Status() != EncounterCharacterStatus::PRACTICING || m_isTimedUp; }
  void TimeUp() { m_isTimedUp = true; }
  void Retire() { m_vo->status = static_cast<int>(EncounterCharacterStatus::RETIRED); }

  const Shared<EventEncounterCharacterMasterDTO>& EventEncounterCharacterMaster() const { return m_master; }
  const Shared<EventEncounterLevelMasterDTO>& EventEncounterLevelMaster() const { return m_levelMaster; }
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_master->CharacterMaster(); }
  Shared<CostumeMasterDTO> Live2dCostumeMaster() const;
  Shared<CostumeMasterDTO> ChibiCharaCostumeMaster() const;
  std::string Serif(int index) const;

  EncounterCharacterStatus Status() const { return static_cast<EncounterCharacterStatus>(m_vo->status); }
  EncounterCharacterRarity Rarity() const { return static_cast<EncounterCharacterRarity>(m_vo->rarity); }
  int Level() const { return m_vo->level; }
  MusicFeelTypes BonusType() const { return static_cast<MusicFeelTypes>(m_vo->bonus_type); }
  int TrainingCount() const { return m_vo->training_count; }
  int Point() const { return m_vo->point; }
  int EventPoint() const { return m_vo->add_event_point; }
  bool IsAwakeIllust() const { return m_vo->is_awake_illust > 0; }
  int64_t EndLimitAt() const { return m_vo->end_limit_at; }
  int64_t EndAt() const { return m_vo->end_at; }

  /// The device's time at which the two below were left.
  int64_t ApiAccessedLocalTime() const { return m_localTime; }
  int64_t RemainSec() const { return EndLimitAt() - m_serverTime; }
  int64_t EventRemainSec() const;

 private:
  Shared<EncounterCharacterVO> m_vo;
  Shared<EventEncounterCharacterMasterDTO> m_master;
  Shared<EventEncounterLevelMasterDTO> m_levelMaster;
  Shared<EventMasterDTO> m_eventMaster;
  int64_t m_serverTime = 0;
  int64_t m_localTime = 0;
  bool m_isTimedUp = false;
};

/// The player's state in an encounter event.
class EncounterDTO {
 public:
  enum class Status { WAIT_CONTACT, CONTACT };

  /// Seconds after the event's end in which a play still counts.
  static constexpr int64_t AdditionalTime = 600;

  EncounterDTO(Shared<EncounterVO> vo, int64_t serverTime, IMasterFinder& finder);
  /// An answer that names no character leaves the one before.
  void UpdateEncounterDTO(Shared<EncounterVO> vo, int64_t serverTime, IMasterFinder& finder);
  Shared<EncounterVO> CloneVO() const;

  const std::string& EncounterEventMasterCode() const { return m_vo->event_master_code; }
  int TotalEncounterCount() const { return m_vo->total_encounter_count; }
  int64_t LastEncounteredAt() const { return m_vo->last_encountered_at; }
  const Shared<EncounterCharacterDTO>& EncounterCharacter() const { return m_encounterCharacter; }
  Status GetCurrentContactStatus() const;
  /// The points to expect from playing that song with a deck of that power. Needs a character.
  int GetAssumedPointValue(int totalOrderValue, const MusicMasterDTO& musicMaster) const;

 private:
  Shared<EncounterVO> m_vo;
  Shared<EncounterCharacterDTO> m_encounterCharacter;
};

}  // namespace tunora
