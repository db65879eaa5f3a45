#include "engine/audio/device_clock.h"

#include "engine/audio/sound.h"

namespace engine {
namespace {

/// How far back requests count. Longer is smoother; shorter follows a change of the device's pace sooner.
constexpr double WINDOW_SECONDS = 1;
/// Until the requests span this long, their pace says little, and the pace found before is kept: at first the
/// nominal rate, and after a drop-out the device's own, which a drop-out does not change.
constexpr double SHORTEST_SPAN_SECONDS = 0.25;
/// A device whose pace is further off than this is not believed.
constexpr double MOST_DRIFT = 0.1;
/// A request further from the line than this is a drop-out, not jitter, and starts a new line.
constexpr double MAX_JITTER_SECONDS = 0.06;

}  // namespace

void DeviceClock::OnRequest(double now, int64_t first, int64_t end) {
  const Point point{now, static_cast<double>(first - m_latency)};
  const bool isDropOut = m_hasLine && std::abs(m_line.sample + (now - m_line.time) * m_rate - point.sample) >
                                          MAX_JITTER_SECONDS * SAMPLE_RATE;
  if (isDropOut) m_points.clear();
  m_points.push_back(point);
  while (m_points.front().time < now - WINDOW_SECONDS) m_points.pop_front();
  m_end = end;
  Fit();
}

void DeviceClock::Fit() {
  const auto count = static_cast<double>(m_points.size());
  double meanTime = 0;
  double meanSample = 0;
  for (const Point& point : m_points) {
    meanTime += (point.time - m_points.front().time) / count;
    meanSample += (point.sample - m_points.front().sample) / count;
  }
  double covariance = 0;
  double variance = 0;
  for (const Point& point : m_points) {
    const double time = point.time - m_points.front().time - meanTime;
    covariance += time * (point.sample - m_points.front().sample - meanSample);
    variance += time * time;
  }
  const bool isLongEnough = m_points.back().time - m_points.front().time >= SHORTEST_SPAN_SECONDS;
  const double rate = isLongEnough && variance > 0 ? covariance / variance : m_hasLine ? m_rate : SAMPLE_RATE;
  m_rate = std::clamp<double>(rate, SAMPLE_RATE * (1 - MOST_DRIFT), SAMPLE_RATE * (1 + MOST_DRIFT));
  m_line = {m_points.front().time + meanTime, m_points.front().sample + meanSample};
  m_hasLine = true;
}

int64_t DeviceClock::Heard(double now) {
  if (m_hasLine) {
    const double heard = m_line.sample + (now - m_line.time) * m_rate;
    m_heard = std::clamp<int64_t>(std::llround(heard), m_heard, m_end);
  }
  return m_heard;
}

}  // namespace engine
