#pragma once

#include "local_server/core/call.h"
#include "local_server/rules/stories.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/story_master_vo.h"
#include "server/vo/story_vo.h"

// What every kind of event shares on the server: its phase by the clock, its answer of GET /api/events, its stories
// and the characters' exchange rewards. Points and ranks are in event_points.h.
namespace tunora::local {

/// The client's phases of an event, in the same numbers.
enum class EventPhase { OUTSIDE = 0, OPEN = 1, COUNT = 2, RESULT = 3 };

/// Open from the start to the end, counting after it until the results start, then showing them until their end.
EventPhase EventPhaseAt(const EventMasterVO& event, int64_t now);

/// Whether the player is offered the event at all: a return-gift event only while they are coming back after an
/// absence, every other kind to everyone.
bool IsOfferedTo(Player& player, const EventMasterVO& event);

/// The event of that code, while it is in one of its phases; refuses the call otherwise.
const EventMasterVO& HeldEvent(Call& call, const std::string& eventCode);

/// One kind's answer of GET /api/events, registered from the kind's own file:
///   const EventAnswer ITEM_ANSWER{2, [](Call& call, const EventMasterVO& event, EventPhase phase) -> Json {...}};
/// A kind that registers nothing is refused.
class EventAnswer {
 public:
  using Answer = Json (*)(Call& call, const EventMasterVO& event, EventPhase phase);

  EventAnswer(int eventType, Answer answer);

  /// None for a kind that has no answer.
  static Answer Find(int eventType);
};

/// A row of "event_exchange_reward_masters", which only the server reads: what one character of a return-gift event
/// gives once, or of a valentine event in its room.
struct EventExchangeRewardMasterVO : BaseMasterVO {
  std::string code;
  std::string event_master_code;
  std::string character_master_code;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(code, event_master_code, character_master_code, gain_category, gain_master_code, gain_quantity)
};

/// The players who have seen an event's opening story.
struct EventStoryState {
  std::vector<std::string> playedOpenings;
  RECORD_FIELDS(playedOpenings)
};

/// The event's own chapter: its event stories (story type 3) that the player may read, in their table's order.
std::vector<Shared<StoryVO>> EventStories(Player& player, const EventMasterVO& event, int64_t now);
/// Every item that a story of the event asks for, with what the player holds of it.
std::vector<Shared<StoryKeyVO>> EventStoryKeys(Player& player, const EventMasterVO& event);
/// The opening story until the player has been through it; "" after, or when the event has none.
std::string PlayingStory(Player& player, const EventMasterVO& event);

/// The story parts that the answers of every kind carry.
template <class VO>
void FillEventStories(Call& call, const EventMasterVO& event, VO& answer) {
  Player& player = call.Me();
  answer.story = Array<Shared<StoryVO>>::Empty();
  for (auto& story : EventStories(player, event, call.now)) answer.story.push_back(std::move(story));
  answer.story_keys = Array<Shared<StoryKeyVO>>::Empty();
  for (auto& key : EventStoryKeys(player, event)) answer.story_keys.push_back(std::move(key));
  answer.playing_story = PlayingStory(player, event);
}

}  // namespace tunora::local
