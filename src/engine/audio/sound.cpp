/*
 * Decodes Ogg bytes held in memory through libsndfile and measures their loudness. A SoundReader
 * gives libsndfile a Cursor to use as its file, and remembers the next sample so that reads in
 * sequence need no seek. LevelAt runs such a reader once over the whole sound and keeps one level
 * for each window.
 */
#include "engine/audio/sound.h"

#include <sndfile.h>

namespace engine {
namespace {

/// About 23 ms: short enough to follow syllables.
constexpr int LEVEL_WINDOW = 1024;

}  // namespace

float RootMeanSquare(std::span<const float> values) {
  if (values.empty()) return 0;
  // The 0.0 makes the running sum a double, so small squares are not lost in a long span.
  const double sum = std::inner_product(values.begin(), values.end(), values.begin(), 0.0);
  return static_cast<float>(std::sqrt(sum / static_cast<double>(values.size())));
}

Sound::Sound(std::string ogg, int64_t length) : m_length(length) {
  auto owned = std::make_shared<const std::string>(std::move(ogg));
  // The view is taken from the string in its final place on the heap. A short string keeps its
  // characters inside itself, so a view made before the move would dangle.
  m_ogg = *owned;
  m_holder = std::move(owned);
}

float Sound::LevelAt(int64_t sample) const {
  if (sample < 0 || sample >= m_length) return 0;
  if (m_levels.empty()) {
    SoundReader reader(*this);
    std::vector<float> window(LEVEL_WINDOW * 2);
    for (int64_t start = 0; start < m_length; start += LEVEL_WINDOW) {
      reader.Read(start, window);
      m_levels.push_back(RootMeanSquare(window));
    }
  }
  // Sample 3000 falls in window 2 (2048 to 3071). If the sound ends inside a window, Read pads it
  // with silence, which lowers that level.
  return m_levels[sample / LEVEL_WINDOW];
}

/// The compressed bytes, as a file for the decoder.
struct SoundReader::Cursor {
  static Cursor& Of(void* cursor) { return *static_cast<Cursor*>(cursor); }
  static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).offset; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
    // Clamped to 0 and the length, because string_view::copy in Read throws when the offset is
    // past the end.
    return Of(self).offset = std::clamp<sf_count_t>(origin + offset, 0, Length(self));
  }

  static sf_count_t Read(void* target, sf_count_t count, void* self) {
    Cursor& cursor = Of(self);
    const auto copied = static_cast<sf_count_t>(cursor.bytes.copy(static_cast<char*>(target), count, cursor.offset));
    cursor.offset += copied;
    return copied;
  }

  std::string_view bytes;
  sf_count_t offset = 0;
};

SoundReader::SoundReader(const Sound& sound) : m_cursor(new Cursor{sound.Ogg()}) {
  if (!sound.Ogg().starts_with("OggS")) return;
  SF_VIRTUAL_IO io{.get_filelen = Cursor::Length, .seek = Cursor::Seek, .read = Cursor::Read, .tell = Cursor::Tell};
  SF_INFO info{};
  m_file = sf_open_virtual(&io, SFM_READ, &info, m_cursor.get());
  // m_channels stays 0 for a file that cannot be used, and that makes each Seek fail and each Read
  // give silence.
  if (m_file && info.samplerate == SAMPLE_RATE && info.channels <= 2) m_channels = info.channels;
}

SoundReader::~SoundReader() {
  if (m_file) sf_close(m_file);
}

bool SoundReader::Seek(int64_t sample) {
  if (m_channels == 0 || (sample != m_nextSample && sf_seek(m_file, sample, SEEK_SET) != sample)) return false;
  m_nextSample = sample;
  return true;
}

bool SoundReader::Read(int64_t sample, std::span<float> stereo) {
  const int64_t wanted = std::ssize(stereo) / 2;
  const int64_t count = Seek(sample) ? sf_readf_float(m_file, stereo.data(), wanted) : 0;
  m_nextSample += count;
  if (m_channels == 1) {
    // Mono values fill the first `count` places and are spread from the back, so none is
    // overwritten before it is read: a b becomes a a b b.
    for (int64_t i = count - 1; i >= 0; --i) stereo[2 * i] = stereo[2 * i + 1] = stereo[i];
  }
  std::ranges::fill(stereo.subspan(2 * count), 0.f);
  return count == wanted;
}

}  // namespace engine
