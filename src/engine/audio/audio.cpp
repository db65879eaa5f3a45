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
/// Used under the device's lock.
std::optional<DeviceClock> s_clock;
/// Without a device: the fraction of a sample that the frames so far have left over.
double s_unsteppedSamples = 0;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void FillDeviceBuffer(void* /*user*/, Uint8* bytes, int size) {
  Mixer& mixer = Mixer::Instance();
  const double now = Now();
  const int64_t first = mixer.OutputLength();
  mixer.Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  s_clock->OnRequest(now, first, mixer.OutputLength());
}

int64_t HeardFromDevice() {
  // Before the lock, which waits while the device is being filled: the frame asks for what is heard as it begins.
  const double now = Now();
  SDL_LockAudioDevice(s_device);
  const int64_t heard = s_clock->Heard(now);
  SDL_UnlockAudioDevice(s_device);
  return heard;
}

int64_t StepSimulatedOutput() {
  s_unsteppedSamples += static_cast<double>(Time::RealDelta()) * SAMPLE_RATE;
  const int64_t count = std::max<int64_t>(std::llround(s_unsteppedSamples), 0);
  s_unsteppedSamples -= static_cast<double>(count);
  Mixer::Instance().Advance(count);
  return Mixer::Instance().OutputLength();
}

void BeginFrame() { Mixer::Instance().Sync(s_device ? HeardFromDevice() : StepSimulatedOutput()); }

void ShutDown() {
  if (s_device) {
    SDL_CloseAudioDevice(std::exchange(s_device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s_unsteppedSamples = 0;
  Mixer::Instance().SetRealTime(false);
  Mixer::Instance().Reset();
  Audio::Configure({});
}

const FrameHook BEGIN_HOOK(FramePhase::Begin, &BeginFrame);
const FrameHook SHUT_DOWN_HOOK(FramePhase::ShutDown, &ShutDown);

}  // namespace

bool Audio::OpenDevice() {
  if (s_device) return true;
  const SDL_AudioSpec wanted{.freq = SAMPLE_RATE,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = BUFFER_SAMPLES,
                             .callback = FillDeviceBuffer};
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver) s_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (!s_device) {
    Log::Warning("No audio device, so the game runs without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  s_clock.emplace(QUEUED_BUFFERS * BUFFER_SAMPLES);
  Mixer::Instance().SetRealTime(true);
  SDL_PauseAudioDevice(s_device, 0);
  return true;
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
