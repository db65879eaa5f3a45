/*
 * Fills the rows of goals for score, combo and clear, and lights up those that this play reached
 * for the first time. ResultAchievementInit must run first: it keeps the reward data and gives
 * each element its state. StartAnimations then starts the newly reached elements one after
 * another, Skip hurries them, and IsAnimationEnd tells when all are done. A click on an element
 * goes up to the manager, which opens the detail dialog.
 */
#include "screens/result/achievements/result4_content.h"

#include "engine/core/time.h"
#include "presentation/audio/se_manager.h"
#include "scenes/indicators/number_font.h"
#include "screens/result/achievements/achievement_dialogs.h"
#include "screens/result/common/rank_effect.h"

namespace tunora {
namespace {

using Rank = ResultDTO::Rank;
using ResultKind = ResultDTO::ResultKind;

/// In seconds.
constexpr float ANIMATION_WAIT_TIME = 0.4f;
constexpr int DIGIT_GROUP = 3;
constexpr int DIGIT_SPACE = -3;
/// In pixels, as is the space between digits.
constexpr float COMMA_SPACE = -6;

}  // namespace

DESCRIBE(Result4Element) {
  REQUIRED_FIELDS(m_OnImage, m_RankImage, m_LightImage, m_ValueText, m_RankEffect);
  FIELDS(m_Denomination);
  ACTIONS(OnClick);
}

void Result4Element::Setup(ResultKind kind, Rank rank, int threshold, State state) {
  m_resultkind = kind;
  m_rank = rank;
  m_ValueText->SetText(GroupedNumber(threshold) + m_Denomination);
  m_OnImage->SetActive(state == State::ReachedBefore);
  m_RankImage->SetActive(state == State::ReachedBefore);
  // Only a goal reached now has an animation to wait for. The others count as finished from the
  // start, so StartAnimations passes over them.
  m_isAnimationEnd = state != State::ReachedNow;
}

Task Result4Element::Animate(float delay) {
  // The delay is checked frame by frame rather than awaited in one piece, so that a skip can end
  // it early.
  for (const double start = Time::Game(); !m_skip && Time::Game() - start < delay;) co_await NextFrame{};
  m_OnImage->SetActive(true);
  const Ref<Animator> light = m_OnImage->GetComponent<Animator>();
  light->Play("r4_rankobj_anima");
  m_RankEffect->Setup(m_rank);
  // Silences the ordinary chime of an earlier goal, which would otherwise sound on under the S
  // chime.
  SeManager()->StopSe(SE::MUSICAL_RESULT_ACHIEVE);
  SeManager()->StopAndPlaySe(m_rank == Rank::RankS ? SE::MUSICAL_RESULT_ACHIEVE_S : SE::MUSICAL_RESULT_ACHIEVE);
  while (!m_RankEffect->IsEnd()) {
    // Checked in every frame because the skip may come while the effect is already playing. The
    // loop still runs until the effect reports its end, so the final images appear in either case.
    if (m_skip) {
      light->SetSpeed(SKIP_SPEED);
      m_RankEffect->Skip();
    }
    co_await NextFrame{};
  }
  m_RankImage->SetActive(true);
  m_LightImage->SetActive(true);
  m_isAnimationEnd = true;
}

void Result4Element::OnClick() { GetComponentInParent<Result4ContentManager>()->OpenDetail(m_rank, m_resultkind); }

DESCRIBE(Result4Content) { REQUIRED_FIELDS(m_Score, m_scoreNone, m_Elements); }

void Result4Content::Setup(const ResultDTO::GameRewardDTO& reward, ResultKind kind, int value, Rank achieved) {
  const bool hasValue = value != ResultDTO::GameRewardDTO::NoData;
  m_scoreNone->SetActive(!hasValue);
  if (hasValue) {
    const auto digits = static_cast<int>(std::to_string(value).size());
    m_Score->SetData(digits, Color(1, 1, 1, 1), false, DIGIT_GROUP, false, false, NumberFont::Align::Left);
    m_Score->SetNumber(value, DIGIT_SPACE, COMMA_SPACE);
  }
  for (size_t i = 0; i < m_Elements.size(); ++i) {
    using enum Result4Element::State;
    // The first element stands for the rank with value 1, so m_Elements must be in ascending rank
    // order.
    const auto rank = static_cast<Rank>(i + 1);
    const int threshold = reward.GetUnit(rank, kind)->Value();
    // With a threshold of 100, a value of 120 makes the goal ReachedNow, and 80 leaves it Open. A
    // rank achieved earlier takes precedence below: it stays ReachedBefore even if this play only
    // made 80.
    const auto unreached = value >= threshold ? ReachedNow : Open;
    m_Elements[i]->Setup(kind, rank, threshold, achieved >= rank ? ReachedBefore : unreached);
  }
}

DESCRIBE(Result4ContentManager) { REQUIRED_FIELDS(m_Score, m_Combo, m_Clear, m_AchievementDialog); }

void Result4ContentManager::ResultAchievementInit(Shared<ResultDTO::GameRewardDTO> reward,
                                                  Ref<UIIconBuilder> iconBuilder) {
  m_Reward = std::move(reward);
  m_iconBuilder = std::move(iconBuilder);
  m_Score->Setup(*m_Reward, ResultKind::KindScore, m_Reward->Score(), m_Reward->AchievedScoreRank());
  m_Combo->Setup(*m_Reward, ResultKind::KindCombo, m_Reward->Combo(), m_Reward->AchievedComboRank());
  m_Clear->Setup(*m_Reward, ResultKind::KindClear, m_Reward->Clear(), m_Reward->AchievedClearRank());
}

void Result4ContentManager::StartAnimations() {
  float delay = 0;
  for (const auto& element : Elements()) {
    // Elements that are already finished do not use up a delay. If the second, fifth and sixth are
    // new, they start at 0, 0.4 and 0.8 seconds.
    if (element->IsAnimationEnd()) continue;
    element->StartTask(element->Animate(delay));
    delay += ANIMATION_WAIT_TIME;
  }
}

bool Result4ContentManager::IsAnimationEnd() const {
  return std::ranges::all_of(Elements(), [](const auto& element) { return element->IsAnimationEnd(); });
}

void Result4ContentManager::Skip() {
  for (const auto& element : Elements()) element->Skip();
}

void Result4ContentManager::OpenDetail(Rank rank, ResultKind kind) {
  const auto unit = m_Reward->GetUnit(rank, kind);
  // A goal without a unit or reward master has nothing to explain, so the click passes without
  // sound or dialog.
  if (!unit || !unit->RewardMaster()) return;
  PlaySe(SE::COM_OK);
  m_AchievementDialog->Open(*unit, m_iconBuilder);
}

}  // namespace tunora
