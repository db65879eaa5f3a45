#include <charconv>

#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/events.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/songs.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/event_vo.h"

// The special event: cleared plays gather points, and the player gives them to the characters of the event's group,
// who climb the event's ranks and pay the rewards of each rank that they pass.
namespace tunora::local {
namespace {

constexpr int SPECIAL_EVENT = 4;
constexpr int SPECIAL_STORY = 7;
constexpr int SONG_POINTS = 100;

/// A character's experience in one event.
struct SpecialCharacter {
  std::string character;
  int exp = 0;
  RECORD_FIELDS(character, exp)
};

struct SpecialEventState {
  /// Points already given away, by event master code.
  std::map<std::string, int> spent;
  /// By event master code, in the order in which the characters were first given points.
  std::map<std::string, std::vector<SpecialCharacter>> characters;
  RECORD_FIELDS(spent, characters)
};

bool IsSpecial(const EventMasterVO& event) { return event.event_type == SPECIAL_EVENT; }

int UsablePoints(Player& player, const EventMasterVO& event) {
  const auto& spent = player.State<SpecialEventState>().spent;
  const auto found = spent.find(event.code);
  return EventPoints(player, event.code) - (found == spent.end() ? 0 : found->second);
}

/// The event's rank rows, lowest first.
std::vector<const EventCharacterRankMasterVO*> RankRows(const World& world, const std::string& eventCode) {
  auto rows = world.masters.Where(&EventCharacterRankMasterVO::event_master_code, eventCode);
  std::ranges::sort(rows, {}, &EventCharacterRankMasterVO::rank);
  return rows;
}

/// The members of the event's character group, in the group's order.
std::vector<std::string> EventCharacters(const World& world, const EventMasterVO& event) {
  std::vector<std::string> characters;
  for (const auto* member : world.masters.Where(&CharacterGroupMemberMasterVO::character_group_master_code,
                                                event.character_group_master_code))
    characters.push_back(member->character_master_code);
  return characters;
}

int ExpOf(Player& player, const std::string& eventCode, const std::string& character) {
  for (const auto& entry : player.State<SpecialEventState>().characters[eventCode]) {
    if (entry.character == character) return entry.exp;
  }
  return 0;
}

/// The rank that the experience reaches, from 1 up to the highest row.
EventCharactertListVO Describe(const World& world, const std::string& eventCode, const std::string& character,
                               int exp) {
  EventCharactertListVO vo{.rank = 1, .rank_exp = exp, .rank_cap = 1, .character_master_code = character};
  for (const auto* row : RankRows(world, eventCode)) {
    vo.rank_cap = std::max(vo.rank_cap, row->rank);
    if (row->total_exp <= exp) {
      vo.rank = row->rank;
      vo.rank_exp = exp - row->total_exp;
    }
  }
  return vo;
}

/// The experience at which the highest rank begins.
int CapExp(const World& world, const std::string& eventCode) {
  const auto rows = RankRows(world, eventCode);
  return rows.empty() ? 0 : rows.back()->total_exp;
}

const EventMasterVO& HeldSpecialEvent(Call& call) {
  const EventMasterVO& event = HeldEvent(call, call.Text("event_master_code"));
  Require(IsSpecial(event), "That event has no characters to give points to.");
  return event;
}

std::string EventCharacter(Call& call, const EventMasterVO& event) {
  std::string character = call.Text("character_master_code");
  const auto members = EventCharacters(call.world, event);
  Require(std::ranges::find(members, character) != members.end(), "That character is not in this event.");
  return character;
}

/// Only a whole number in plain decimal digits.
int WholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  Require(!text.empty() && error == std::errc{} && end == text.data() + text.size() && value > 0,
          "The points to give must be a whole number.");
  return value;
}

std::string DetailCodeOf(const World& world, const EventMasterVO& event) {
  for (const auto* detail : world.masters.Where(&EventDetailMasterVO::event_master_code, event.code)) {
    if (IsWithin(world.now, detail->display_start_at, detail->display_end_at)) return detail->code;
  }
  return {};
}

Json AnswerSpecialEvent(Call& call, const EventMasterVO& event, EventPhase phase) {
  Player& player = call.Me();
  EventSpecialVO answer;
  answer.event_status = static_cast<int>(phase);
  answer.point = EventPoints(player, event.code);
  answer.usable_point = UsablePoints(player, event);
  answer.rank = EventRank(call.world, event.code, player);
  answer.medal_item_master_code = MedalItemOf(call.masters, event.code);
  if (!answer.medal_item_master_code.empty()) answer.medal = ItemCount(player, answer.medal_item_master_code);
  answer.event_detail_master_code = DetailCodeOf(call.world, event);
  FillEventStories(call, event, answer);
  for (const auto& story : call.masters.All<StoryMasterVO>()) {
    if (story.story_type != SPECIAL_STORY || story.target_category != "EventMaster" ||
        story.target_master_code != event.code || !IsStoryUnlocked(player, story) || !IsStoryOut(story, call.now))
      continue;
    answer.story.push_back(MakeShared<StoryVO>(story.code, int{IsNewStory(player, story)}));
  }
  return ToJson(answer);
}

EventCharactertListArrayVO CharacterList(Call& call) {
  const EventMasterVO& event = HeldSpecialEvent(call);
  EventCharactertListArrayVO answer;
  answer.characters = Array<Shared<EventCharactertListVO>>::Empty();
  for (const auto& character : EventCharacters(call.world, event)) {
    answer.characters.push_back(MakeShared<EventCharactertListVO>(
        Describe(call.world, event.code, character, ExpOf(call.Me(), event.code, character))));
  }
  return answer;
}

/// The character's own stories of the event (the character as the target, the event as the sub target) that the
/// player may read.
EventCharacterDetailVO CharacterDetail(Call& call) {
  const EventMasterVO& event = HeldSpecialEvent(call);
  const std::string character = EventCharacter(call, event);
  EventCharacterDetailVO answer;
  answer.story = Array<Shared<StoryVO>>::Empty();
  answer.reserve_story = Array<std::string>::Empty();
  for (const auto& story : call.masters.All<StoryMasterVO>()) {
    if (story.story_type != SPECIAL_STORY || story.target_category != "CharacterMaster" ||
        story.target_master_code != character || story.target_sub_master_code != event.code)
      continue;
    if (IsStoryUnlocked(call.Me(), story) && IsStoryOut(story, call.now))
      answer.story.push_back(MakeShared<StoryVO>(story.code, int{IsNewStory(call.Me(), story)}));
  }
  return answer;
}

/// Points go only to a character of an open event, as a whole number that the player holds and that the character can
/// still take before the highest rank. Each rank passed pays its rewards.
EventUsePointVO UsePoint(Call& call) {
  const EventMasterVO& event = HeldSpecialEvent(call);
  Require(EventPhaseAt(event, call.now) == EventPhase::OPEN, "The event has ended; points can no longer be given.");
  const std::string character = EventCharacter(call, event);
  const int point = WholeNumber(call.Text("point"));
  Player& player = call.Me();
  Require(point <= UsablePoints(player, event), "You do not have that many points.");
  const int before = ExpOf(player, event.code, character);
  Require(point <= CapExp(call.world, event.code) - before, "That is more than the character can take.");

  auto& state = player.State<SpecialEventState>();
  state.spent[event.code] += point;
  auto& entries = state.characters[event.code];
  const auto found = std::ranges::find(entries, character, &SpecialCharacter::character);
  if (found == entries.end()) {
    entries.push_back({character, point});
  } else {
    found->exp += point;
  }

  const EventCharactertListVO was = Describe(call.world, event.code, character, before);
  const EventCharactertListVO now = Describe(call.world, event.code, character, before + point);
  EventUsePointVO answer;
  answer.character = MakeShared<EventCharactertListVO>(now);
  answer.usable_point = UsablePoints(player, event);
  answer.event_character_rank_up_rewards = Array<Shared<EventCharactersRankupRewardVO>>::Empty();
  for (int rank = was.rank + 1; rank <= now.rank; ++rank) {
    auto passed = MakeShared<EventCharactersRankupRewardVO>();
    passed->character_rank = rank;
    passed->rewards = Array<Shared<RewardVO>>::Empty();
    for (const auto* row : call.masters.Where(&EventCharacterRankRewardMasterVO::event_master_code, event.code)) {
      if (row->character_master_code != character || row->rank != rank) continue;
      Grant(player, RewardOf(*row));
      passed->rewards.push_back(MakeShared<RewardVO>(RewardOf(*row)));
    }
    answer.event_character_rank_up_rewards.push_back(passed);
  }
  return answer;
}

/// A cleared play while a special event is open gathers its points.
const On<SongPlayed> GATHER_SPECIAL_POINTS([](Player& player, SongPlayed& played) {
  if (!played.isClear) return;
  for (const auto* event : player.world.masters.Where(&EventMasterVO::event_type, SPECIAL_EVENT)) {
    if (EventPhaseAt(*event, player.world.now) != EventPhase::OPEN) continue;
    const int gain = SONG_POINTS * played.play.boost;
    auto reward = MakeShared<EventRewardVO>(AddEventPoints(player, *event, gain));
    reward->gain_play_event_point = gain;
    played.answer.point_event = reward;
  }
});

const EventAnswer SPECIAL_ANSWER{SPECIAL_EVENT, AnswerSpecialEvent};

const Routes ROUTES{Get("/api/events/character_list", CharacterList),
                    Get("/api/events/character_detail", CharacterDetail), Put("/api/events/use_point", UsePoint)};

}  // namespace
}  // namespace tunora::local
