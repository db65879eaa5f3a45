#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

/// Tells which sample of the output is being heard. The device asks for sound in bursts and never quite on time, and
/// its own clock may run a little fast or slow, so the position follows the straight line that best fits the requests
/// of the last second, and each request only moves that line a little; one that comes far later than the others do
/// is left out. Times are in seconds.
class DeviceClock {
 public:
  /// `latency` is the number of samples that are heard between a request and the sound that answers it.
  explicit DeviceClock(int latency) : m_latency(latency) {}

  /// The device asked, at `now`, for the samples from `first` up to `end`.
  void OnRequest(double now, int64_t first, int64_t end);
  /// Never less than the last answer, nor more than has been handed over.
  int64_t Heard(double now);

 private:
  /// The sample that a request says was being heard at its time.
  struct Point {
    double time;
    double sample;
  };

  struct Line {
    Point through;
    double rate;
    double At(double time) const { return through.sample + (time - through.time) * rate; }
  };

  /// The least-squares line through the points, oldest first.
  Line FitLine(const std::vector<Point>& points) const;
  void Fit();

  int m_latency;
  /// The requests of the last second, oldest first.
  std::deque<Point> m_points;
  /// The line passes through this point and rises by `m_rate` samples a second.
  Point m_line{};
  double m_rate = 0;
  bool m_hasLine = false;
  int64_t m_end = 0;
  int64_t m_heard = 0;
};

}  // namespace engine
