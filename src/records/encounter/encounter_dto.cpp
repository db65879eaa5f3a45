/*
 * Joins the server's record of a met character to the master rows that describe it, and estimates
 * what a song would earn. EncounterDTO keeps the latest record and builds an EncounterCharacterDTO
 * from it; that object looks up its level, event and character rows once, in its constructor. The
 * getters that go through m_master need a row to have matched there.
 */
#include "records/encounter/encounter_dto.h"

#include <cmath>
#include "foundation/utils/unix_time.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "server/vo/encounter_vo.h"

namespace tunora {

EncounterCharacterDTO::EncounterCharacterDTO(Shared<EncounterCharacterVO> vo, const std::string& eventMasterCode,
                                             int64_t serverTime, IMasterFinder& finder) {
  // Leaves m_vo null, which is what IsEmpty tests; the lookups below would read through it.
  if (vo->character_master_code.empty()) return;
  m_vo = std::move(vo);
  m_serverTime = serverTime;
  // The remaining times are fixed at serverTime, so a countdown has to subtract the device time
  // that has passed since this moment.
  m_localTime = UnixTime::Now();
  m_levelMaster = EventEncounterLevelMasterDTO::OfLevel(Level(), finder);
  m_eventMaster = finder.FindMaster<EventMasterDTO>(eventMasterCode);
  for (const auto& master : finder.FindMasters<EventEncounterCharacterMasterDTO>("event_encounter_master_code",
                                                                                 m_vo->event_encounter_master_code)) {
    // An event may list the same character at both rarities, so the code alone does not settle the
    // row.
    if (master->CharacterMaster()->Code() == m_vo->character_master_code && master->Rarity() == m_vo->rarity) {
      m_master = master;
      return;
    }
  }
}

Shared<CostumeMasterDTO> EncounterCharacterDTO::Live2dCostumeMaster() const {
  for (const auto& costume : m_master->Live2dCostumeMasters()) {
    if (costume->Code() == m_vo->costume_master_code) return costume;
  }
  return nullptr;
}

Shared<CostumeMasterDTO> EncounterCharacterDTO::ChibiCharaCostumeMaster() const {
  const auto& costumes = m_master->ChibiCostumeMasters();
  return costumes.empty() ? nullptr : costumes.front();
}

std::string EncounterCharacterDTO::Serif(int index) const {
  const std::vector<std::string> serifs = m_master->Serifs();
  // Expects an index of 0 or more; past the last line, as with 3 for three lines, the answer is
  // "".
  return index < std::ssize(serifs) ? serifs.at(index) : "";
}

// Negative once the event has ended by the server time that was stored.
int64_t EncounterCharacterDTO::EventRemainSec() const { return m_eventMaster->EndAt() - m_serverTime; }

EncounterDTO::EncounterDTO(Shared<EncounterVO> vo, int64_t serverTime, IMasterFinder& finder) {
  UpdateEncounterDTO(std::move(vo), serverTime, finder);
}

void EncounterDTO::UpdateEncounterDTO(Shared<EncounterVO> vo, int64_t serverTime, IMasterFinder& finder) {
  // Has to come first: EncounterEventMasterCode() below reads the event code from the new record.
  m_vo = std::move(vo);
  const auto& character = m_vo->current_event_encount_character;
  if (!character || character->event_master_code.empty()) return;
  // A new object each time, so an earlier TimeUp() does not carry over.
  m_encounterCharacter = MakeShared<EncounterCharacterDTO>(character, EncounterEventMasterCode(), serverTime, finder);
}

Shared<EncounterVO> EncounterDTO::CloneVO() const { return MakeShared<EncounterVO>(DeepCopy(*m_vo)); }

EncounterDTO::Status EncounterDTO::GetCurrentContactStatus() const {
  // IsEmpty has to be asked before IsEnd, which reads the status through m_vo.
  const bool isTraining = m_encounterCharacter && !m_encounterCharacter->IsEmpty() && !m_encounterCharacter->IsEnd();
  return isTraining ? Status::CONTACT : Status::WAIT_CONTACT;
}

int EncounterDTO::GetAssumedPointValue(int totalOrderValue, const MusicMasterDTO& musicMaster) const {
  constexpr float POINT_FACTOR = 1.5f;
  const auto& rules = m_encounterCharacter->EventEncounterCharacterMaster()->EventEncounterMaster();
  const auto& profile = musicMaster.MusicProfileMaster();
  const int actionPoints = profile->TermType() == MusicTermTypes::Event ? rules->EventMusicAp(musicMaster.Difficulty())
                                                                        : musicMaster.RequiredActionPoint();
  // The two bonuses add up and do not compound: 20 and 30 give 50 percent of the base.
  int bonusPercent = 0;
  if (m_encounterCharacter->BonusType() == profile->FeelType()) bonusPercent += rules->TypeMatchBonusPercent();
  if (profile->EventMasterCode() == rules->EventMasterCode()) bonusPercent += rules->EventSongBonusPercent();
  // A table without a divisor would make 0/0, which no integer can hold: such a row promises no points.
  if (rules->DividePoint() <= 0) return 0;
  // With 10 action points, a power of 20000 and a divisor of 1000, the base is 200000 * 1.5 / 1000
  // = 300; a bonus of 50 percent makes it 450.
  const float base =
      static_cast<float>(actionPoints * totalOrderValue) * POINT_FACTOR / static_cast<float>(rules->DividePoint());
  // Rounds to the nearest integer; under the default rounding mode a tie goes to the even one, so
  // 2.5 gives 2.
  return static_cast<int>(std::nearbyint(base + base * static_cast<float>(bonusPercent) / 100));
}

}  // namespace tunora
