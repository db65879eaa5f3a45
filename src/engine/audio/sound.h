#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sf_private_tag;

namespace engine {

/// Of every sound and of the mixer. Here a sample is one instant: a value for each channel.
inline constexpr int SAMPLE_RATE = 44100;

float RootMeanSquare(std::span<const float> values);

/// An Ogg Vorbis recording, mono or stereo. It stays compressed and is decoded as it plays.
class Sound {
 public:
  Sound(std::string ogg, int64_t length);
  /// Bytes that `holder` keeps, such as those of a pack's file, which the sound keeps alive in turn.
  Sound(std::shared_ptr<const void> holder, std::string_view ogg, int64_t length)
      : m_holder(std::move(holder)), m_ogg(ogg), m_length(length) {}

  std::string_view Ogg() const { return m_ogg; }
  /// In samples.
  int64_t Length() const { return m_length; }
  /// The RMS level around a sample. The first call decodes the whole sound. Main thread only.
  float LevelAt(int64_t sample) const;

 private:
  std::shared_ptr<const void> m_holder;
  std::string_view m_ogg;
  int64_t m_length;
  mutable std::vector<float> m_levels;
};

/// Decodes a sound, which must outlive it, to stereo.
class SoundReader {
 public:
  explicit SoundReader(const Sound& sound);
  SoundReader(const SoundReader&) = delete;
  SoundReader& operator=(const SoundReader&) = delete;
  ~SoundReader();

  /// Does ahead of time the slow part of a Read from that sample.
  bool Seek(int64_t sample);
  /// Fills `stereo` (left, right, left...) from that sample on. Where the data is broken or runs out it gives silence
  /// and returns false.
  bool Read(int64_t sample, std::span<float> stereo);

 private:
  struct Cursor;

  std::unique_ptr<Cursor> m_cursor;
  sf_private_tag* m_file = nullptr;
  int m_channels = 0;
  int64_t m_nextSample = 0;
};

}  // namespace engine
