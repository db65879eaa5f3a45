/*
 * Answers two calls by joining the cast table to the stories. One collects the characters who have
 * a readable story that is still new to the player; the other sorts a single character's stories
 * by release, opening time and lock, then adds the player's read list and key items. Both pass
 * their stories through IsAboutCharacters, so the two agree on what counts as a character's story.
 */
#include "local_server/core/routes.h"
#include "local_server/rules/items.h"
#include "local_server/rules/stories.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/story_master_vo.h"
#include "server/vo/story_vo.h"

// The stories in which a character appears: which characters have news, and one character's whole list.
namespace tunora::local {
namespace {

constexpr int SPECIAL_EVENT = 7;

/// A special event's own stories, which no character owns, are not among a character's stories.
bool IsAboutCharacters(const StoryMasterVO& story) {
  return story.story_type != SPECIAL_EVENT || story.target_sub_category == "CharacterMaster";
}

/// Each story that the character appears in, once, in the order of the cast table.
std::vector<const StoryMasterVO*> StoriesWith(const Masters& masters, const std::string& characterMasterCode) {
  std::vector<const StoryMasterVO*> stories;
  for (const auto* role : masters.Where(&AdventStoryCharacterMasterVO::character_master_code, characterMasterCode)) {
    const StoryMasterVO* story = masters.Find<StoryMasterVO>(role->story_master_code);
    // A role whose story is not in the tables is passed over. Duplicates are found by comparing
    // pointers, which relies on Find giving the same row for the same code.
    if (story && IsAboutCharacters(*story) && std::ranges::find(stories, story) == stories.end())
      stories.push_back(story);
  }
  return stories;
}

NewStoryCharacterVO NewStoryCharacters(Call& call) {
  Player& player = call.Me();
  NewStoryCharacterVO answer{Array<std::string>::Empty()};
  for (const auto& role : call.masters.All<AdventStoryCharacterMasterVO>()) {
    const StoryMasterVO* story = call.masters.Find<StoryMasterVO>(role.story_master_code);
    if (!story || !IsAboutCharacters(*story) || !CanReadStory(player, *story) || !IsNewStory(player, *story)) continue;
    // One new story is enough to name a character, and further ones add nothing.
    if (std::ranges::find(answer.characters, role.character_master_code) == answer.characters.end())
      answer.characters.push_back(role.character_master_code);
  }
  return answer;
}

CharacterStoriesVO CharacterStories(Call& call) {
  const std::string characterCode = call.Text("character_master_code");
  Require(call.masters.Find<CharacterMasterVO>(characterCode) != nullptr, "That character is not known.");
  Player& player = call.Me();
  CharacterStoriesVO answer;
  answer.stories = Array<Shared<StoryVO>>::Empty();
  answer.reserve_stories = Array<std::string>::Empty();
  answer.unlock_story_master_codes = Array<std::string>::Empty();
  answer.story_keys = Array<Shared<StoryKeyVO>>::Empty();

  for (const StoryMasterVO* story : StoriesWith(call.masters, characterCode)) {
    // An unreleased story is left out altogether. A released one whose available_at is still ahead
    // is announced by its code, locked or not; from that very second on it is listed if unlocked,
    // and appears in neither list if locked.
    if (!IsReleased(*story, call.now)) continue;
    if (story->available_at > call.now) {
      answer.reserve_stories.push_back(story->code);
    } else if (IsStoryUnlocked(player, *story)) {
      answer.stories.push_back(MakeShared<StoryVO>(StoryVO{story->code, int{IsNewStory(player, *story)}}));
    }
  }
  // The whole read list goes out, not just the part that concerns this character.
  for (const std::string& code : player.State<StoryReadState>().read) answer.unlock_story_master_codes.push_back(code);

  // The keys too are gathered from all stories, whoever appears in them. Each key item is sent
  // once, with the player's count, even when that is zero.
  std::vector<std::string> keys;
  for (const auto& story : call.masters.All<StoryMasterVO>()) {
    if (story.require_item_master_code.empty() || std::ranges::count(keys, story.require_item_master_code) > 0)
      continue;
    keys.push_back(story.require_item_master_code);
    answer.story_keys.push_back(MakeShared<StoryKeyVO>(
        StoryKeyVO{story.require_item_master_code, ItemCount(player, story.require_item_master_code)}));
  }
  return answer;
}

const Routes ROUTES{
    Get("/api/stories/character", NewStoryCharacters),
    Get("/api/stories/character_detail", CharacterStories),
};

}  // namespace
}  // namespace tunora::local
