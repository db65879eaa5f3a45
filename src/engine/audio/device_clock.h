#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// Tells which sample of the output is being heard. The device asks for sound in bursts and never quite on time, so
/// the clock runs on real time and lets each request only nudge it. Times are in seconds.
class DeviceClock {
 public:
  /// `latency` is the number of samples that are heard between a request and the sound that answers it.
  explicit DeviceClock(int latency) : m_latency(latency) {}

  /// The device asked, at `now`, for the samples from `first` up to `end`.
  void OnRequest(double now, int64_t first, int64_t end);
  /// Never less than the last answer, nor more than has been handed over.
  int64_t Heard(double now);

 private:
  int m_latency;
  /// When sample 0 would have been heard.
  std::optional<double> m_origin;
  int64_t m_end = 0;
  int64_t m_heard = 0;
};

}  // namespace engine
