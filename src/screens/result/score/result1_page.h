#pragma once

#include "engine/graphics/raw_image.h"
#include "screens/result/common/count_number.h"
#include "screens/result/common/result_page.h"

namespace tunora {

class EventDetailMasterDTO;
class EventPointRewardDialog;
class IconImageTable;
class ResultEventPoint;
class Stars;
class VoiceSubtitlePanel;

/// The leader's picture, which comes and goes by its own animator.
class ResultCharacterGroup : public BaseView {
  COMPONENT(ResultCharacterGroup, BaseView);

 public:
  Ref<Animator> GetAnimator() const { return GetComponent<Animator>(); }
  void PlayClose();
};

/// The first result page: score, combo and their ranks, a word from the leader, and then any event points.
class Result1Page : public ResultPage {
  COMPONENT(Result1Page, ResultPage);

 protected:
  void Fill() override;
  Task MainSequence() override;

 private:
  // Raised by the opening.
  void OnScoreAnimationStart();
  void OnComboAnimationStart();
  void OnScoreRankSE() { PlayRankSe(m_ResultData->ScoreRank()); }
  void OnComboRankSE() { PlayRankSe(m_ResultData->ComboRank()); }
  void OnSlideInSE() { PlaySe(SE::MUSICAL_RESULT_LETTER_APPEAR); }

  const ResultDTO::ResultCardDTO& Leader() const { return *m_ResultData->ResultDeck().front().front(); }
  int GradeCount(size_t grade) const;
  void ShowSong();
  void ShowRank(Image& image, ResultDTO::Rank rank) const;
  void ShowWhatCounts();
  void SetRankEffect(const Ref<GameObject>& parent, ResultDTO::Rank rank);
  void PlayRankSe(ResultDTO::Rank rank);
  void SetOpeningSpeed(float speed);
  Task CountGrades();
  void AnimationSkip();
  Task PlayResultVoice();
  Task EventPointSequence();

  Ref<GameObject> m_SongInfo, m_NormalGroup, m_SeriesSongInfoPrefab;
  Ref<RawImage> m_Jacket, m_character;
  Ref<IconImageTable> m_singerTypeIcon, m_difficultyIcon;
  Ref<Text> m_SongName, m_SongLevelNum;
  Ref<Stars> m_Stars;
  Ref<CountNumber> m_Score, m_HighScore, m_Combo;
  /// From the best grade down.
  std::vector<Ref<CountNumber>> m_ComboList;
  Ref<GameObject> m_NewRecord, m_ComboNewRecord, m_comboGroup;
  /// What says that a play counts for less: the heading, and a note beside the score and one beside the combo.
  Ref<Text> m_Heading, m_ScoreNote, m_ComboNote;
  /// By rank.
  std::vector<Shared<Sprite>> m_RankSprite;
  Ref<Image> m_ScoreRank, m_ComboRank;
  Ref<GameObject> m_scoreRankEffect, m_comboRankEffect, m_rankEffectPrefab;
  Ref<ResultEventPoint> m_resultEventPoint;
  Ref<ResultCharacterGroup> m_resultCharacterGroup;
  Ref<EventPointRewardDialog> m_eventPointRewardDialog;
  Ref<VoiceSubtitlePanel> m_SubTitlePanel;

  Ref<CountUpSE> m_countUpSE;
  Shared<EventDetailMasterDTO> m_eventDetail;
  TaskHandle m_comboListCo, m_voiceCoroutine;
  bool m_isAnimationSkiped = false;
};

}  // namespace tunora
