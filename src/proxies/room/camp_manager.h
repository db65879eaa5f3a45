#pragma once

#include <string>
#include <vector>

namespace tunora {

/// What the room world keeps between scenes of the visits that pass through a profile. The room world's scene takes
/// these over; until then the profile scene is their only reader and writer.
struct CampManager {
  /// A room was visited from a profile, to which its back leads.
  static inline bool Return2Profile = false;
  /// The owners of the rooms visited in turn, the latest last.
  static inline std::vector<std::string> OtherCampOwnerDisplayCode;
  /// The profile was opened from the player's own room.
  static inline bool IsNormalRoot = false;
};

}  // namespace tunora
