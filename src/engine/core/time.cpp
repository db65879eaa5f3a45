/*
 * Holds the clocks that Advance moves once per frame, and the date, which follows either the
 * system clock or, after SetSteppedDate, the real-time clock.
 */
#include "engine/core/time.h"

namespace engine::Time {
namespace {

constexpr double MAX_DELTA = 1.0 / 3;

float s_delta = 0;
float s_realDelta = 0;
float s_scale = 1;
double s_game = 0;
// Atomic because a stepped date is computed from it, and the date may be asked for on any thread.
std::atomic<double> s_real = 0;
int64_t s_frameCount = 0;
/// The stepped date when Real() was 0; 0 for the system clock.
std::atomic<int64_t> s_steppedOriginMs = 0;

int64_t RealMilliseconds() { return std::llround(s_real * 1000); }

}  // namespace

float Delta() { return s_delta; }

float RealDelta() { return s_realDelta; }

double Game() { return s_game; }

double Real() { return s_real; }

int64_t FrameCount() { return s_frameCount; }

float Scale() { return s_scale; }

void SetScale(float scale) { s_scale = scale; }

int64_t UnixSeconds() { return UnixMilliseconds() / 1000; }

int64_t UnixMilliseconds() {
  if (const int64_t origin = s_steppedOriginMs) return origin + RealMilliseconds();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// With Real() at 2.5, a date of 100 s gives an origin of 97500 ms; the date then reads 100000 ms
// now and 101000 ms one second later.
void SetSteppedDate(int64_t unixSeconds) { s_steppedOriginMs = unixSeconds * 1000 - RealMilliseconds(); }

void Advance(double realSeconds) {
  // The cap comes before the scale: a 0.5 s frame at scale 2 adds about 0.667 s of game time, but
  // the full 0.5 s of real time.
  const double gameSeconds = std::min(realSeconds, MAX_DELTA) * s_scale;
  s_realDelta = static_cast<float>(realSeconds);
  s_delta = static_cast<float>(gameSeconds);
  s_real = s_real + realSeconds;
  s_game += gameSeconds;
  ++s_frameCount;
}

void EndFrames() { s_delta = s_realDelta = 0; }

}  // namespace engine::Time
