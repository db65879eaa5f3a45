/*
 * Plays a score through FluidSynth into an interleaved stereo wave. The notes become a list of
 * start and end events in order of time, and the wave is rendered up to each event before that
 * event is sent, so the wave's own length serves as the clock. After the last event the sound
 * rings on, is faded, folded if it is to loop, and brought to the wanted level.
 */
#include "content/tool/sound/score_synth.h"

#include <fluidsynth.h>

namespace tunora::content {
namespace {

constexpr char SOUND_FONT[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double RING_SECONDS = 2;
/// The gap that parts a note from the next one.
constexpr double ARTICULATION_SECONDS = 0.02;
// The tenth MIDI channel, counted from 0, which is the one for percussion.
constexpr int DRUM_CHANNEL = 9;
enum Controller { VOLUME = 7, PAN = 10, REVERB = 91 };

struct Event {
  int64_t sample;
  int channel;
  int key;
  /// 0 ends the note.
  int velocity;
};

int ChannelOf(const Score& score, int player) { return score.band[player].IsDrums() ? DRUM_CHANNEL : player; }

/// Beats are stressed; the kick and the snare always stand out from the cymbals.
int VelocityOf(const ScoreNote& note, const Player& player) {
  // A beat gets 8, the eighth between beats 0 and the other sixteenths -8. Velocities thus run
  // from 72 to 116, within MIDI's 127 and never 0, which would end a note.
  const int stress = note.step % STEPS_PER_BEAT == 0 ? 8 : note.step % 2 == 0 ? 0 : -8;
  if (player.IsDrums()) return stress + (note.key == KICK_KEY || note.key == SNARE_KEY ? 108 : 80);
  return stress + (player.IsTune() ? 104 : 88);
}

std::vector<Event> EventsOf(const Score& score) {
  std::vector<Event> events;
  for (const ScoreNote& note : score.notes) {
    const int channel = ChannelOf(score, note.player);
    const int velocity = VelocityOf(note, score.band[note.player]);
    events.push_back({ToSamples(score.Seconds(note.step)), channel, note.key, velocity});
    // Drum sounds are left to ring out by themselves.
    if (channel == DRUM_CHANNEL) continue;
    events.push_back({ToSamples(score.Seconds(note.step + note.length) - ARTICULATION_SECONDS), channel, note.key, 0});
  }
  // A long note's end is listed before the starts of later notes, so the list has to be sorted.
  std::ranges::stable_sort(events, {}, &Event::sample);
  return events;
}

class Synthesizer {
 public:
  Synthesizer() {
    // The library sets up its shared tables, unguarded, when it is first used.
    static std::mutex mutex;
    // Held until the constructor returns, so the sound font is loaded under it too. Rendering is
    // not locked.
    const std::scoped_lock lock(mutex);
    m_settings.reset(new_fluid_settings());
    fluid_settings_setnum(m_settings.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(m_settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(m_settings.get(), "synth.lock-memory", 0);
    fluid_settings_setnum(m_settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(m_settings.get(), "synth.reverb.damp", 0.35);
    fluid_settings_setnum(m_settings.get(), "synth.reverb.width", 1);
    fluid_settings_setnum(m_settings.get(), "synth.reverb.level", 0.7);
    // Settings are read when the synthesizer is created, so they have to be made before this.
    m_synth.reset(new_fluid_synth(m_settings.get()));
    if (!m_synth || fluid_synth_sfload(m_synth.get(), SOUND_FONT, 1) == FLUID_FAILED) {
      throw std::runtime_error(fmt::format("cannot load {} (package timgm6mb-soundfont)", SOUND_FONT));
    }
  }

  void Seat(int channel, const Player& player) {
    fluid_synth_program_change(m_synth.get(), channel, player.program);
    fluid_synth_cc(m_synth.get(), channel, VOLUME, player.volume);
    // Moves -63..63 to the controller's 1..127, with 64 as the centre.
    fluid_synth_cc(m_synth.get(), channel, PAN, 64 + player.pan);
    fluid_synth_cc(m_synth.get(), channel, REVERB, player.name == "bass" ? 0 : player.IsDrums() ? 30 : 70);
  }

  // A note-on with velocity 0 counts as a note-off, so one call serves both kinds of event.
  void Send(const Event& event) { fluid_synth_noteon(m_synth.get(), event.channel, event.key, event.velocity); }

  void RenderUpTo(int64_t sample, Wave& wave) {
    const int64_t start = wave.Length();
    // Events on the same sample are sent with nothing rendered between them.
    if (sample <= start) return;
    wave.values.resize(sample * 2);
    float* stereo = &wave.values[start * 2];
    // Left and right share one buffer, at offsets 0 and 1 with a stride of 2.
    fluid_synth_write_float(m_synth.get(), static_cast<int>(sample - start), stereo, 0, 2, stereo, 1, 2);
  }

 private:
  // Declared before the synthesizer so that it is destroyed after it, as the synthesizer uses the
  // settings while it lives.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_settings{nullptr, &delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_synth{nullptr, &delete_fluid_synth};
};

}  // namespace

Wave RenderScore(const Score& score, Ending ending, float level) {
  Synthesizer synthesizer;
  for (int i = 0; i < std::ssize(score.band); ++i) synthesizer.Seat(ChannelOf(score, i), score.band[i]);
  Wave wave{.channels = 2};
  for (const Event& event : EventsOf(score)) {
    synthesizer.RenderUpTo(event.sample, wave);
    synthesizer.Send(event);
  }
  const double seconds = score.Seconds(score.Steps());
  synthesizer.RenderUpTo(ToSamples(seconds + RING_SECONDS), wave);
  wave.FadeOut(RING_SECONDS / 2);
  // The loop is as long as the score without its ring. The fade comes first, while the ring is
  // still at the end, and the level last, as folding can change it.
  if (ending == Ending::Loop) wave.FoldIntoLoop(ToSamples(seconds));
  wave.ScaleLevelTo(level);
  return wave;
}

}  // namespace tunora::content
