#pragma once

#include <map>
#include "records/music/music_types.h"
#include "server/master/master_finder.h"
#include "server/vo/music_vo.h"

namespace tunora {

class MissionMasterDTO;
class MusicDTO;
class MusicProfileMasterDTO;

/// A mission of the parade, and how it is to be drawn.
class ParadeMissonRewardDTO {
 public:
  ParadeMissonRewardDTO(const std::string& code, bool description, bool stamp, IMasterFinder& finder);
  /// The missions of a song list, stamped where they are completed.
  static std::vector<Shared<ParadeMissonRewardDTO>> ListOf(const std::vector<Shared<ParadeMissonVO>>& missions,
                                                           IMasterFinder& finder);

  const Shared<MissionMasterDTO>& MissionMaster() const { return m_missionMaster; }
  void SetMissionMaster(Shared<MissionMasterDTO> value) { m_missionMaster = std::move(value); }
  /// Whether the description is shown.
  bool Description() const { return m_description; }
  void SetDescription(bool value) { m_description = value; }
  bool Stamp() const { return m_stamp; }
  void SetStamp(bool value) { m_stamp = value; }

 private:
  Shared<MissionMasterDTO> m_missionMaster;
  bool m_description;
  bool m_stamp;
};

/// A parade song with the player's records of it.
class ParadeMusicDTO {
 public:
  /// `profile` may be none.
  void Setup(Shared<MusicProfileMasterDTO> profileMaster, const Shared<MusicProfileVO>& profile,
             const std::vector<Shared<MusicDTO>>& musics, IMasterFinder& finder);

  const Shared<MusicProfileMasterDTO>& MusicProfileMaster() const { return m_musicProfileMaster; }
  const std::map<tunora::MusicDifficulties, Shared<MusicDTO>>& MusicDifficulties() const { return m_musics; }
  Shared<MusicDTO> GetMusic(tunora::MusicDifficulties difficulty) const;
  bool IsUnlock() const { return !m_musics.empty(); }
  /// At some difficulty.
  bool IsProfileCleared() const;
  /// At every difficulty.
  bool IsProfileNew() const;
  /// Whether this device sees the song cleared for the first time.
  bool IsFirstCleared() const { return m_isFirstCleared; }
  void SetIsFirstCleared(bool value) { m_isFirstCleared = value; }
  const Array<Shared<ParadeMissonRewardDTO>>& Mission() const { return m_mission; }

 private:
  Shared<MusicProfileMasterDTO> m_musicProfileMaster;
  std::map<tunora::MusicDifficulties, Shared<MusicDTO>> m_musics;
  bool m_isFirstCleared = false;
  Array<Shared<ParadeMissonRewardDTO>> m_mission;
};

/// The parade songs that this device has already seen cleared.
class ClearedParadeMusicsDTO {
 public:
  explicit ClearedParadeMusicsDTO(const ClearedParadeMusicsVO& vo) : m_codes(vo.cleared_music_profile_codes) {}

  const std::vector<std::string>& ClearedMusicProfileMasterCodes() const { return m_codes; }
  bool IsRegistard(const std::string& musicProfileMasterCode) const;

 private:
  std::vector<std::string> m_codes;
};

}  // namespace tunora
