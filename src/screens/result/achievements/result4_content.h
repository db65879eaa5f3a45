#pragma once

#include "screens/result/common/result_page.h"

namespace tunora {

class AchievementDialog;
class NumberFont;
class RankEffect;

/// One goal of a song.
class Result4Element : public BaseView {
  COMPONENT(Result4Element, BaseView);

 public:
  enum class State { Open, ReachedBefore, ReachedNow };

  void Setup(ResultDTO::ResultKind kind, ResultDTO::Rank rank, int threshold, State state);
  bool IsAnimationEnd() const { return m_isAnimationEnd; }
  Task Animate(float delay);
  void Skip() { m_skip = true; }
  void OnClick();

 private:
  Ref<GameObject> m_OnImage, m_RankImage, m_LightImage;
  Ref<Text> m_ValueText;
  std::string m_Denomination;
  Ref<RankEffect> m_RankEffect;

  ResultDTO::Rank m_rank = ResultDTO::Rank::RankZ;
  ResultDTO::ResultKind m_resultkind = ResultDTO::ResultKind::KindScore;
  bool m_isAnimationEnd = true;
  bool m_skip = false;
};

/// The row of one kind of goal: the play's value, and the steps C to S.
class Result4Content : public Component {
  COMPONENT(Result4Content, Component);

 public:
  void Setup(const ResultDTO::GameRewardDTO& reward, ResultDTO::ResultKind kind, int value, ResultDTO::Rank achieved);

 private:
  Ref<NumberFont> m_Score;
  Ref<GameObject> m_scoreNone;
  std::vector<Ref<Result4Element>> m_Elements;
};

/// The three rows, and the dialog that explains a goal.
class Result4ContentManager : public BaseView {
  COMPONENT(Result4ContentManager, BaseView);

 public:
  void ResultAchievementInit(Shared<ResultDTO::GameRewardDTO> reward, Ref<UIIconBuilder> iconBuilder);
  void StartAnimations();
  bool IsAnimationEnd() const;
  void Skip();
  void OpenDetail(ResultDTO::Rank rank, ResultDTO::ResultKind kind);

 private:
  /// Row by row.
  std::vector<Ref<Result4Element>> Elements() const { return GetComponentsInChildren<Result4Element>(); }

  Ref<Result4Content> m_Score, m_Combo, m_Clear;
  Ref<AchievementDialog> m_AchievementDialog;
  Shared<ResultDTO::GameRewardDTO> m_Reward;
  Ref<UIIconBuilder> m_iconBuilder;
};

}  // namespace tunora
