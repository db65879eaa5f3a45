#pragma once

#include "content/tool/sound/wave.h"

namespace tunora::content {

/// How a character sounds.
struct Speaker {
  /// The MIDI key around which the voice moves.
  int key = 60;
  /// Syllables a second.
  double pace = 7;
  /// Scales the vowels' resonances: above 1 is a smaller, brighter voice.
  double brightness = 1;
  /// How many semitones the voice strays from its key.
  double lilt = 2;
};

/// Chirps a wordless line such as "ya ho, mina!": a syllable for each vowel, with near silence between them so that a
/// mouth can follow. A phrase that ends in "!" is lively, in "?" rises, and in "." falls.
Wave RenderVoice(const Speaker& speaker, const std::string& line);

}  // namespace tunora::content
