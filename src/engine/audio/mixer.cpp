/*
 * Adds the playing channels up into stereo output, and tracks for each how far it has been mixed
 * and how far it has been heard. A device pulls sound through Mix; without one, Advance moves the
 * positions, and mixes only if a tap listens. Sync then compares the output with what is heard,
 * ends channels and removes them. The lock keeps these steps apart from the device's thread.
 */
#include "engine/audio/mixer.h"

#include "engine/core/log.h"

namespace engine {
namespace {

/// A full change of volume takes 5 ms.
constexpr float GAIN_STEP = 1 / (0.005f * SAMPLE_RATE);
/// Music is never cut off to make room for an effect.
constexpr int64_t LONGEST_REPLACED = 10 * SAMPLE_RATE;

/// Leaves the sound alone up to the knee, and bends what is louder so that it stays within 1.
float Limit(float value) {
  // At 1.0 the excess is 0.2, and 0.8 + 0.2 * tanh(1) gives about 0.95. The curve leaves the knee
  // with a slope of 1, so there is no audible corner.
  constexpr float KNEE = 0.8f;
  const float excess = std::abs(value) - KNEE;
  return excess <= 0 ? value : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), value);
}

bool IsPlaying(const std::shared_ptr<MixerChannel>& channel) { return channel->status == PlaybackStatus::Playing; }

}  // namespace

Mixer& Mixer::Instance() {
  // Never destroyed: sources and the device may outlast static objects when the program exits abruptly.
  static Mixer* const mixer = new Mixer;
  return *mixer;
}

void Mixer::Start(const std::shared_ptr<MixerChannel>& channel, int64_t position) {
  const int64_t length = channel->cue.sound->Length();
  if (length == 0) channel->cue.loops = false;
  // With a length of 1000, a start at 2500 stays 2500 for a loop, which reads from 500, and
  // becomes 1000 for any other sound.
  channel->mixed = channel->heard = channel->cue.loops ? position : std::min(position, length);
  // An attack is left sharp, but a start in the middle of a wave would click.
  channel->gain = position == 0 ? channel->volume : 0;
  // The reader is set up before the lock is taken, so that the device's thread need not wait for
  // it. Render makes one later for a channel that comes without.
  if (m_isRealTime && !channel->IsUsedUp()) {
    channel->reader = std::make_unique<SoundReader>(*channel->cue.sound);
    channel->reader->Seek(channel->mixed % length);
  }
  // Comes before the lock, because Stop takes the lock itself.
  MakeRoom();
  const auto lock = Lock();
  m_channels.push_back(channel);
}

void Mixer::MakeRoom() {
  // Channels are in the order of their start, so the first match is the oldest. If all that play
  // are loops or long sounds, none is stopped and the new one goes over the limit.
  if (std::ranges::count_if(m_channels, IsPlaying) < m_maxPlaybacks) return;
  const auto oldest = std::ranges::find_if(m_channels, [](const auto& channel) {
    return IsPlaying(channel) && !channel->cue.loops && channel->cue.sound->Length() <= LONGEST_REPLACED;
  });
  if (oldest != m_channels.end()) Stop(**oldest);
}

void Mixer::Stop(MixerChannel& channel) {
  const auto lock = Lock();
  channel.status = PlaybackStatus::Stopped;
  channel.isStopping = true;
  // A sounding channel keeps its gain and is faded out by Render. One that is held or has no
  // reader has nothing to fade, and a gain of 0 lets Sync remove it.
  if (channel.IsHeld() || !channel.reader) channel.gain = 0;
}

void Mixer::Reset() {
  const auto lock = Lock();
  // Playbacks may still share these channels after the list is cleared, so they must see that they
  // have stopped.
  for (const auto& channel : m_channels) channel->status = PlaybackStatus::Stopped;
  m_channels.clear();
  m_outputLength = 0;
}

void Mixer::Mix(std::span<float> stereo) {
  const auto lock = Lock();
  const int64_t count = std::ssize(stereo) / 2;
  // Channels add to the buffer, and SDL does not clear it beforehand.
  std::ranges::fill(stereo, 0.f);
  for (const auto& channel : m_channels) Run(*channel, count, stereo);
  m_outputLength += count;
  std::ranges::transform(stereo, stereo.begin(), Limit);
  for (std::vector<float>* tap : m_taps) tap->insert(tap->end(), stereo.begin(), stereo.end());
}

void Mixer::Advance(int64_t count) {
  if (!m_taps.empty()) {
    std::vector<float> stereo(count * 2);
    Mix(stereo);
    // Mix has already moved the output length on.
    return;
  }
  for (const auto& channel : m_channels) Run(*channel, count, {});
  m_outputLength += count;
}

void Mixer::Run(MixerChannel& channel, int64_t count, std::span<float> stereo) {
  if (channel.IsHeld() || (channel.isStopping && channel.gain == 0)) {
    // A held channel keeps its position and fades in from silence when it resumes.
    channel.gain = 0;
    return;
  }
  const int64_t length = channel.cue.sound->Length();
  for (int64_t done = 0; done < count && !channel.IsUsedUp();) {
    // A part ends where the sound does. With a length of 1000, 900 mixed and 300 wanted, a loop
    // gets 100 and then 200 from its beginning.
    const int64_t part = std::min(count - done, length - channel.mixed % length);
    if (stereo.empty()) {
      channel.gain = channel.isStopping ? 0 : channel.volume;
    } else {
      Render(channel, stereo.subspan(done * 2, part * 2));
    }
    done += part;
    channel.mixed += part;
    channel.mixedAt = m_outputLength + done;
  }
}

void Mixer::Render(MixerChannel& channel, std::span<float> stereo) {
  const Sound& sound = *channel.cue.sound;
  if (!channel.reader) channel.reader = std::make_unique<SoundReader>(sound);
  m_decoded.resize(stereo.size());
  channel.isBroken = !channel.reader->Read(channel.mixed % sound.Length(), m_decoded);

  const float target = channel.isStopping ? 0 : channel.volume;
  for (size_t i = 0; i < stereo.size(); i += 2) {
    // Clamping lands exactly on the target once it is within a step, which the tests for a gain of
    // 0 depend on.
    channel.gain = std::clamp(target, channel.gain - GAIN_STEP, channel.gain + GAIN_STEP);
    stereo[i] += m_decoded[i] * channel.gain;
    stereo[i + 1] += m_decoded[i + 1] * channel.gain;
  }
}

void Mixer::Sync(int64_t heardOutput) {
  std::vector<std::string> broken;
  auto lock = Lock();
  for (const auto& channel : m_channels) {
    if (!IsPlaying(channel)) continue;
    // With mixed 5000, mixedAt 9000 and 8400 heard, 600 are still to come and the channel is at
    // 4400. The maximum below keeps a channel that has just started from falling behind its start
    // position.
    const int64_t unheard = std::max<int64_t>(channel->mixedAt - heardOutput, 0);
    channel->heard = std::max(channel->heard, channel->mixed - unheard);
    if (unheard > 0 || !channel->IsUsedUp()) continue;
    channel->status = PlaybackStatus::Ended;
    if (channel->isBroken) broken.push_back(channel->cue.name);
  }
  // A stopped channel stays until its fade is over or its sound has run out.
  std::erase_if(m_channels,
                [](const auto& channel) { return !IsPlaying(channel) && (channel->gain == 0 || channel->IsUsedUp()); });
  // Logging waits until the lock is free, so that it cannot hold up the device's thread.
  lock.unlock();
  for (const std::string& name : broken) Log::Error("The sound of cue {} cannot be decoded", name);
}

std::vector<std::string> Mixer::PlayingCues() const {
  std::vector<std::string> names;
  for (const auto& channel : m_channels) {
    if (IsPlaying(channel) && !channel->IsHeld()) names.push_back(channel->cue.name);
  }
  return names;
}

void Mixer::AddTap(std::vector<float>* tap) {
  const auto lock = Lock();
  m_taps.push_back(tap);
}

void Mixer::RemoveTap(std::vector<float>* tap) {
  // Once this has the lock, Mix is not appending to the tap, and its owner may destroy the vector
  // afterwards.
  const auto lock = Lock();
  std::erase(m_taps, tap);
}

}  // namespace engine
