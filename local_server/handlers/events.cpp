#include "local_server/rules/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/items.h"
#include "server/vo/event_vo.h"

// The state of an event as its top screen asks for it. Each kind of event answers in its own record, registered by
// the kind's own file (rules/events.h); the point event's is here.
namespace tunora::local {
namespace {

constexpr int POINT_EVENT = 1;

Json GetEvent(Call& call) {
  const EventMasterVO& event = HeldEvent(call, call.Text("event_master_code"));
  const EventAnswer::Answer answer = EventAnswer::Find(event.event_type);
  Require(answer != nullptr, "That event has no page.");
  return answer(call, event, EventPhaseAt(event, call.now));
}

/// The player has been through the event's opening story, which is not offered again.
void AddPlayingStory(Call& call) {
  const EventMasterVO& event = HeldEvent(call, call.Text("event_master_code"));
  auto& played = call.Me().State<EventStoryState>().playedOpenings;
  if (!event.opening_story_master_code.empty() && std::ranges::find(played, event.code) == played.end())
    played.push_back(event.code);
}

Json AnswerPointEvent(Call& call, const EventMasterVO& event, EventPhase phase) {
  Player& player = call.Me();
  EventPointVO answer;
  answer.event_status = static_cast<int>(phase);
  answer.point = answer.usable_point = EventPoints(player, event.code);
  answer.rank = EventRank(call.world, event.code, player);
  answer.medal_item_master_code = MedalItemOf(call.masters, event.code);
  if (!answer.medal_item_master_code.empty()) answer.medal = ItemCount(player, answer.medal_item_master_code);
  answer.acquired_item_codes = Array<std::string>::Empty();
  for (auto& code : AcquiredExtraRewards(player, event.code)) answer.acquired_item_codes.push_back(std::move(code));
  FillEventStories(call, event, answer);
  return ToJson(answer);
}

const EventAnswer POINT_ANSWER{POINT_EVENT, AnswerPointEvent};

const Routes ROUTES{
    Get("/api/events", GetEvent),
    Post("/api/events/add_playing_event_story", AddPlayingStory),
};

}  // namespace
}  // namespace tunora::local
