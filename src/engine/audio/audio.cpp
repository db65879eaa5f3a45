#include "engine/audio/audio.h"

#include <SDL.h>

#include "engine/audio/device_clock.h"
#include "engine/audio/mixer.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// 12 ms.
constexpr int BUFFER_SAMPLES = 512;
/// SDL cannot tell the latency. Its drivers keep about this many buffers queued.
constexpr int QUEUED_BUFFERS = 2;

SDL_AudioDeviceID s_device = 0;
/// A device of the caller's own is open in place of SDL's.
bool s_hasOwnDevice = false;
std::mutex s_clockMutex;
/// Used under s_clockMutex.
std::optional<DeviceClock> s_clock;
/// Without a device: the fraction of a sample that the frames so far have left over.
double s_unsteppedSamples = 0;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

int64_t HeardFromDevice() {
  // Before the lock, which waits while a request is being taken in: the frame asks for what is heard as it begins.
  const double now = Now();
  const std::scoped_lock lock(s_clockMutex);
  return s_clock->Heard(now);
}

void StartClock() {
  s_clock.emplace(QUEUED_BUFFERS * BUFFER_SAMPLES);
  Mixer::Instance().SetRealTime(true);
}

int64_t StepSimulatedOutput() {
  s_unsteppedSamples += static_cast<double>(Time::RealDelta()) * SAMPLE_RATE;
  const int64_t count = std::max<int64_t>(std::llround(s_unsteppedSamples), 0);
  s_unsteppedSamples -= static_cast<double>(count);
  Mixer::Instance().Advance(count);
  return Mixer::Instance().OutputLength();
}

void BeginFrame() { Mixer::Instance().Sync(s_device || s_hasOwnDevice ? HeardFromDevice() : StepSimulatedOutput()); }

void ShutDown() {
  if (s_device) {
    SDL_CloseAudioDevice(std::exchange(s_device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s_hasOwnDevice = false;
  s_unsteppedSamples = 0;
  Mixer::Instance().SetRealTime(false);
  Mixer::Instance().Reset();
  Audio::Configure({});
}

const FrameHook BEGIN_HOOK(FramePhase::Begin, &BeginFrame);
const FrameHook SHUT_DOWN_HOOK(FramePhase::ShutDown, &ShutDown);

}  // namespace

void Audio::FillDevice(void* /*user*/, uint8_t* bytes, int size) {
  Mixer& mixer = Mixer::Instance();
  const double now = Now();
  const int64_t first = mixer.OutputLength();
  mixer.Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  const std::scoped_lock lock(s_clockMutex);
  s_clock->OnRequest(now, first, mixer.OutputLength());
}

bool Audio::OpenDevice() {
  if (s_device || s_hasOwnDevice) return true;
  const SDL_AudioSpec wanted{
      .freq = SAMPLE_RATE, .format = AUDIO_F32SYS, .channels = 2, .samples = BUFFER_SAMPLES, .callback = FillDevice};
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver) s_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (!s_device) {
    Log::Warning("No audio device, so the game runs without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  StartClock();
  SDL_PauseAudioDevice(s_device, 0);
  return true;
}

void Audio::OpenOwnDevice() {
  if (s_device) throw std::logic_error("A sound device is open already");
  if (std::exchange(s_hasOwnDevice, true)) return;
  StartClock();
}

void Audio::Configure(const SoundConfiguration& configuration) {
  Mixer::Instance().SetMaxPlaybacks(configuration.maxPlaybacks);
}

std::vector<std::string> Audio::PlayingCues() { return Mixer::Instance().PlayingCues(); }

AudioTap::AudioTap() { Mixer::Instance().AddTap(&m_samples); }

AudioTap::~AudioTap() { Mixer::Instance().RemoveTap(&m_samples); }

std::vector<float> AudioTap::TakeSamples() {
  const auto lock = Mixer::Instance().Lock();
  return std::exchange(m_samples, {});
}

float AudioTap::TakeLevel() { return RootMeanSquare(TakeSamples()); }

}  // namespace engine
