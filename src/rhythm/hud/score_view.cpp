/*
 * Turns score changes into digits, commas, a glow and the length of a gauge. Both components
 * subscribe to the game data at the start and are then driven by its callbacks. In a lesson
 * neither subscribes: the digits are hidden and the gauge stays empty.
 */
#include "rhythm/hud/score_view.h"

#include "engine/animation/tweens.h"
#include "engine/core/transform.h"
#include "rhythm/play/musical.h"

namespace tunora {
namespace {

constexpr Vec2 MARK_OFFSET{15, 15};
constexpr float GLOW_SECONDS = 0.5f;

}  // namespace

DESCRIBE(ScoreView) {
  REQUIRED_FIELDS(m_numSprites, m_graySprite, m_litComma, m_unlitComma, m_scoreRankTexts, m_twinkle, m_numbers);
  REQUIRED_FIELDS(m_commas);
}

void ScoreView::OnStart() {
  if (Musical::SI()->IsLesson()) return SetActive(false);
  MusicalGameData& data = *Musical::SI()->GameData();
  m_clearScoreRankS = data.ClearScoreRankS();
  constexpr std::array MARKED{MusicRanks::C, MusicRanks::B, MusicRanks::A};
  for (size_t i = 0; i < MARKED.size(); ++i) {
    // With S at 20000 and C at 5000, x is 5000 * 500 / 20000 = 125. The lower bound of 1 avoids a
    // division by zero.
    const float x = static_cast<float>(data.ClearScoreRank(MARKED[i])) * ScoreBar::WIDTH /
                    static_cast<float>(std::max(m_clearScoreRankS, 1));
    m_scoreRankTexts.at(i)->SetLocalPosition(MARK_OFFSET + Vec2(x, 0));
  }
  data.SubscribeToScore(this);
}

void ScoreView::OnValueChanged(int score) {
  for (size_t place = 0; place < m_numbers.size(); ++place) {
    const std::optional<int> digit = DigitAt(score, place);
    m_numbers[place]->SetSprite(digit ? m_numSprites.at(*digit) : m_graySprite);
  }
  // In 64 bits, since a fourth comma would take it to 10^12, beyond a 32-bit int.
  int64_t threshold = 1;
  for (const Ref<Image>& comma : m_commas) {
    threshold *= 1000;
    comma->SetSprite(score > threshold ? m_litComma : m_unlitComma);
  }
  // The exchange runs only once the score is beyond S, and lets the endless tween start a single
  // time.
  if (score > m_clearScoreRankS && !std::exchange(m_isGlowing, true)) {
    Tweens::Fade(m_twinkle, 1, GLOW_SECONDS).SetEase(Ease::InOutQuart).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
  }
}

DESCRIBE(ScoreBar) { FIELDS(m_mode); }

void ScoreBar::OnStart() {
  Show(0);
  if (!Musical::SI()->IsLesson()) Musical::SI()->GameData()->SubscribeToScoreBar(this);
}

void ScoreBar::OnValueChanged(int) { Show(Musical::SI()->GameData()->ScoreRate()); }

void ScoreBar::Show(float rate) {
  if (m_mode == SetMode::Fill) {
    GetComponent<Image>()->SetFillAmount(rate);
  } else {
    GetTransform().SetSize({rate * WIDTH, HEIGHT});
  }
}

}  // namespace tunora
