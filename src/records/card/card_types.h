#pragma once

#include "records/music/music_types.h"

namespace tunora {

enum class CardFeelTypes { Red = 1, Blue, Green };

/// Whether a song or a leader skill of the `wanted` type favours a card.
constexpr bool MatchesFeelType(CardFeelTypes card, MusicFeelTypes wanted) {
  switch (wanted) {
    case MusicFeelTypes::Red: return card == CardFeelTypes::Red;
    case MusicFeelTypes::Blue: return card == CardFeelTypes::Blue;
    case MusicFeelTypes::Green: return card == CardFeelTypes::Green;
    default: return wanted == MusicFeelTypes::All;
  }
}

/// Which cards a recommended deck is made of.
enum class ERecommendedFeelType { All, Red, Blue, Green };

}  // namespace tunora
