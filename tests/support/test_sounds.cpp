/*
 * Makes test audio as real Ogg Vorbis data: a computed sine is encoded through libsndfile into a
 * scratch file, read back as bytes, and wrapped in cue sheets that can be written out as a pack.
 */
#include "tests/support/test_sounds.h"

#include <sndfile.h>

#include <numbers>

#include "engine/device/file_io.h"

namespace engine {

std::shared_ptr<const Sound> MakeTone(double seconds, double silentSeconds) {
  std::vector<float> samples(std::llround(seconds * SAMPLE_RATE));
  // Samples before the start index keep the vector's zeros; silence reaching the full length
  // leaves no tone.
  for (size_t i = std::llround(silentSeconds * SAMPLE_RATE); i < samples.size(); ++i) {
    samples[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / SAMPLE_RATE));
  }
  const ScratchFolder folder;
  const std::filesystem::path path = folder.Path() / "tone.ogg";
  SF_INFO info{.samplerate = SAMPLE_RATE, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  sf_writef_float(file, samples.data(), std::ssize(samples));
  // Closing writes out what the encoder still holds, so it must come before the read below.
  sf_close(file);
  return std::make_shared<Sound>(ReadFileText(path), std::ssize(samples));
}

CueSheet MakeMusicSheet(const std::string& name, double seconds) {
  return {name, {{.name = name, .sound = MakeTone(seconds)}}};
}

void WriteSoundPack(const std::filesystem::path& path, std::vector<CueSheet> sheets) {
  WriteFileAtomically(path, AsBytes(SoundPack{.sheets = std::move(sheets)}.Serialize()));
}

}  // namespace engine
