#pragma once

#include "records/music/music_master_dto.h"

namespace tunora {

class CharacterGroupMemberMasterDTO;

/// A song of a series.
class SeriesMusicDTO {
 public:
  SeriesMusicDTO(int orderIndex, Shared<MusicMasterDTO> musicMaster)
      : m_orderIndex(orderIndex), m_musicMaster(std::move(musicMaster)) {}

  /// From 1.
  int OrderIndex() const { return m_orderIndex; }
  const Shared<MusicMasterDTO>& MusicMaster() const { return m_musicMaster; }
  const Shared<MusicProfileMasterDTO>& MusicProfileMaster() const { return m_musicMaster->MusicProfileMaster(); }
  Shared<CharacterGroupMemberMasterDTO> EnemyCharacterGroupMemberMaster() const;
  std::string JacketSSizeIconTextureName() const;
  std::string JacketMSizeIconTextureName() const;
  std::string EnemyChibiTextureName() const;

 private:
  int m_orderIndex;
  Shared<MusicMasterDTO> m_musicMaster;
};

/// The three songs drawn for a series, and the special match that may follow them.
class SeriesMusicListDTO {
 public:
  static constexpr int SP_ORDER = 4;

  /// Takes the first three.
  void SetRandomMusic(const std::vector<std::string>& musicMasterCodes, IMasterFinder& finder);
  const std::vector<Shared<SeriesMusicDTO>>& MusicList() const { return m_musics; }

  // Sums over the drawn songs.
  int DiffAverrage() const;
  int TotalNotes() const;
  int Threshold(MusicMissionTypes missionType, MusicRanks rank) const;

  void SetSPMusicInfo(const std::string& musicProfileMasterCode, IMasterFinder& finder);
  /// Without a selected difficulty, the middle of the two levels decides; without those, nothing changes.
  void SetSPMusic(int minLevel, int maxLevel, MusicDifficulties selectedDifficulty);
  Shared<MusicMasterDTO> GetSPMusicInfo(MusicDifficulties difficulty) const;
  const Shared<SeriesMusicDTO>& SPMusic() const { return m_specialMatchMusic; }
  Shared<MusicProfileMasterDTO> SPMusicProfile() const;

 private:
  int Sum(const std::function<int(const MusicMasterDTO&)>& valueOf) const;

  std::vector<Shared<SeriesMusicDTO>> m_musics;
  Shared<SeriesMusicDTO> m_specialMatchMusic;
  std::vector<Shared<MusicMasterDTO>> m_spMusicMasters;
};

}  // namespace tunora
