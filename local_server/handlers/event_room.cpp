#include "local_server/core/routes.h"
#include "local_server/rules/event_characters.h"
#include "local_server/rules/events.h"
#include "local_server/rules/rewards.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/event_vo.h"
#include "server/vo/reward_vo.h"

// The valentine room: the chocolate that a character takes there unlocks the character's exchange story, and once
// the event's countdown has run out the room is offered at login until the player has been through it or declined.
namespace tunora::local {
namespace {

constexpr int VALENTINE_EVENT = 9;

struct EventRoomState {
  /// Valentine events whose offer at login the player has taken or declined.
  std::vector<std::string> finished;
  /// Exchange rewards already given.
  std::vector<std::string> exchanged;
  RECORD_FIELDS(finished, exchanged)
};

bool Contains(const std::vector<std::string>& codes, const std::string& code) {
  return std::ranges::find(codes, code) != codes.end();
}

/// The countdown of the event's detail that is shown now, or 0.
int64_t CountdownOf(const World& world, const EventMasterVO& event) {
  for (const auto* detail : world.masters.Where(&EventDetailMasterVO::event_master_code, event.code)) {
    if (IsWithin(world.now, detail->display_start_at, detail->display_end_at)) return detail->countdown_target_at;
  }
  return 0;
}

/// A held valentine event whose countdown date has come.
bool IsCountedDown(const World& world, const EventMasterVO& event) {
  if (event.event_type != VALENTINE_EVENT || EventPhaseAt(event, world.now) == EventPhase::OUTSIDE) return false;
  const int64_t countdown = CountdownOf(world, event);
  return countdown > 0 && countdown <= world.now;
}

const EventMasterVO* DueEvent(Call& call) {
  const auto& finished = call.Me().State<EventRoomState>().finished;
  for (const auto* event : call.masters.Where(&EventMasterVO::event_type, VALENTINE_EVENT)) {
    if (IsCountedDown(call.world, *event) && !Contains(finished, event->code)) return event;
  }
  return nullptr;
}

CountdownEventInfoVO GetCountdownInfo(Call& call) {
  const auto* event = DueEvent(call);
  if (!event) return {};
  return {.event_master_code = event->code, .is_initial_action = 1};
}

/// Only the event that is due, or was: a second call changes nothing.
void FinishInitialEvent(Call& call) {
  const std::string code = call.Text("event_master_code");
  auto& finished = call.Me().State<EventRoomState>().finished;
  if (Contains(finished, code)) return;
  const auto* event = DueEvent(call);
  Require(event && event->code == code, "The valentine room is not offered now.");
  finished.push_back(code);
}

/// Whether the rank lets the character's present be handed over, as the character's page counts it: the rank reaches
/// that of the lowest grade that acts in the room, and the highest grade whose reach rank it reaches acts too.
bool ReachesActionGrade(const World& world, const std::string& eventCode, int rank) {
  auto grades = world.masters.Where(&EventCharacterGradeMasterVO::event_master_code, eventCode);
  std::ranges::stable_sort(grades, std::greater{}, &EventCharacterGradeMasterVO::grade);
  std::optional<int> actionRank;
  for (const auto* grade : grades) {
    if (grade->is_action == 1) actionRank = grade->reach_rank;
  }
  const auto reached = std::ranges::find_if(grades, [rank](const auto* grade) { return grade->reach_rank <= rank; });
  return actionRank && rank >= *actionRank && reached != grades.end() && (*reached)->is_action == 1;
}

const EventExchangeRewardMasterVO* ExchangeRewardOf(const Masters& masters, const std::string& eventCode,
                                                    const std::string& character) {
  for (const auto* reward : masters.Where(&EventExchangeRewardMasterVO::event_master_code, eventCode)) {
    if (reward->character_master_code == character) return reward;
  }
  return nullptr;
}

EventCharacterListWithExchangeRewardArrayVO CharacterListWithExchangeReward(Call& call) {
  const EventMasterVO& event = HeldEvent(call, call.Text("event_master_code"));
  Require(event.event_type == VALENTINE_EVENT, "That event has no valentine room.");
  EventCharacterListWithExchangeRewardArrayVO answer;
  answer.characters = Array<Shared<EventCharacterListWithExchangeRewardVO>>::Empty();
  for (const auto& character : EventCharacters(call.world, event)) {
    auto entry = MakeShared<EventCharacterListWithExchangeRewardVO>();
    static_cast<EventCharactertListVO&>(*entry) =
        Describe(call.world, event.code, character, ExpOf(call.Me(), event.code, character));
    if (const auto* reward = ExchangeRewardOf(call.masters, event.code, character))
      entry->event_exchange_reward_master_code = reward->code;
    answer.characters.push_back(entry);
  }
  return answer;
}

/// The story of a character of a held valentine event whose rank reaches a grade that acts in the room; given once,
/// and new only the first time.
ExchangeRewardVO ExchangeRewardInfo(Call& call) {
  const auto* reward = call.masters.Find<EventExchangeRewardMasterVO>(call.Text("event_exchange_reward_master_code"));
  Require(reward != nullptr, "There is no such present.");
  const EventMasterVO& event = HeldEvent(call, reward->event_master_code);
  Require(event.event_type == VALENTINE_EVENT, "That event has no valentine room.");
  const auto members = EventCharacters(call.world, event);
  Require(Contains(members, reward->character_master_code), "That character is not in this event.");
  Player& player = call.Me();
  const int rank = Describe(call.world, event.code, reward->character_master_code,
                            ExpOf(player, event.code, reward->character_master_code))
                       .rank;
  Require(ReachesActionGrade(call.world, event.code, rank), "The character's rank is too low for the room.");

  auto& exchanged = player.State<EventRoomState>().exchanged;
  const bool first = !Contains(exchanged, reward->code);
  if (first) {
    exchanged.push_back(reward->code);
    Grant(player, RewardOf(*reward));
  }
  ExchangeRewardVO answer;
  static_cast<RewardVO&>(answer) = RewardOf(*reward);
  answer.is_new = first ? 1 : 0;
  return answer;
}

const Routes ROUTES{Get("/api/event_rooms/countdown_event_info", GetCountdownInfo),
                    Post("/api/event_rooms/finish_initial_event", FinishInitialEvent),
                    Post("/api/event_rooms/exchange_reward_info", ExchangeRewardInfo),
                    Get("/api/events/character_list_with_exchange_reward", CharacterListWithExchangeReward)};

}  // namespace
}  // namespace tunora::local
