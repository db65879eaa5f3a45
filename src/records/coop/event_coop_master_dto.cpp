/*
 * Resolves the codes in co-op event rows into links: a stage finds its levels, a level its
 * characters, and a character its master and voices. Point rewards stand apart and link to their
 * event and to a reward built on the spot.
 */
#include "records/coop/event_coop_master_dto.h"

#include "engine/core/random.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/system/voice_master_dto.h"
#include "server/vo/reward_vo.h"

namespace tunora {

void EventCoopCharacterMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_characterMaster = finder.FindMaster<CharacterMasterDTO>(m_vo->character_master_code);
  m_voiceMasters.clear();
  for (const std::string& code : {m_vo->voice_master_code1, m_vo->voice_master_code2, m_vo->voice_master_code3,
                                  m_vo->voice_master_code4, m_vo->voice_master_code5}) {
    // Codes without a row are skipped, so a position in the list need not match the column: if
    // only codes 1 and 3 are found, code 3 sits at index 1.
    if (const auto voice = finder.FindMaster<VoiceMasterDTO>(code)) m_voiceMasters.push_back(voice);
  }
}

std::string EventCoopCharacterMasterDTO::ChibicharaFilePath(const std::string& eventFileName) const {
  return fmt::format("{}{}/simplechara/{}.png", EventMasterDTO::AssetPath, eventFileName, ChibicharaFileName());
}

void EventCoopLevelMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_eventCoopCharacterMasters = finder.FindMasters<EventCoopCharacterMasterDTO>("event_coop_level_master_code", Code());
}

std::vector<Shared<EventCoopCharacterMasterDTO>> EventCoopLevelMasterDTO::GetEventCoopCharacterMasters(
    size_t number) const {
  // Shuffles a copy, which leaves the level's own order alone.
  auto characters = m_eventCoopCharacterMasters;
  Random::Shuffle(characters);
  // Without the min, asking for 8 of 5 characters would pad the list with null pointers.
  characters.resize(std::min(number, characters.size()));
  return characters;
}

void EventCoopMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_eventMaster = finder.FindMaster<EventMasterDTO>(EventMasterCode());
  m_eventCoopLevelMasters = finder.FindMasters<EventCoopLevelMasterDTO>("event_coop_master_code", Code());
}

void EventCoopPointRewardMasterDTO::ResolveCodes(IMasterFinder& finder) {
  // A row marked no_gain passes -1 as the quantity, whatever gain_quantity holds.
  m_reward = MakeShared<RewardDTO>(
      RewardVO{m_vo->gain_category, m_vo->gain_master_code, m_vo->no_gain ? -1 : m_vo->gain_quantity}, finder);
  m_eventMaster = finder.FindMaster<EventMasterDTO>(EventMasterCode());
}

}  // namespace tunora
