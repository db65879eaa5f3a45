#include <charconv>

#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/event_characters.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/events.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/rivals.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/special_event.h"
#include "local_server/rules/user.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/event_ranking_vo.h"
#include "server/vo/event_vo.h"
#include "server/vo/profile_vo.h"

// The special event: cleared plays gather points, and the player gives them to the characters of the event's group,
// who climb the event's ranks and pay the rewards of each rank that they pass. The valentine event gathers its points,
// answers and ranks its players' characters the same way.
namespace tunora::local {
namespace {

constexpr int SPECIAL_EVENT = 4;
constexpr int VALENTINE_EVENT = 9;
constexpr int SPECIAL_STORY = 7;
constexpr int SONG_POINTS = 100;

bool IsSpecial(const EventMasterVO& event) { return event.event_type == SPECIAL_EVENT; }
/// An event whose points are given to characters.
bool IsGiftEvent(const EventMasterVO& event) { return IsSpecial(event) || event.event_type == VALENTINE_EVENT; }

/// A special-event story whose target is the event.
bool IsEventStory(const StoryMasterVO& story, const EventMasterVO& event) {
  return story.story_type == SPECIAL_STORY && story.target_category == "EventMaster" &&
         story.target_master_code == event.code;
}

/// One of the event's own chapter, which belongs to none of its characters.
bool IsEventOwnStory(const StoryMasterVO& story, const EventMasterVO& event) {
  return IsEventStory(story, event) && story.target_sub_master_code.empty();
}

int UsablePoints(Player& player, const EventMasterVO& event) {
  const auto& spent = player.State<SpecialEventState>().spent;
  const auto found = spent.find(event.code);
  return EventPoints(player, event.code) - (found == spent.end() ? 0 : found->second);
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

const EventMasterVO& HeldGiftEvent(Call& call) {
  const EventMasterVO& event = HeldEvent(call, call.Text("event_master_code"));
  Require(IsGiftEvent(event), "That event has no characters to give points to.");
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
    if (!IsEventOwnStory(story, event) || !IsStoryUnlocked(player, story) || !IsStoryOut(story, call.now)) continue;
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

/// The character's own stories of the event (the event as the target, the character as the sub target) that the
/// player may read.
EventCharacterDetailVO CharacterDetail(Call& call) {
  const EventMasterVO& event = HeldGiftEvent(call);
  const std::string character = EventCharacter(call, event);
  EventCharacterDetailVO answer;
  answer.story = Array<Shared<StoryVO>>::Empty();
  answer.reserve_story = Array<std::string>::Empty();
  for (const auto& story : call.masters.All<StoryMasterVO>()) {
    if (!IsEventStory(story, event) || story.target_sub_category != "CharacterMaster" ||
        story.target_sub_master_code != character)
      continue;
    if (IsStoryUnlocked(call.Me(), story) && IsStoryOut(story, call.now))
      answer.story.push_back(MakeShared<StoryVO>(story.code, int{IsNewStory(call.Me(), story)}));
  }
  return answer;
}

/// Points go only to a character of an open event, as a whole number that the player holds. A special event's
/// character takes no more than it needs for the highest rank; a valentine character takes chocolate beyond it. Each
/// rank passed pays its rewards.
EventUsePointVO UsePoint(Call& call) {
  const EventMasterVO& event = HeldGiftEvent(call);
  Require(EventPhaseAt(event, call.now) == EventPhase::OPEN, "The event has ended; points can no longer be given.");
  const std::string character = EventCharacter(call, event);
  const int point = WholeNumber(call.Text("point"));
  Player& player = call.Me();
  Require(point <= UsablePoints(player, event), "You do not have that many points.");
  const int before = ExpOf(player, event.code, character);
  Require(!IsSpecial(event) || point <= CapExp(call.world, event.code) - before,
          "That is more than the character can take.");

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

/// The points that the player has given to each character of the event, most first; characters given none are left
/// out. A rival gives theirs as they gather them: most to one favourite, less to each next one.
std::vector<std::pair<std::string, int>> GivenPoints(Player& player, const EventMasterVO& event) {
  std::vector<std::pair<std::string, int>> given;
  if (IsRival(player)) {
    const auto members = EventCharacters(player.world, event);
    if (members.empty()) return given;
    size_t favourite = 0;
    for (const char c : DisplayCode(player)) favourite += static_cast<unsigned char>(c);
    int left = EventPoints(player, event.code);
    for (size_t i = 0; i < members.size() && left > 0; ++i) {
      const int share = i + 1 == members.size() ? left : left * 2 / 5;
      given.emplace_back(members[(favourite + i) % members.size()], share);
      left -= share;
    }
  } else {
    for (const auto& entry : player.State<SpecialEventState>().characters[event.code])
      given.emplace_back(entry.character, entry.exp);
  }
  std::erase_if(given, [](const auto& entry) { return entry.second <= 0; });
  std::ranges::stable_sort(given, std::greater(), [](const auto& entry) { return entry.second; });
  return given;
}

/// The player's characters by the points given, each with its place among them: equal points share a place.
Array<Shared<EventSubRankingVO>> CharacterRanking(Player& player, const EventMasterVO& event) {
  Array<Shared<EventSubRankingVO>> rows = Array<Shared<EventSubRankingVO>>::Empty();
  const auto given = GivenPoints(player, event);
  for (size_t i = 0; i < given.size(); ++i) {
    const int place = i > 0 && given[i].second == given[i - 1].second ? rows.back()->rank : static_cast<int>(i) + 1;
    rows.push_back(MakeShared<EventSubRankingVO>(
        EventSubRankingVO{.rank = place, .score = given[i].second, .character_master_code = given[i].first}));
  }
  return rows;
}

/// Anyone's character ranking, by their display code: only what the event's ranking shows of them already.
EventSubRankingsVO PlayerCharacterRanking(Call& call) {
  const EventMasterVO& event = HeldGiftEvent(call);
  RankedPlayers(call.world, event.code);  // the rivals' points of this moment
  Player* other = FindByDisplayCode(call.world, call.Text("display_code"));
  Require(other != nullptr, "That player could not be found.");
  return {.ranking = CharacterRanking(*other, event)};
}

/// The player's friends who have points in the event, each with their character ranking.
EventFriendCharacterRankingsVO FriendCharacterRanking(Call& call) {
  const EventMasterVO& event = HeldGiftEvent(call);
  Player& me = call.Me();
  RankedPlayers(call.world, event.code);  // the rivals' points of this moment
  EventFriendCharacterRankingsVO answer;
  answer.friend_ranking_list = Array<Shared<EventFriendCharacterRankingVO>>::Empty();
  for (Player* other : RelatedPlayers(me, FRIEND)) {
    if (EventPoints(*other, event.code) <= 0) continue;
    const FriendVO user = DescribePlayer(me, *other);
    answer.friend_ranking_list.push_back(MakeShared<EventFriendCharacterRankingVO>(
        EventFriendCharacterRankingVO{.name = user.name,
                                      .rank = user.rank,
                                      .main_card_master_code = user.main_card_master_code,
                                      .decoration_master_codes = user.decoration_master_codes,
                                      .is_awake = user.is_awake,
                                      .limit_break = user.limit_break,
                                      .display_code = user.display_code,
                                      .last_actived_at = user.last_actived_at,
                                      .replied_at = user.replied_at,
                                      .comment = user.comment,
                                      .ranking = CharacterRanking(*other, event)}));
  }
  return answer;
}

/// A cleared play while a special or valentine event is open gathers its points.
const On<SongPlayed> GATHER_SPECIAL_POINTS([](Player& player, SongPlayed& played) {
  if (!played.isClear) return;
  for (const auto& event : player.world.masters.All<EventMasterVO>()) {
    if (!IsGiftEvent(event) || EventPhaseAt(event, player.world.now) != EventPhase::OPEN) continue;
    const int gain = SONG_POINTS * played.play.boost;
    auto reward = MakeShared<EventRewardVO>(AddEventPoints(player, event, gain));
    reward->gain_play_event_point = gain;
    played.answer.point_event = reward;
  }
});

const EventAnswer SPECIAL_ANSWER{SPECIAL_EVENT, AnswerSpecialEvent};
const EventAnswer VALENTINE_ANSWER{VALENTINE_EVENT, AnswerSpecialEvent};

const Routes ROUTES{Get("/api/events/character_list", CharacterList),
                    Get("/api/events/character_detail", CharacterDetail), Put("/api/events/use_point", UsePoint),
                    Get("/api/events/character_ranking", PlayerCharacterRanking),
                    Get("/api/events/friend_character_ranking_list", FriendCharacterRanking)};

}  // namespace
}  // namespace tunora::local
