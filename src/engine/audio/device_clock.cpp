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
/// A request later than this many times the usual distance from the line, and than the least below, is left out of it.
constexpr double LATE_SPREADS = 4;
constexpr double LEAST_LATE_SECONDS = 0.002;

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

DeviceClock::Line DeviceClock::FitLine(const std::vector<Point>& points) const {
  const auto count = static_cast<double>(points.size());
  double meanTime = 0;
  double meanSample = 0;
  for (const Point& point : points) {
    meanTime += (point.time - points.front().time) / count;
    meanSample += (point.sample - points.front().sample) / count;
  }
  double covariance = 0;
  double variance = 0;
  for (const Point& point : points) {
    const double time = point.time - points.front().time - meanTime;
    covariance += time * (point.sample - points.front().sample - meanSample);
    variance += time * time;
  }
  const bool isLongEnough = points.back().time - points.front().time >= SHORTEST_SPAN_SECONDS;
  const double rate = isLongEnough && variance > 0 ? covariance / variance : m_hasLine ? m_rate : SAMPLE_RATE;
  return {{points.front().time + meanTime, points.front().sample + meanSample},
          std::clamp<double>(rate, SAMPLE_RATE * (1 - MOST_DRIFT), SAMPLE_RATE * (1 + MOST_DRIFT))};
}

void DeviceClock::Fit() {
  std::vector<Point> points(m_points.begin(), m_points.end());
  Line line = FitLine(points);
  // A request far behind the others is the answering thread waking late, while the device played on: it says
  // nothing of the device's pace, and would pull the whole line back. What counts as far follows the usual spread, so
  // that a device whose every other request is late keeps them all.
  std::vector<double> distances;
  for (const Point& point : points) distances.push_back(std::abs(point.sample - line.At(point.time)));
  std::ranges::nth_element(distances, distances.begin() + std::ssize(distances) / 2);
  const double far = std::max(LATE_SPREADS * distances[distances.size() / 2], LEAST_LATE_SECONDS * SAMPLE_RATE);
  const auto isLate = [&](const Point& point) { return point.sample < line.At(point.time) - far; };
  if (std::erase_if(points, isLate) > 0 && points.size() >= 2) line = FitLine(points);
  m_line = line.through;
  m_rate = line.rate;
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
