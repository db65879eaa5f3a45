#include "engine/audio/device_clock.h"

#include "engine/audio/sound.h"

namespace engine {
namespace {

/// The share of its error by which one request corrects the clock.
constexpr double NUDGE = 0.02;
/// A larger error is a drop-out, not jitter, and is corrected at once.
constexpr double MAX_JITTER = 0.06;

}  // namespace

void DeviceClock::OnRequest(double now, int64_t first, int64_t end) {
  const double origin = now - static_cast<double>(first - m_latency) / SAMPLE_RATE;
  const bool isJitter = m_origin && std::abs(origin - *m_origin) < MAX_JITTER;
  m_origin = isJitter ? std::lerp(*m_origin, origin, NUDGE) : origin;
  m_end = end;
}

int64_t DeviceClock::Heard(double now) {
  if (m_origin) m_heard = std::clamp<int64_t>(std::llround((now - *m_origin) * SAMPLE_RATE), m_heard, m_end);
  return m_heard;
}

}  // namespace engine
