// The song's clock on a real (dummy) sound device: how far the position strays from a straight line in real time.
// The dummy device keeps no steady pace of its own: it sleeps a whole number of milliseconds after each request, a late
// wake-up is never made up, and other work on the machine slows it. What it has taken in is all that has been heard, so
// the figure can be no better than how straight the device itself runs in the same while.

#include "bench/benches.h"
#include "bench/rig/bench_rig.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_binder.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"

namespace tunora::bench {
namespace {

constexpr char PACK[] = "title.cpk";
constexpr char MUSIC[] = "bgm_32_0001_0001";
constexpr int FRAMES_PER_SECOND = 60;
/// The first moments are left out: the device starts up, and the first request sets the clock.
constexpr double SETTLING_SECONDS = 0.5;

void StepRealFrame(double& last) {
  const double now = WallSeconds();
  FrameLoop::Step(now - std::exchange(last, now));
}

/// How far each point lies from the least-squares line through them all.
std::vector<double> DistancesFromLine(const std::vector<std::pair<double, double>>& points) {
  const auto n = static_cast<double>(points.size());
  double sumX = 0, sumY = 0;
  for (const auto& [x, y] : points) sumX += x, sumY += y;
  const double meanX = sumX / n, meanY = sumY / n;
  double covariance = 0, variance = 0;
  for (const auto& [x, y] : points) covariance += (x - meanX) * (y - meanY), variance += (x - meanX) * (x - meanX);
  const double slope = covariance / variance;
  std::vector<double> distances;
  for (const auto& [x, y] : points) distances.push_back(std::abs(y - (meanY + slope * (x - meanX))));
  return distances;
}

}  // namespace

Json MeasureSongClock(double seconds) {
  if (!Audio::OpenDevice()) throw std::runtime_error("There is no sound device");
  SoundBinder binder;
  const auto request = binder.RequestBind(Resources::ContentFolder() / PACK);
  double last = WallSeconds();
  while (!request->isDone) StepRealFrame(last);
  if (!CueSheets::Add(MUSIC, binder)) throw std::runtime_error(fmt::format("{} has no {}", PACK, MUSIC));
  const Ref<AudioSource> source = GameObject::Create("Song")->AddComponent<AudioSource>();
  source->SetCueSheet(MUSIC);
  source->SetCueName(MUSIC);
  source->SetLoop(true);
  const Playback playback = source->Play();

  // The position is what has been heard by the start of the frame, so it is paired with the time at that start.
  std::vector<std::pair<double, double>> points;
  const double begin = WallSeconds();
  auto next = std::chrono::steady_clock::now();
  while (last < begin + seconds + SETTLING_SECONDS) {
    StepRealFrame(last);
    const double now = last;
    if (now >= begin + SETTLING_SECONDS) points.emplace_back(now, static_cast<double>(playback.TimeMilliseconds()));
    next = std::max(next + std::chrono::microseconds(1'000'000 / FRAMES_PER_SECOND), std::chrono::steady_clock::now());
    std::this_thread::sleep_until(next);
  }
  if (!playback.IsPlaying()) throw std::runtime_error("The song stopped");
  const std::vector<double> distances = DistancesFromLine(points);
  const double heard = points.back().second - points.front().second;
  const double elapsed = (points.back().first - points.front().first) * 1000;
  FrameLoop::ShutDown();
  return JsonObject{{"frames", std::ssize(points)},
                    {"error_p50_ms", Percentile(distances, 50)},
                    {"error_p99_ms", Percentile(distances, 99)},
                    {"speed", heard / elapsed}};
}

}  // namespace tunora::bench
