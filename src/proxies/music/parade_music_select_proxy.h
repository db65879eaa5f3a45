#pragma once

#include "proxies/music/music_select_proxy.h"

namespace tunora {

struct AppealAnimationVO;
struct MusicProfileVO;
class AppealAnimationDTO;
class ParadeMissonRewardDTO;
class ParadeMusicDTO;

/// The song list of the parade, with a selection of its own.
class ParadeMusicSelectProxy : public MusicSelectProxy {
 public:
  void OnExit() override;

  /// With `isRecommendSelect`, the song of the newest appeal movie is selected until that has been watched.
  Answer<> RequestParadeMusics(bool isRecommendSelect);

  /// Every song that is open now, unlocked or not.
  const Array<Shared<ParadeMusicDTO>>& ParadeMusics() const { return m_paradeMusics; }
  std::vector<Shared<MusicProfileMasterDTO>> GetParadeMusicProfileMasters() const;
  const std::vector<Shared<AppealAnimationDTO>>& AppealAnimations() const { return m_appealAnimations; }
  const std::vector<Shared<ParadeMissonRewardDTO>>& AllMission() const { return m_allMission; }
  bool HasAnyParadeMusics(MusicDifficulties difficulty) const;
  /// 0 when it is not there.
  int FindParadeMusicIndex(const Shared<ParadeMusicDTO>& target) const;

  void SetDifficulty(MusicDifficulties difficulty) { m_selectedDifficulty = difficulty; }
  void PushSelectedParadeMusic(const std::string& code) { m_selectedMusicProfileMasterCode = code; }
  Shared<ParadeMusicDTO> PullSelectedParadeMusic() const;

  /// Marks the selected song if this device has not seen it cleared before, then saves.
  void CreateClearedParadeMusics();
  void SaveClearedParadeMusics();

 private:
  void CreateParadeMusics(const std::vector<Shared<MusicProfileVO>>& profiles);
  void CreateAppealAnimations(const std::vector<Shared<AppealAnimationVO>>& animations);
  void SelectRecommendedMusic();

  Array<Shared<ParadeMusicDTO>> m_paradeMusics;
  std::vector<Shared<AppealAnimationDTO>> m_appealAnimations;
  std::vector<Shared<ParadeMissonRewardDTO>> m_allMission;
};

}  // namespace tunora
