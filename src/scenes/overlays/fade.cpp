#include "scenes/overlays/fade.h"

#include "engine/core/time.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "foundation/utils/utils.h"

namespace tunora {
namespace {

constexpr float SHORTEST_DURATION = 0.01f;  // seconds

}  // namespace

DESCRIBE(Fade) { REQUIRED_FIELDS(m_FadeTexture, m_bg); }

void Fade::StartAlphaFade(Color color, TYPE type, float duration, float delay, Action<> onFinish) {
  if (m_isLeaving) return;
  SetIsBgMode(false);
  StartFadeImpl(color, type, duration, delay, std::move(onFinish));
}

void Fade::StartBgFade(TYPE type, float duration, float delay, Action<> onFinish) {
  if (m_isLeaving) return;
  SetIsBgMode(true);
  StartFadeImpl(Color::BLACK, type, duration, delay, std::move(onFinish));
}

void Fade::StartLeavingFade(float duration, Action<> onFinish) {
  StartBgFade(TYPE::OUT, duration, 0, std::move(onFinish));
  m_isLeaving = true;
}

void Fade::SetIsBgMode(bool value) {
  m_isBgMode = value;
  m_bg->SetActive(value);
  m_FadeTexture->SetActive(!value);
}

void Fade::StartFadeImpl(Color color, TYPE type, float duration, float delay, Action<> onFinish) {
  // A fade that takes the place of one under way goes on from what that one shows. A fade in over a screen that
  // nothing covers has nothing to take away, and draws nothing.
  const bool isOverUncovered = type == TYPE::IN && !IsFading();
  const bool takesOver = IsFading() && !m_isEnd;
  Utils::Call(std::exchange(m_onFinish, {}));

  Show();
  m_type = type;
  m_isEnd = false;
  m_onFinish = std::move(onFinish);
  m_delay = Time::Game() + delay;
  m_time = 0;
  m_duration = duration > 0 ? duration : SHORTEST_DURATION;
  m_targetColor = color;
  m_startColor = takesOver ? m_shownColor : color;
  if (type == TYPE::IN) m_targetColor.a = 0;
  if (type == TYPE::OUT && !takesOver) m_startColor.a = 0;
  if (isOverUncovered) m_startColor = m_targetColor;
  Apply(m_startColor);
}

void Fade::OnUpdate() {
  if (m_isEnd || Time::Game() < m_delay || m_duration <= 0) return;
  m_time += Time::Delta();
  Apply(Lerp(m_startColor, m_targetColor, Clamp01(m_time / m_duration)));
  if (m_time < m_duration) return;

  m_isEnd = true;
  m_time = m_duration = 0;
  if (m_type == TYPE::IN) Hide();
  m_isLeaving = false;
  // Taken out first: the end action often starts the next fade.
  Utils::Call(std::exchange(m_onFinish, {}));
}

void Fade::Apply(Color color) {
  m_shownColor = color;
  if (m_isBgMode) {
    m_bg->SetAlpha(color.a);
  } else {
    m_FadeTexture->SetColor(color);
  }
}

}  // namespace tunora
