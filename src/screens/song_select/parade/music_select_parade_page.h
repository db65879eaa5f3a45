#pragma once

#include <map>
#include "screens/song_select/list/music_select_page.h"
#include "screens/song_select/parade/parade_events.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

namespace tunora {

class MusicSelectParadeJacketView;
namespace Parade {
class Paginate;
}
class ParadeMissonRewardDTO;
class ParadeMusicDTO;
class ParadeMusicList;
class ParadeMusicSelectProxy;
class ParadeRewardDialog;

/// The song page of the parade: its songs side by side with their dots, the chosen difficulty, the frame with the
/// song's ranks, and the dialog of the parade's missions. A song's first clear is celebrated on its return.
class MusicSelectParadePage : public MusicSelectPage {
  COMPONENT(MusicSelectParadePage, MusicSelectPage);

 public:
  static constexpr bool IsBoundary = true;
  /// How bright the decide button and the difficulties are while there is nothing to play.
  static constexpr float DisableColorRate = 0.7f;  // a factor of the colour
  static constexpr float ClearMarkDelay = 0.5f;    // seconds
  static constexpr float ClearMarkSeconds = 1;

  using ParadeMusics = std::vector<Shared<ParadeMusicDTO>>;

  const Shared<ParadeMusicDTO>& SelectedParadeMusic() const { return m_ParadeSelectedMusic; }
  void SetSelectedParadeMusic(Shared<ParadeMusicDTO> music) { m_ParadeSelectedMusic = std::move(music); }
  ParadeMusicSelectProxy& ParadeProxy();

  void EnableDecideButton(bool isEnabled);
  void EnableToggleButton(bool isEnabled);
  void EnableSortButton(bool isEnabled);
  void ShowParadeReward();

 protected:
  void OnStart() override;
  MusicSelectProxy& Proxy() override;
  Shared<MusicDTO> SelectedMusic() override;
  void OnLeftInEnd() override {}
  void SetupFirstMusic() override;
  void SetupMusics() override;
  void SetupEncounterTimer() override {}
  void UpdateView() override { UpdateView(nullptr, true); }
  void UpdateButtonTexts() override;
  void UpdateToggle() override;
  void PressToggle(const Toggle& toggle, MusicDifficulties difficulty) override;
  void MoveOrder() override;
  void EventCategory(MusicTermTypes type) override;

 private:
  using MusicSelectPage::ChangeMusic;
  using MusicSelectPage::UpdateList;

  void SetupJacket();
  void AddParadeHandlers();
  /// Without songs, those of the proxy.
  void UpdateView(const ParadeMusics* musics, bool isCreateList);
  void UpdateList(const ParadeMusics& musics, int index, bool isCreateList);
  void ChangeMusic(Shared<ParadeMusicDTO> music);
  void ChangePlayIntro(const ParadeMusicDTO& music);
  void JacketChangeMusic();
  void CheckFirstClearedAction();
  Task FirstClearedAction();
  /// The page's entrance: its slide in, then the dialog of the missions that the last play completed until the player
  /// closes it, if the play completed any.
  Task SlideInWithPlayedMissions();
  Task ShowPlayedMissions();
  void ShowFrame();
  void HideFrame();
  void OnUpdatePage(ParadeMusicListEvent::UpdatePageParam param);
  void OnChangePage(int index);
  void OpenRewardDialog(const std::vector<Shared<ParadeMissonRewardDTO>>* musicMissions,
                        const std::vector<Shared<ParadeMissonRewardDTO>>* allMissions);
  Ref<MusicSelectParadeJacketView> ParadeJacket() const;
  Ref<Image> CheckmarkOf(MusicDifficulties difficulty);
  /// The difficulty's mark in its own colour, times the factor.
  void DimToggle(MusicDifficulties difficulty, float factor);

  Ref<ParadeMusicList> m_List;
  Ref<Slide> m_ParadeSlide;
  Ref<MusicSelectParadeJacketView> m_JacketPrefab;
  Ref<GameObject> m_JacketParent;
  Ref<Button> m_DecideButton;
  Ref<Image> m_DecideImage;
  Ref<Image> m_DecideNoteImage;
  Ref<GameObject> m_DecideNoteAnimator;
  Ref<Parade::Paginate> m_Paginate;
  Ref<ParadeRewardDialog> m_ParadeRewardDialog;
  Ref<Button> m_SortButton;
  Ref<GameObject> m_SortButtonMask;
  Shared<ParadeMusicDTO> m_ParadeSelectedMusic;
  /// The page's entrance, which a song's first clear waits for.
  TaskHandle m_entrance;
  ParadeMusicSelectProxy* m_paradeProxy = nullptr;
  std::map<MusicDifficulties, Color> m_checkmarkColors;
};

}  // namespace tunora
