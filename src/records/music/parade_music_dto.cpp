/*
 * Joins a parade song's master with the player's records by difficulty and with its missions.
 * Setup fills the object, and the queries then work on the map of records, where an empty map
 * means a locked song.
 */
#include "records/music/parade_music_dto.h"

#include "records/mission/mission_master_dto.h"
#include "records/music/music_dto.h"
#include "server/vo/music_vo.h"

namespace tunora {

ParadeMissonRewardDTO::ParadeMissonRewardDTO(const std::string& code, bool description, bool stamp,
                                             IMasterFinder& finder)
    : m_missionMaster(finder.FindMaster<MissionMasterDTO>(code)), m_description(description), m_stamp(stamp) {}

std::vector<Shared<ParadeMissonRewardDTO>> ParadeMissonRewardDTO::ListOf(
    const std::vector<Shared<ParadeMissonVO>>& missions, IMasterFinder& finder) {
  std::vector<Shared<ParadeMissonRewardDTO>> list;
  for (const auto& mission : missions) {
    list.push_back(MakeShared<ParadeMissonRewardDTO>(mission->mission_master_code, false, mission->completed, finder));
  }
  return list;
}

void ParadeMusicDTO::Setup(Shared<MusicProfileMasterDTO> profileMaster, const Shared<MusicProfileVO>& profile,
                           const std::vector<Shared<MusicDTO>>& musics, IMasterFinder& finder) {
  m_musicProfileMaster = std::move(profileMaster);
  // Lets Setup be called again without keeping records of the former song.
  m_musics.clear();
  // emplace keeps the first record if two share a difficulty.
  for (const auto& music : musics) m_musics.emplace(music->Difficulty(), music);
  if (!profile) return;
  m_mission = ParadeMissonRewardDTO::ListOf(profile->missions, finder);
  // ListOf returns a plain vector, which cannot tell a missing list from an empty one, so the flag
  // is copied over after the assignment.
  m_mission.SetPresent(profile->missions.IsPresent());
}

Shared<MusicDTO> ParadeMusicDTO::GetMusic(tunora::MusicDifficulties difficulty) const {
  const auto found = m_musics.find(difficulty);
  return found == m_musics.end() ? nullptr : found->second;
}

bool ParadeMusicDTO::IsProfileCleared() const {
  return std::ranges::any_of(m_musics, [](const auto& entry) { return entry.second->IsCleared(); });
}

// Also true for a song without any records, whereas IsProfileCleared is false for it.
bool ParadeMusicDTO::IsProfileNew() const {
  return std::ranges::all_of(m_musics, [](const auto& entry) { return entry.second->IsNew(); });
}

bool ClearedParadeMusicsDTO::IsRegistard(const std::string& musicProfileMasterCode) const {
  return std::ranges::count(m_codes, musicProfileMasterCode) > 0;
}

}  // namespace tunora
