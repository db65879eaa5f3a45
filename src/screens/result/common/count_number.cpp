/*
 * Rolls a number up in steps of one frame and keeps a looping page sound in time with it. CountUp
 * stops the running task and starts Count or CountLong, which end by showing the exact goal and
 * calling back. CountUpSE counts the numbers that are rolling, and Roll ties its start and stop to
 * one number's count.
 */
#include "screens/result/common/count_number.h"

#include <cctype>

#include "engine/core/frame_loop.h"
#include "engine/format/format.h"
#include "foundation/utils/utils.h"

namespace tunora {
namespace {

// At least 1, as the callers divide by it.
int StepsOf(float duration) { return std::max(static_cast<int>(duration / FrameLoop::FIXED_STEP), 1); }

}  // namespace

DESCRIBE(CountNumber) { REQUIRED_FIELDS(m_text); }

// Each overload keeps its own start value, so CountUp must be called with the same integer type as
// Setup.
void CountNumber::Setup(int start, FormatType formatType) {
  m_startNum = start;
  m_formatType = formatType;
  Show(start);
}

void CountNumber::Setup(int64_t start, FormatType formatType) {
  m_longStartNum = start;
  m_formatType = formatType;
  Show(start);
}

void CountNumber::CountUp(int goal, float duration, Action<> callback) {
  m_coroutine.Stop();
  Show(goal);
  if (duration == 0) return Utils::Call(callback);
  m_coroutine = StartTask(Count(goal, duration, std::move(callback)));
}

void CountNumber::CountUp(int64_t goal, float duration, Action<> callback) {
  m_coroutine.Stop();
  Show(goal);
  if (duration == 0) return Utils::Call(callback);
  m_coroutine = StartTask(CountLong(goal, duration, std::move(callback)));
}

Task CountNumber::Count(int goal, float duration, Action<> callback) {
  double value = m_startNum;
  co_await NextFrame{};
  const int steps = StepsOf(duration);
  // A share of the goal itself, not of the way from the start; the cap at the goal below holds a
  // number that gets there early.
  const double increment = std::max<double>(goal, 0) / steps;
  for (int step = 0; step < steps; ++step) {
    value = std::min<double>(value + increment, goal);
    Show(static_cast<int64_t>(value));
    co_await NextFrame{};
  }
  // Added fractions can end just under the goal, and the cast would then show one less.
  Show(goal);
  Utils::Call(callback);
}

Task CountNumber::CountLong(int64_t goal, float duration, Action<> callback) {
  int64_t value = m_longStartNum;
  co_await NextFrame{};
  const int steps = StepsOf(duration);
  // Whole steps of at least 1: from 0 to 1000 in 30 steps adds 33 each time, reaches 990, and the
  // last Show closes the gap. A goal of 5 is done after 5 steps.
  const int64_t increment = goal > 0 ? std::max<int64_t>((goal - value) / steps, 1) : 0;
  for (int step = 0; step < steps && value <= goal - increment; ++step) {
    value += increment;
    Show(value);
    co_await NextFrame{};
  }
  Show(goal);
  Utils::Call(callback);
}

void CountNumber::Show(int64_t value) {
  // A unit that is a word stands apart from the number, as elsewhere in the game: "15 lemons", "0 pt".
  const bool isWord = !m_unit.empty() && std::isalpha(static_cast<unsigned char>(m_unit.front()));
  // 1234 with Comma and "pt" gives "1,234 pt", while "%" follows its number directly.
  m_text->SetText(Format(m_formatType == FormatType::Comma ? "{0:#,0}" : "{0}", value) + (isWord ? " " : "") + m_unit);
}

DESCRIBE(CountUpSE) {}

void CountUpSE::PlayCountUpSE() {
  // Later numbers join the sound that is already playing; each call needs its own StopCountUpSE.
  if (!m_playbackCountUpSE) m_playbackCountUpSE = PlaySe(SE::MUSICAL_RESULT_COUNTUP);
  ++m_countUpSeCount;
}

void CountUpSE::StopCountUpSE() {
  if (--m_countUpSeCount <= 0) Silence();
}

void CountUpSE::ClearCountUpSE() {
  m_countUpSeCount = 0;
  Silence();
}

void CountUpSE::Roll(const Ref<CountNumber>& number, int goal, Action<> callback) {
  PlayCountUpSE();
  number->CountUp(goal, DURATION, Bind(this, [this, callback = std::move(callback)] {
                    // Stops before the callback, which may start the next Roll. The number must be
                    // left to finish, because a count that replaces this one drops this stop as
                    // well.
                    StopCountUpSE();
                    Utils::Call(callback);
                  }));
}

void CountUpSE::Silence() {
  if (m_playbackCountUpSE) m_playbackCountUpSE->Stop();
  m_playbackCountUpSE.reset();
}

}  // namespace tunora
