/*
 * Keeps the drawn songs of a series apart from its special match and adds up values over the drawn
 * ones. The special match is found in two steps: SetSPMusicInfo loads the candidates of one music
 * profile, then SetSPMusic picks one of them by difficulty. Sums leave the special match out, so a
 * caller that wants it included adds it.
 */
#include "records/series/series_music_list_dto.h"

#include "records/character/character_group_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/music/music_profile_master_dto.h"

namespace tunora {

// Follows the song's profile to its character group without null checks, so the song needs a
// master with both.
Shared<CharacterGroupMemberMasterDTO> SeriesMusicDTO::EnemyCharacterGroupMemberMaster() const {
  return MusicProfileMaster()->CharacterGroupMaster()->EnemyCharacterGroupMemberMaster();
}

std::string SeriesMusicDTO::JacketSSizeIconTextureName() const {
  return MusicProfileMaster()->SmallJacketTextureName();
}

std::string SeriesMusicDTO::JacketMSizeIconTextureName() const {
  return MusicProfileMaster()->MiddleJacketTextureName();
}

std::string SeriesMusicDTO::EnemyChibiTextureName() const {
  return EnemyCharacterGroupMemberMaster()->CostumeMaster()->SimpleCharaTextureNameE();
}

void SeriesMusicListDTO::SetRandomMusic(const std::vector<std::string>& musicMasterCodes, IMasterFinder& finder) {
  m_musics.clear();
  // Orders run from 1 to 3, as SP_ORDER is kept for the special match. Five codes give three
  // songs, two codes give two.
  for (int order = 1; order < SP_ORDER && order <= std::ssize(musicMasterCodes); ++order) {
    m_musics.push_back(
        MakeShared<SeriesMusicDTO>(order, finder.FindMaster<MusicMasterDTO>(musicMasterCodes[order - 1])));
  }
}

// Gives 0 for an empty list. Every drawn song must have a master, as it is dereferenced here.
int SeriesMusicListDTO::Sum(const std::function<int(const MusicMasterDTO&)>& valueOf) const {
  int sum = 0;
  for (const auto& music : m_musics) sum += valueOf(*music->MusicMaster());
  return sum;
}

// A sum, not divided by the number of songs: levels 10, 12 and 14 give 36.
int SeriesMusicListDTO::DiffAverrage() const { return Sum(&MusicMasterDTO::DifficultyLevel); }

int SeriesMusicListDTO::TotalNotes() const { return Sum(&MusicMasterDTO::MaxCombo); }

int SeriesMusicListDTO::Threshold(MusicMissionTypes missionType, MusicRanks rank) const {
  return Sum([=](const MusicMasterDTO& music) { return music.Threshold(missionType, rank); });
}

// Replaces the candidates only; the song already chosen stays until SetSPMusic runs.
void SeriesMusicListDTO::SetSPMusicInfo(const std::string& musicProfileMasterCode, IMasterFinder& finder) {
  m_spMusicMasters = finder.FindMasters<MusicMasterDTO>("music_profile_master_code", musicProfileMasterCode);
}

void SeriesMusicListDTO::SetSPMusic(int minLevel, int maxLevel, MusicDifficulties selectedDifficulty) {
  if (selectedDifficulty == MusicDifficulties::Invalid) {
    // A level of 0 counts as not chosen, and the earlier special match is kept.
    if (minLevel == 0 || maxLevel == 0) return;
    // Adding 1 rounds the middle up: levels 10 and 13 give 12.
    selectedDifficulty = MusicMasterDTO::GetMusicDifficulty((minLevel + maxLevel + 1) / 2);
  }
  m_specialMatchMusic = MakeShared<SeriesMusicDTO>(SP_ORDER, GetSPMusicInfo(selectedDifficulty));
}

// Null if no candidate has this difficulty.
Shared<MusicMasterDTO> SeriesMusicListDTO::GetSPMusicInfo(MusicDifficulties difficulty) const {
  for (const auto& master : m_spMusicMasters) {
    if (master->Difficulty() == difficulty) return master;
  }
  return nullptr;
}

// Any candidate would do, since all were looked up by the same profile code.
Shared<MusicProfileMasterDTO> SeriesMusicListDTO::SPMusicProfile() const {
  return m_spMusicMasters.empty() ? nullptr : m_spMusicMasters.front()->MusicProfileMaster();
}

}  // namespace tunora
