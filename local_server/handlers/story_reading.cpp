#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/stories.h"
#include "local_server/rules/user.h"
#include "server/vo/reward_vo.h"
#include "server/vo/story_master_vo.h"
#include "server/vo/story_vo.h"

// Reading a story to its end, and unlocking one with its keys.
namespace tunora::local {
namespace {

constexpr int FIRST_STORY_END = 9;
constexpr char FIRST_TUTORIAL_STORY[] = "story_20_0000_0001";
constexpr int SECOND_STORY_END = 35;
/// The main story's episode that the lessons lead to.
constexpr char SECOND_TUTORIAL_STORY[] = "story_20_0001_0002";

/// Marks it read and pays its first-clear rewards, once: a story read again gives an empty list. The story after it
/// opens, marked new.
StoryRewardsVO FinishStory(Player& player, const StoryMasterVO& story) {
  StoryRewardsVO answer{Array<Shared<RewardVO>>::Empty()};
  if (MarkStoryRead(player, story.code)) {
    using Reward = StoryFirstClearRewardMasterVO;
    for (const Reward* row : player.world.masters.Where(&Reward::story_master_code, story.code)) {
      const RewardVO reward = RewardOf(*row);
      Grant(player, reward);
      answer.rewards.push_back(MakeShared<RewardVO>(reward));
    }
  }
  if (!story.next_story_master_code.empty() && player.world.masters.Find<StoryMasterVO>(story.next_story_master_code))
    UnlockStory(player, story.next_story_master_code);
  return answer;
}

StoryRewardsVO ClearStory(Call& call) {
  Player& player = call.Me();
  const StoryMasterVO* story = call.masters.Find<StoryMasterVO>(call.Text("story_master_code"));
  Require(story, "That story does not exist.");
  Require(IsStoryOut(*story, call.now), "That story cannot be read now.");
  Require(IsStoryUnlocked(player, *story), "That story is still locked.");
  return FinishStory(player, *story);
}

/// The keys are the story's own: a body that names other items or another amount is refused. A story that is open
/// already costs nothing, and one that follows another opens only once that one has been read.
void UseStoryKeys(Call& call) {
  Player& player = call.Me();
  const UseStoryKeyVO body = call.Payload<UseStoryKeyVO>();
  const StoryMasterVO* story = call.masters.Find<StoryMasterVO>(body.story_master_code);
  Require(story, "That story does not exist.");
  if (IsStoryUnlocked(player, *story)) return;

  Require(story->use_item_release_start_at >= 1 && !story->require_item_master_code.empty(),
          "This story cannot be unlocked with keys.");
  Require(IsWithin(call.now, story->use_item_release_start_at, story->use_item_release_end_at),
          "This story cannot be unlocked now.");
  Require(body.use_item && body.use_item->item_master_code == story->require_item_master_code &&
              body.use_item->quantity == story->require_item_quantity,
          "Those are not the keys of this story.");
  Require(story->require_story_master_code.empty() || HasReadStory(player, story->require_story_master_code),
          "Read the story before it first.");
  Require(ItemCount(player, story->require_item_master_code) >= story->require_item_quantity,
          "You do not have enough keys.");
  PayItem(player, story->require_item_master_code, story->require_item_quantity);
  UnlockStory(player, story->code);
}

/// The end of the first tutorial story is reported as a step; it pays as a first clear does.
const On<TutorialStep> FINISH_FIRST_STORY([](Player& player, TutorialStep& step) {
  if (step.status != FIRST_STORY_END) return;
  const StoryMasterVO* story = player.world.masters.Find<StoryMasterVO>(FIRST_TUTORIAL_STORY);
  step.answer = ToJson(story ? FinishStory(player, *story) : StoryRewardsVO{Array<Shared<RewardVO>>::Empty()});
});

/// So is the end of the second, which the lessons read from the story menu: it is read then, with its rewards, and the
/// answer is the player's counters, in which the client finds them.
const On<TutorialStep> FINISH_SECOND_STORY([](Player& player, TutorialStep& step) {
  if (step.status != SECOND_STORY_END) return;
  if (const StoryMasterVO* story = player.world.masters.Find<StoryMasterVO>(SECOND_TUTORIAL_STORY)) {
    FinishStory(player, *story);
  }
});

const Routes ROUTES{Post("/api/collections/clear_story", ClearStory), Post("/api/stories/use_item", UseStoryKeys)};

}  // namespace
}  // namespace tunora::local
