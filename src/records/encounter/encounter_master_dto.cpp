/*
 * Replaces the codes in the encounter master rows with the rows they name, and derives asset paths
 * and grade thresholds from the rest. The getters that return masters give what ResolveCodes
 * stored, so it has to run before they are used.
 */
#include "records/encounter/encounter_master_dto.h"

#include "engine/format/strings.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_group_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "records/system/voice_master_dto.h"

namespace tunora {

void EventEncounterMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_normalBgMaster = finder.FindMaster<BgImageMasterDTO>(m_vo->normal_bg_image_master_code);
  m_rareBgMaster = finder.FindMaster<BgImageMasterDTO>(m_vo->special_bg_image_master_code);
}

int EventEncounterMasterDTO::EventMusicAp(MusicDifficulties difficulty) const {
  switch (difficulty) {
    case MusicDifficulties::Easy: return m_vo->event_music_ap_easy;
    case MusicDifficulties::Normal: return m_vo->event_music_ap_normal;
    case MusicDifficulties::Hard: return m_vo->event_music_ap_hard;
    case MusicDifficulties::Expert: return m_vo->event_music_ap_expert;
    // Any other difficulty counts as no action points, which brings the estimate in
    // GetAssumedPointValue to 0.
    default: return 0;
  }
}

// The lists are appended to and not cleared, so this counts on running once for an object.
void EventEncounterCharacterMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_eventEncounterMaster = finder.FindMaster<EventEncounterMasterDTO>(m_vo->event_encounter_master_code);
  m_characterMaster = finder.FindMaster<CharacterMasterDTO>(m_vo->character_master_code);
  m_characterGroupMaster = finder.FindMaster<CharacterGroupMasterDTO>(m_vo->character_group_master_code);
  m_cardMaster = finder.FindMaster<CardMasterDTO>(m_vo->card_master_code);
  for (const std::string& code : {m_vo->costume_master_code1, m_vo->costume_master_code2}) {
    // A code without a costume is skipped, so a position in the list does not tell which of the
    // two codes it came from. Look costumes up by their code, as Live2dCostumeMaster does.
    if (auto costume = finder.FindMaster<CostumeMasterDTO>(code)) m_live2dCostumeMasters.push_back(costume);
  }
  // The small-figure costume comes by way of the group's enemy member, and each link in that chain
  // may be absent.
  const auto rival = m_characterGroupMaster ? m_characterGroupMaster->EnemyCharacterGroupMemberMaster() : nullptr;
  if (rival && rival->CostumeMaster()) m_chibiCostumeMasters.push_back(rival->CostumeMaster());
  for (const std::string& code : {m_vo->voice_master_code1, m_vo->voice_master_code2, m_vo->voice_master_code3}) {
    // Unlike the costumes, a voice that is not found keeps its place as an empty entry, so index 0
    // still belongs to voice_master_code1.
    m_voiceMasters.push_back(finder.FindMaster<VoiceMasterDTO>(code));
  }
}

std::string EventEncounterCharacterMasterDTO::ResultPath() const {
  // Needs the character row to have been found.
  return "contents/character/encount_result/" + m_characterMaster->FileName();
}

std::string EventEncounterCharacterMasterDTO::EncountResultTextureName(const std::string& costumeCode) const {
  // The prefix is cut from the code: "costume_a01" gives a file named "encount_result_a01.png" in
  // the character's result folder.
  return ResultPath() + "/encount_result_" + ReplaceAll(costumeCode, "costume_", "") + ".png";
}

Shared<EventEncounterLevelMasterDTO> EventEncounterLevelMasterDTO::OfLevel(int level, IMasterFinder& finder) {
  // The finder matches on text, hence the conversion. If several rows share a level the first one
  // counts, and null means that the level has none.
  const auto rows = finder.FindMasters<EventEncounterLevelMasterDTO>("level", std::to_string(level));
  return rows.empty() ? nullptr : rows.front();
}

std::array<int, 4> EventEncounterLevelMasterDTO::NormalPointRanks() const {
  // The order from C up to S is relied on by HistoryResultStatus, which turns a position into a
  // grade.
  return {m_vo->normal_point_rank_c, m_vo->normal_point_rank_b, m_vo->normal_point_rank_a, m_vo->normal_point_rank_s};
}

std::array<int, 4> EventEncounterLevelMasterDTO::SpecialPointRanks() const {
  return {m_vo->special_point_rank_c, m_vo->special_point_rank_b, m_vo->special_point_rank_a,
          m_vo->special_point_rank_s};
}

}  // namespace tunora
