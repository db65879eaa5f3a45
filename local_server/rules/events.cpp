/*
 * Answers the questions that every kind of event shares: which phase it is in, whom it is offered
 * to, and which stories and story keys belong to it. Each kind registers its answer function under
 * its event type through an EventAnswer object, and EventAnswer::Find gives it back. The story
 * functions read the master tables and the player's state on each call and keep nothing
 * themselves.
 */
#include "local_server/rules/events.h"

#include "local_server/rules/items.h"
#include "local_server/rules/logins.h"

namespace tunora::local {
namespace {

constexpr int EVENT_STORY = 3;
constexpr int RETURN_EVENT = 5;

std::map<int, EventAnswer::Answer>& Answers() {
  // Built on first use, so EventAnswer objects that other files create during static
  // initialization find the map ready, whatever order those files are initialized in.
  static std::map<int, EventAnswer::Answer> answers;
  return answers;
}

bool IsOfEvent(const StoryMasterVO& story, const EventMasterVO& event) {
  // The category is compared as well, since a target code alone does not say which table it
  // belongs to.
  return story.target_category == "EventMaster" && story.target_master_code == event.code;
}

}  // namespace

EventPhase EventPhaseAt(const EventMasterVO& event, int64_t now) {
  // Both ends are inclusive, so an event ending at 500 is still open at 500 and counting from 501.
  // If the results start by then, there is no counting phase.
  if (event.start_at <= now && now <= event.end_at) return EventPhase::OPEN;
  if (event.end_at < now && now < event.result_start_at) return EventPhase::COUNT;
  if (event.result_start_at <= now && now <= event.result_end_at) return EventPhase::RESULT;
  return EventPhase::OUTSIDE;
}

bool IsOfferedTo(Player& player, const EventMasterVO& event) {
  return event.event_type != RETURN_EVENT || IsComingBack(player, player.world.now);
}

const EventMasterVO& HeldEvent(Call& call, const std::string& eventCode) {
  const auto* event = call.masters.Find<EventMasterVO>(eventCode);
  // The null check comes first, so an unknown code is refused before the phase is read.
  Require(event && EventPhaseAt(*event, call.now) != EventPhase::OUTSIDE, "That event is not being held.");
  return *event;
}

// Registering a second answer for the same type replaces the first.
EventAnswer::EventAnswer(int eventType, Answer answer) { Answers()[eventType] = answer; }

EventAnswer::Answer EventAnswer::Find(int eventType) {
  const auto found = Answers().find(eventType);
  return found == Answers().end() ? nullptr : found->second;
}

std::vector<Shared<StoryVO>> EventStories(Player& player, const EventMasterVO& event, int64_t now) {
  std::vector<Shared<StoryVO>> stories;
  for (const auto& story : player.world.masters.All<StoryMasterVO>()) {
    if (story.story_type != EVENT_STORY || !IsOfEvent(story, event)) continue;
    if (!IsStoryUnlocked(player, story) || !IsStoryOut(story, now)) continue;
    stories.push_back(MakeShared<StoryVO>(story.code, int{IsNewStory(player, story)}));
  }
  return stories;
}

std::vector<Shared<StoryKeyVO>> EventStoryKeys(Player& player, const EventMasterVO& event) {
  std::vector<Shared<StoryKeyVO>> keys;
  std::set<std::string> named;
  for (const auto& story : player.world.masters.All<StoryMasterVO>()) {
    if (!IsOfEvent(story, event) || story.require_item_master_code.empty()) continue;
    // An item that several stories ask for is listed once, at the place of the first of them.
    if (!named.insert(story.require_item_master_code).second) continue;
    keys.push_back(
        MakeShared<StoryKeyVO>(story.require_item_master_code, ItemCount(player, story.require_item_master_code)));
  }
  return keys;
}

std::string PlayingStory(Player& player, const EventMasterVO& event) {
  if (event.opening_story_master_code.empty()) return {};
  const auto& played = player.State<EventStoryState>().playedOpenings;
  // Compares event codes, not story codes: the opening is offered until the event's own code is in
  // playedOpenings.
  return std::ranges::find(played, event.code) == played.end() ? event.opening_story_master_code : std::string{};
}

}  // namespace tunora::local
