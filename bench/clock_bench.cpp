// The song's clock on a sound device: how far the position strays from a straight line in real time.
// SDL's dummy device keeps no steady pace of its own: it sleeps a whole number of milliseconds after each request, a
// late wake-up is never made up, and other work on the machine slows it. What it has taken in is all that has been
// heard, so its figure can be no better than how straight the device itself runs in the same while. The steady device
// asks as a sound card's interrupt does, a period each time that much has been played by the machine's clock, and
// shows the clock's own error.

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
/// What the steady device asks for at a time.
constexpr int PERIOD_SAMPLES = 512;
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

/// Asks the mixer for a period each time one has been played, on the machine's clock: a late wake-up is made up at
/// once, as a sound card's buffer goes on playing while its interrupt waits.
class SteadyDevice {
 public:
  SteadyDevice() : m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

  /// What it has asked for so far.
  int64_t Taken() const { return m_taken; }

 private:
  void Run(const std::stop_token& stop) {
    std::vector<float> period(PERIOD_SAMPLES * 2);
    const auto start = std::chrono::steady_clock::now();
    for (int64_t count = 0; !stop.stop_requested(); ++count) {
      const std::chrono::duration<double> due(static_cast<double>(count * PERIOD_SAMPLES) / SAMPLE_RATE);
      std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(due));
      Audio::FillDevice(nullptr, reinterpret_cast<uint8_t*>(period.data()), static_cast<int>(period.size() * 4));
      m_taken += PERIOD_SAMPLES;
    }
  }

  std::atomic<int64_t> m_taken = 0;
  std::jthread m_thread;
};

}  // namespace

Json MeasureSongClock(double seconds, bool isSteady) {
  if (isSteady) {
    Audio::OpenOwnDevice();
  } else if (!Audio::OpenDevice()) {
    throw std::runtime_error("There is no sound device");
  }
  SoundBinder binder;
  const auto request = binder.RequestBind(Resources::ContentFolder() / PACK);
  double last = WallSeconds();
  while (!request->isDone) StepRealFrame(last);
  if (!CueSheets::Add(MUSIC, binder)) throw std::runtime_error(fmt::format("{} has no {}", PACK, MUSIC));
  const Ref<AudioSource> source = GameObject::Create("Song")->AddComponent<AudioSource>();
  source->SetCueSheet(MUSIC);
  source->SetCueName(MUSIC);
  source->SetLoop(true);
  // Before the steady device asks for anything, so that the song starts with its first period.
  const Playback playback = source->Play();
  std::optional<SteadyDevice> steady;
  if (isSteady) steady.emplace();

  // The position is what has been heard by the start of the frame, so it is paired with the time at that start.
  std::vector<std::pair<double, double>> points;
  int64_t mostAhead = std::numeric_limits<int64_t>::min();
  const double begin = WallSeconds();
  auto next = std::chrono::steady_clock::now();
  while (last < begin + seconds + SETTLING_SECONDS) {
    // Read first: the device may take more while the frame begins, which would hide a lead.
    const int64_t taken = steady ? steady->Taken() : 0;
    StepRealFrame(last);
    const double now = last;
    if (steady) mostAhead = std::max(mostAhead, playback.PlayedSamples() - taken);
    const double position = static_cast<double>(playback.PlayedSamples()) * 1000 / SAMPLE_RATE;
    if (now >= begin + SETTLING_SECONDS) points.emplace_back(now, position);
    next = std::max(next + std::chrono::microseconds(1'000'000 / FRAMES_PER_SECOND), std::chrono::steady_clock::now());
    std::this_thread::sleep_until(next);
  }
  steady.reset();
  if (!playback.IsPlaying()) throw std::runtime_error("The song stopped");
  // The position is what has been played, which is never more than a period beyond what the device has asked for.
  if (mostAhead > PERIOD_SAMPLES) {
    throw std::runtime_error(fmt::format("The song ran {} samples ahead of the device", mostAhead));
  }
  const std::vector<double> distances = DistancesFromLine(points);
  const double heard = points.back().second - points.front().second;
  const double elapsed = (points.back().first - points.front().first) * 1000;
  FrameLoop::ShutDown();
  JsonObject figures{{"frames", std::ssize(points)},
                     {"error_p50_ms", Percentile(distances, 50)},
                     {"error_p99_ms", Percentile(distances, 99)},
                     {"speed", heard / elapsed}};
  if (isSteady) figures["most_ahead_samples"] = mostAhead;
  return figures;
}

}  // namespace tunora::bench
