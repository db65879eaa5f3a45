#include "local_server/core/routes.h"
#include "local_server/rules/coop.h"
#include "local_server/rules/events.h"
#include "local_server/rules/rewards.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/event_vo.h"

// The return-gift event, offered to a player who comes back after an absence: a character list where each character
// gives one reward (normally a story) once, and one condition reward (a background) that the event hands out when its
// page first opens.
namespace tunora::local {
namespace {

constexpr int RETURN_EVENT_TYPE = 5;

/// What a return-gift event gives once to everyone who is offered it and opens it. Only the server reads this table.
struct EventConditionRewardMasterVO {
  std::string code;
  std::string event_master_code;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(code, event_master_code, gain_category, gain_master_code, gain_quantity)
};

struct EventReturnState {
  /// Codes of the characters' rewards received.
  std::vector<std::string> received;
  /// Codes of the events whose condition rewards were received.
  std::vector<std::string> conditionReceived;
  RECORD_FIELDS(received, conditionReceived)
};

/// A return-gift event that runs now, for a player who is coming back.
const EventMasterVO& RunningReturnEvent(const Call& call, const std::string& code) {
  const auto* event = call.masters.Find<EventMasterVO>(code);
  Require(event && event->event_type == RETURN_EVENT_TYPE && event->start_at <= call.now && call.now <= event->end_at &&
              IsOfferedTo(call.Me(), *event),
          "That event is not being held.");
  return *event;
}

bool Has(const std::vector<std::string>& codes, const std::string& code) { return std::ranges::count(codes, code) > 0; }

bool IsConditionRewardDue(Player& player, const EventMasterVO& event) {
  return !Has(player.State<EventReturnState>().conditionReceived, event.code) &&
         !player.world.masters.Where(&EventConditionRewardMasterVO::event_master_code, event.code).empty();
}

/// The co-op event's share reward comes by the same call.
RewardsVO ReceiveConditionReward(Call& call) {
  const auto* coop = call.masters.Find<EventMasterVO>(call.Text("event_master_code"));
  if (coop && coop->event_type == COOP_EVENT) return ReceiveCoopShareReward(call, *coop);
  const EventMasterVO& event = RunningReturnEvent(call, call.Text("event_master_code"));
  Player& player = call.Me();
  Require(IsConditionRewardDue(player, event), "You have received that already.");
  RewardsVO answer;
  for (const auto* row : call.masters.Where(&EventConditionRewardMasterVO::event_master_code, event.code)) {
    Grant(player, RewardOf(*row));
    answer.rewards.push_back(MakeShared<RewardVO>(RewardOf(*row)));
  }
  player.State<EventReturnState>().conditionReceived.push_back(event.code);
  return answer;
}

RewardVO ReceiveCharacterReward(Call& call) {
  const auto& row = call.masters.Get<EventExchangeRewardMasterVO>(call.Text("event_exchange_reward_master_code"));
  RunningReturnEvent(call, row.event_master_code);
  Player& player = call.Me();
  auto& received = player.State<EventReturnState>().received;
  Require(!Has(received, row.code), "You have received that already.");
  Grant(player, RewardOf(row));
  received.push_back(row.code);
  return RewardOf(row);
}

/// The return-gift event's part of GET /api/events: every character's reward, and whether the condition reward waits.
Json AnswerReturnEvent(Call& call, const EventMasterVO& event, EventPhase phase) {
  Player& player = call.Me();
  Require(IsOfferedTo(player, event), "That event is not being held.");
  EventReturnVO answer{.event_status = static_cast<int>(phase),
                       .is_condition_reward_receive = IsConditionRewardDue(player, event) ? 1 : 0};
  const auto& received = player.State<EventReturnState>().received;
  answer.reward_list = Array<Shared<EventReturnRewardVO>>::Empty();
  for (const auto* row : call.masters.Where(&EventExchangeRewardMasterVO::event_master_code, event.code)) {
    EventReturnRewardVO entry;
    static_cast<RewardVO&>(entry) = RewardOf(*row);
    entry.code = row->code;
    entry.character_master_code = row->character_master_code;
    entry.is_exchanged = Has(received, row->code) ? 1 : 0;
    answer.reward_list.push_back(MakeShared<EventReturnRewardVO>(entry));
  }
  return ToJson(answer);
}

const EventAnswer RETURN_ANSWER{RETURN_EVENT_TYPE, AnswerReturnEvent};

const Routes ROUTES{Put("/api/events/condition_reward", ReceiveConditionReward),
                    Put("/api/event_exchange_rewards", ReceiveCharacterReward)};

}  // namespace
}  // namespace tunora::local
