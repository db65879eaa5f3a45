/*
 * Decides from the player's reading list, the possessions and the story's master row which stories
 * can be read and which still count as new. Availability depends on the clock, unlocking on the
 * player, and CanReadStory asks for both. The menu mark combines that answer with IsNewStory, so a
 * locked or unreleased story does not light it.
 */
#include "local_server/rules/stories.h"

#include "local_server/core/events.h"
#include "local_server/rules/collection.h"
#include "server/vo/story_master_vo.h"
#include "server/vo/tracking_vo.h"

namespace tunora::local {

bool HasReadStory(Player& player, const std::string& storyMasterCode) {
  return std::ranges::find(player.State<StoryReadState>().read, storyMasterCode) !=
         player.State<StoryReadState>().read.end();
}

bool MarkStoryRead(Player& player, const std::string& storyMasterCode) {
  // The check keeps each code in the list once, at the place of its first reading.
  if (HasReadStory(player, storyMasterCode)) return false;
  player.State<StoryReadState>().read.push_back(storyMasterCode);
  return true;
}

bool IsStoryUnlocked(Player& player, const StoryMasterVO& story) {
  return !story.is_lock || Owns(player, Category::STORY, story.code);
}

bool IsStoryOut(const StoryMasterVO& story, int64_t now) { return IsReleased(story, now) && story.available_at <= now; }

bool CanReadStory(Player& player, const StoryMasterVO& story) {
  return IsStoryOut(story, player.world.now) && IsStoryUnlocked(player, story);
}

// Reading outranks the possession's flag. An unread story without a possession counts as new, so
// one open to everyone needs no unlock to be marked.
bool IsNewStory(Player& player, const StoryMasterVO& story) {
  if (HasReadStory(player, story.code)) return false;
  const Possession* held = FindPossession(player, Category::STORY, story.code);
  return !held || held->isNew;
}

void UnlockStory(Player& player, const std::string& storyMasterCode) {
  if (!Owns(player, Category::STORY, storyMasterCode)) AddPossession(player, Category::STORY, storyMasterCode);
}

/// The story menu's mark: a story that the player may read and has not read yet.
const On<NewMarkListVO> STORY_MARK([](Player& player, NewMarkListVO& marks) {
  marks.new_mark_list->story = std::ranges::any_of(player.world.masters.All<StoryMasterVO>(), [&](const auto& story) {
    return CanReadStory(player, story) && IsNewStory(player, story);
  });
});

}  // namespace tunora::local
