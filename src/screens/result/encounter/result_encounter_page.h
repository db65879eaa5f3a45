#pragma once

#include "engine/graphics/raw_image.h"
#include "screens/result/common/count_number.h"
#include "screens/result/common/result_page.h"

namespace tunora {

class EncounterCharacterDTO;
class EncounterResultDTO;
class EventPointRewardDialog;

/// What a play added to the practice with a character of an encounter event, and the event points when that is over.
class ResultEncounterPage : public ResultPage {
  COMPONENT(ResultEncounterPage, ResultPage);

 protected:
  void Fill() override;
  Task MainSequence() override;

 private:
  /// The character after the play, and before it.
  const EncounterCharacterDTO& Current() const;
  const EncounterCharacterDTO& Previous() const;
  int Goal() const { return m_PointRanks.back(); }
  int PointsAfter() const;
  bool IsGoalAchievement() const;

  void ShowScoreBonuses();
  void ShowPercent(Text& text, GameObject& upArrow, int percent) const;
  void ShowPointBonuses();
  void UpdateGaugeRank();
  void ShowScore(double added);

  Task CoScore();
  Task CoTrainingCount();
  Task EventPointSequence();
  Task OfferRewards();

  /// For no rank, then C to S.
  std::vector<std::string> m_ScoreRankBonusStrings;
  std::string m_ScoreBonusColor, m_ContactLevelBonusLabelWord;
  int m_PracticeScoreMaxFontSize = 0;
  Ref<RawImage> m_CharacterImage;
  Ref<Text> m_LevelText, m_NameText, m_ScoreText, m_TotalScoreText;
  Ref<Transform> m_GaugeImage, m_GaugeMask;
  /// The marks of C to S.
  std::vector<Ref<Transform>> m_GaugeRank;
  Ref<GameObject> m_GaugeEffect;
  std::vector<Ref<Animator>> m_BallOnImage;
  Ref<Text> m_FeelTypeBonusValue, m_EventMusicBonusValue;
  Ref<GameObject> m_FeelTypeBonusUpArrow, m_EventMusicBonusUpArrow;
  std::vector<Ref<GameObject>> m_BonusLines;
  Ref<Text> m_ScoreRankBonusLabelText, m_ScoreRankBonusText, m_SpBonusText, m_SpecialContactBonusText;
  Ref<Text> m_ContactLevelBonusLabelText, m_ContactLevelBonusText;
  Ref<CountNumber> m_GainEventPt, m_EventTotal;
  Ref<CountUpSE> m_countUpSE;
  Ref<EventPointRewardDialog> m_EventPointRewardDialog;

  Shared<EncounterResultDTO> m_encounter;
  /// The points needed for C to S.
  std::array<int, 4> m_PointRanks{};
  std::string m_ScoreBonusStr;
};

}  // namespace tunora
