/*
 * Fills the progress state that event kinds share: master rows, medal item, story count and keys,
 * and the event's chapter. The chapter is found by running the owned stories through a temporary
 * StoriesDTO and picking from the event chapters it holds afterwards. The next reward is decided
 * separately from a point total: a point reward still ahead, or a repeat reward once none is left.
 */
#include "records/event/event_progress.h"

#include "records/event/event_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/story/stories_dto.h"
#include "server/vo/story_vo.h"

namespace tunora {

void EventProgress::ResolveCodes(const std::string& eventCode, const std::string& playingStory, IMasterFinder& finder) {
  m_eventMasterData = finder.FindMaster<EventMasterDTO>(eventCode);
  m_playingStory = finder.FindMaster<StoryMasterDTO>(playingStory);
}

void EventProgress::ResolveMedal(const std::string& itemMasterCode, IMasterFinder& finder) {
  m_medalItem = finder.FindMaster<ItemMasterDTO>(itemMasterCode);
}

void EventProgress::CountStories(const std::vector<Shared<StoryVO>>& owned,
                                 const std::vector<Shared<StoryKeyVO>>& keys) {
  // Counts the owned stories whose is_new is above 0, not all that are owned.
  m_storyCount = static_cast<int>(std::ranges::count_if(owned, [](const auto& story) { return story->is_new > 0; }));
  // If an item code occurs twice, the later quantity replaces the earlier one.
  for (const auto& key : keys) m_storyKeys[key->item_master_code] = key->quantity;
}

void EventProgress::UpdateStoryKeys(const std::string& itemMasterCode, int quantity) {
  // Items that CountStories did not record are ignored; without the check, operator[] would add
  // them as new keys.
  if (m_storyKeys.contains(itemMasterCode)) m_storyKeys[itemMasterCode] = quantity;
}

void EventProgress::FindEventChapter(const std::vector<Shared<StoryVO>>& owned, const std::string& eventCode,
                                     IMasterFinder& finder, int64_t now) {
  StoriesDTO stories;
  for (const auto& story : CreateStories(owned, finder)) stories.SetStoryData(story);
  stories.SetEventStoryData(finder, now);

  const auto isOfThisEvent = [&](const Shared<StoryDTO>& story) {
    const auto& event = story->StoryMaster()->EventMaster();
    // A story may have no event, so the pointer is tested before its code is compared.
    return event && event->Code() == eventCode;
  };
  for (const auto& chapter : stories.EventStoryChapters()) {
    // One story of the event is enough, and the first matching chapter wins; without a match no
    // chapter is set here.
    if (chapter->StoryType() == StoryMasterDTO::StoryTypes::Event &&
        std::ranges::any_of(chapter->StoryList(), isOfThisEvent))
      return SetEventChapter(chapter);
  }
}

NextEventReward::NextEventReward(const std::string& eventCode, int64_t point, IMasterFinder& finder) {
  int lastPoint = 0;
  for (const auto& reward : finder.FindMasters<EventPointRewardMasterDTO>("event_master_code", eventCode)) {
    // A reward exactly at the total counts as reached. With rewards at 100, 200 and 300, a total
    // of 250 picks 300, while a total of 300 picks none and leaves lastPoint at 300. The first
    // higher row wins, so it is the nearest one only if the rows come in ascending order.
    if (reward->ReachPoint() > point) {
      pointReward = reward;
      return;
    }
    lastPoint = std::max(lastPoint, reward->ReachPoint());
  }
  for (const auto& repeat : finder.FindMasters<EventRepeatMasterDTO>("event_master_code", eventCode)) {
    if (repeat->RepeatTarget() != EventRepeatMasterDTO::RepeatTargetType::EVENT_POINT) continue;
    // Receives the highest point reward's total, or 0 if the event has no point rewards. Only the
    // first repeat row that targets event points is used.
    repeat->Initialize(lastPoint);
    repeatReward = repeat;
    return;
  }
}

}  // namespace tunora
