/*
 * Counts down the time left for a contact and for its event, and calls back once with whichever
 * limit ended it. StartTimer replaces a running count and starts Count, which each frame works out
 * the time from the clock, draws it and checks both limits. The labels show the contact's time
 * only; the event's time is just watched.
 */
#include "screens/events/encounter/encounter_timer.h"

#include "engine/animation/animator.h"
#include "engine/format/date_time.h"
#include "engine/format/format.h"
#include "engine/graphics/canvas_group.h"
#include "engine/text/text.h"
#include "foundation/utils/unix_time.h"
#include "foundation/utils/utils.h"
#include "records/encounter/encounter_dto.h"

namespace tunora {
namespace {

std::optional<EncounterTimer::TimeUpCause> CauseOf(int64_t remainSec, int64_t eventRemainSec) {
  // The event's end goes first: with both at 0 the cause is EVENT_LIMIT, while 0 for the contact
  // and 90 for the event give CONTACT_LIMIT.
  if (eventRemainSec < 1) return EncounterTimer::TimeUpCause::EVENT_LIMIT;
  if (remainSec < 1) return EncounterTimer::TimeUpCause::CONTACT_LIMIT;
  return std::nullopt;
}

}  // namespace

DESCRIBE(EncounterTimer) {
  FIELDS(m_timer, m_timerHour, m_timerMin, m_timerSec, m_colon1, m_colon2, m_timerColons, m_timedUpText);
  FIELDS(m_useShortTimeColor, m_shortTimeColor, m_shotTimeThreshold, m_animator);
}

void EncounterTimer::StartTimer(const EncounterCharacterDTO& character, Action<TimeUpCause> callback, Mode mode) {
  // Both times date from the server's answer, so the same delay comes off each: 600 and 90
  // seconds, 30 seconds later, start at 570 and 60.
  const int64_t elapsed = UnixTime::Now() - character.ApiAccessedLocalTime();
  StartTimer(character.RemainSec() - elapsed, character.EventRemainSec() - elapsed, std::move(callback), mode);
}

void EncounterTimer::StartTimer(int64_t remainSec, int64_t eventRemainSec, Action<TimeUpCause> callback, Mode mode) {
  // Two counts would write to the same labels.
  m_counting.Stop();
  m_mode = mode;
  m_currentRemainSec = remainSec;
  // With time already up, the callback runs before StartTimer returns and no count starts.
  if (const auto cause = CauseOf(remainSec, eventRemainSec)) return Utils::Call(callback, *cause);
  ShowTimedUp(false);
  m_counting = StartTask(Count(remainSec, eventRemainSec, std::move(callback)));
}

Task EncounterTimer::Count(int64_t remainSec, int64_t eventRemainSec, Action<TimeUpCause> callback) {
  const int64_t startedAt = UnixTime::Now();
  std::optional<TimeUpCause> cause;
  while (!cause) {
    Render();
    co_await NextFrame{};
    // Measured from the start rather than summed by frame, so a long frame loses no time.
    const int64_t elapsed = UnixTime::Now() - startedAt;
    m_currentRemainSec = remainSec - elapsed;
    cause = CauseOf(m_currentRemainSec, eventRemainSec - elapsed);
  }
  ShowTimedUp(true);
  Utils::Call(callback, *cause);
}

void EncounterTimer::Render() {
  if (m_mode == Mode::NO_DISPLAY) return;
  const int64_t seconds = m_currentRemainSec;
  const bool isShort = m_useShortTimeColor && seconds < m_shotTimeThreshold;
  if (isShort) {
    if (!m_tmpCheckedRemainsec) m_tmpCheckedRemainsec = seconds;
    // The animator waits for the first change of second: if the short time is first seen at 59, it
    // starts at 58.
    if (m_tmpCheckedRemainsec != seconds) m_animator->SetEnabled(true);
  } else {
    // Blinks the colons: opaque on odd seconds, transparent on even ones.
    m_timerColons->SetAlpha(static_cast<float>(seconds % 2));
  }
  const auto write = [&](Text& label, const std::string& text) {
    label.SetText(isShort ? Format("<color={0}>{1}</color>", m_shortTimeColor, text) : text);
  };
  write(*m_timerHour, Format("{0,2:00}", seconds / TimeSpan::HOUR));
  write(*m_timerMin, Format("{0,2:00}", seconds % TimeSpan::HOUR / TimeSpan::MINUTE));
  write(*m_timerSec, Format("{0,2:00}", seconds % TimeSpan::MINUTE));
  write(*m_colon1, ":");
  write(*m_colon2, ":");
}

void EncounterTimer::ShowTimedUp(bool isTimedUp) {
  // Without display no label is touched, so a timer that has none can still count and call back.
  if (m_mode == Mode::NO_DISPLAY) return;
  if (isTimedUp && m_useShortTimeColor) m_animator->SetEnabled(false);
  m_timer->SetActive(!isTimedUp);
  m_timedUpText->SetActive(isTimedUp);
}

}  // namespace tunora
