#pragma once

#include "records/music/music_types.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace engine

namespace tunora {

class AutoSettingManager;
class CharacterGroupMemberMasterDTO;
class DetailDialog;
class IconImageTable;
class MusicMasterDTO;
class MusicSelectProxy;
class SeriesDTO;
class SeriesMusicDTO;
class SeriesMusicListDTO;

/// The page of the interval between two songs of a series.
class MusicIntervalManager : public UIBasePage {
  COMPONENT(MusicIntervalManager, UIBasePage);

 public:
  /// The play index of the special match.
  static constexpr int SP_PLAY_INDEX = 3;
  /// The score bar is so many units wide, and starts so far in.
  static constexpr int SCORE_BAR_WIDTH = 500;
  static constexpr int SCORE_BAR_OFFSET = 15;

  /// The song after the first `playIndex`: the special match after all three.
  static Shared<SeriesMusicDTO> NextSong(const SeriesDTO& series);
  /// Where a rank's mark sits on the score bar. The product is taken in 64 bits, as thresholds run into millions.
  static float MarkPosition(int threshold, int thresholdS);
  /// The hint under the score from the two texts: how far to the C rank, or that it is reached.
  static std::string DescriptionOf(const std::vector<std::string>& texts, int nowScore, int thresholdC);
  /// A toggle's difficulty by its name; Invalid for any other name.
  static MusicDifficulties DifficultyOfToggle(const std::string& name);

  Task Init(Shared<SeriesDTO> seriesDto);
  /// Ends once the next song's intro plays, at once when there is none.
  Task PlayIntro();
  void CheckNoticeUseAutoTicket(Action<> closedCallback);

  void OnChallenge();
  void OnRest();
  void OnMusicDetail();
  void OnRhythmSetting();

 private:
  Task LoadPicture(std::string name, Ref<Image> image);
  void ShowDifficulty();
  void OnValueChangedDifficulty(bool isOn);
  void OnEnableAutoCallback();
  Task Challenge();

  std::vector<std::string> m_GameType;
  std::string m_OrderValueFormat;
  std::vector<Ref<Transform>> m_ScoreRanks;
  std::vector<std::string> m_DescriptionTexts;
  std::vector<Shared<Sprite>> m_AutoChallengeSprites;
  Ref<Image> m_Bg;
  Ref<Text> m_Title;
  Ref<Text> m_OrderName;
  Ref<Text> m_OrderValue;
  Ref<Text> m_DifficultyLevel;
  Ref<Text> m_CurrentScore;
  Ref<Text> m_CurrentCombo;
  Ref<Text> m_Description;
  Ref<IconImageTable> m_MusicFeelFrameImage;
  Ref<IconImageTable> m_OrderFeelImage;
  Ref<IconImageTable> m_DifficultyImage;
  Ref<GameObject> m_OrderGroup;
  Ref<Image> m_PlayerImage;
  Ref<Image> m_EnemyImage;
  Ref<Image> m_JacketImage;
  Ref<Image> m_ScoreBarImage;
  Ref<Image> m_ChallengeImage;
  Ref<ToggleGroup> m_SettingDifficultyGroup;
  std::vector<Ref<Toggle>> m_SettingDifficultyElements;
  Ref<AutoSettingManager> m_AutoSetting;
  Ref<GameObject> m_AutoChallengeBalloon;
  Ref<DetailDialog> m_DetailDialog;

  MusicSelectProxy* m_SelectProxy = nullptr;
  Shared<MusicMasterDTO> m_NextMusic;
  Shared<CharacterGroupMemberMasterDTO> m_CGMM;
  Shared<SeriesMusicListDTO> m_seriesMusicList;
  MusicDifficulties m_initialDifficulty = MusicDifficulties::Invalid;
  int m_PlayIndex = 0;
  int m_SelectedBoostQuantity = 0;
};

}  // namespace tunora
