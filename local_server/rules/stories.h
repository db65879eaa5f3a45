#pragma once

#include "local_server/core/world.h"

namespace tunora {
struct StoryMasterVO;
}

// Which stories a player may read, has read, and has not looked at yet. A story held as a possession was unlocked for
// the player (by a key, a reward or the story before it); a story whose row is not locked is open to everyone.
namespace tunora::local {

struct StoryReadState {
  /// Read to the end at least once, in the order of the first reading.
  std::vector<std::string> read;
  RECORD_FIELDS(read)
};

bool HasReadStory(Player& player, const std::string& storyMasterCode);
/// Marks it read; false when it had been read before.
bool MarkStoryRead(Player& player, const std::string& storyMasterCode);
/// Open to everyone, or unlocked for this player.
bool IsStoryUnlocked(Player& player, const StoryMasterVO& story);
/// Inside its release window, and past the date from which it may be read.
bool IsStoryOut(const StoryMasterVO& story, int64_t now);
bool CanReadStory(Player& player, const StoryMasterVO& story);
/// Not read yet, unless its new mark was taken off.
bool IsNewStory(Player& player, const StoryMasterVO& story);
/// Unlocks it for the player, marked new. A story unlocked already keeps its mark.
void UnlockStory(Player& player, const std::string& storyMasterCode);

}  // namespace tunora::local
