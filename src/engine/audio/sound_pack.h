#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"

namespace engine {

struct Cue {
  int id = 0;
  /// In lower case.
  std::string name;
  std::shared_ptr<const Sound> sound;
  bool loops = false;

  int64_t LengthMilliseconds() const { return sound->Length() * 1000 / SAMPLE_RATE; }
};

struct CueSheet {
  std::string name;
  std::vector<Cue> cues;

  const Cue* Find(int cueId) const;
  const Cue* Find(std::string_view cueName) const;
};

/// The mixer settings that the sounds were made for.
struct SoundConfiguration {
  std::string name;
  /// Beyond this many at once, a new playback replaces the oldest short one.
  int maxPlaybacks = 32;
};

class SoundPackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The contents of a .cpk file. A sound that several cues share is stored once.
struct SoundPack {
  std::vector<CueSheet> sheets;
  std::vector<SoundConfiguration> configurations;

  /// Throws SoundPackError when the file is cut short or altered. The sounds share one copy of it.
  static SoundPack Parse(std::string_view file);
  /// The same from a file, whose sounds are read from it as they play, so that those not played take no memory.
  /// Throws std::system_error too, when it cannot be read.
  static SoundPack Read(const std::filesystem::path& path);
  std::string Serialize() const;
};

}  // namespace engine
