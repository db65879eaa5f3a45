#include "local_server/rules/event_points.h"
#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/events.h"
#include "local_server/rules/items.h"
#include "local_server/rules/profile.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/user.h"
#include "records/music/music_goals.h"
#include "server/vo/card_vo.h"
#include "server/vo/event_ranking_vo.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/music_vo.h"
#include "server/vo/profile_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/user_vo.h"

// A point event: its songs cost medals and earn points, the other songs drop medals, and the players are ranked by
// their points.
namespace tunora::local {
namespace {

constexpr int POINT_EVENT = 1;
constexpr int SONG_POINTS = 100;
/// In percent, by score rank: none, C, B, A, S.
constexpr std::array SCORE_BONUS_RATES{0, 5, 10, 15, 20};
constexpr int MEDAL_DROP = 30;

RankScore PointsIn(const EventMasterVO& event) {
  return [code = event.code](Player& player) { return EventPoints(player, code); };
}

EventRankingsVO Ranking(Call& call) {
  const auto& event = HeldEvent(call, call.Text("event_master_code"));
  const int start = call.Int("start_index");
  Require(start >= 0, "That part of the ranking does not exist.");
  return RankingPage(call.Me(), RankedPlayers(call.world, event.code), start, PointsIn(event));
}

/// The page that holds the player, or the first while the player has no points.
EventRankingsVO MyRanking(Call& call) {
  const auto& event = HeldEvent(call, call.Text("event_master_code"));
  const auto ranked = RankedPlayers(call.world, event.code);
  return RankingPage(call.Me(), ranked, OwnPageStart(call.Me(), ranked), PointsIn(event));
}

std::vector<const EventMasterVO*> OpenPointEvents(const World& world) {
  std::vector<const EventMasterVO*> open;
  for (const auto* event : world.masters.Where(&EventMasterVO::event_type, POINT_EVENT)) {
    if (EventPhaseAt(*event, world.now) == EventPhase::OPEN) open.push_back(event);
  }
  return open;
}

/// In percent: the event's bonus cards in the team that played.
int CardBonusRate(Player& player, const EventMasterVO& event, int deckIndex) {
  const auto deck = OwnedDeck(player, deckIndex);
  if (!deck) return 0;
  int rate = 0;
  for (const auto& card : DeckCards(player, *deck)) {
    for (const auto* bonus :
         player.world.masters.Where(&EventBonusCardMasterVO::card_master_code, card->card_master_code)) {
      if (bonus->event_master_code != event.code ||
          !IsWithin(player.world.now, bonus->period_start_at, bonus->period_end_at)) {
        continue;
      }
      rate += bonus->bonus_value + (card->is_awake != 0 ? bonus->awake_additional_value : 0);
    }
  }
  return rate;
}

void EarnPoints(Player& player, const EventMasterVO& event, SongPlayed& played) {
  const int base = SONG_POINTS * played.play.boost;
  const int scoreRate = SCORE_BONUS_RATES.at(std::clamp<size_t>(played.answer.score_rank, 0, 4));
  const int cardRate = CardBonusRate(player, event, played.play.deckIndex);
  const int scoreBonus = base * scoreRate / 100;
  const int cardBonus = base * cardRate / 100;
  auto reward = MakeShared<EventRewardVO>(AddEventPoints(player, event, base + scoreBonus + cardBonus));
  reward->gain_play_event_point = base;
  reward->event_score_bonus_rate = static_cast<float>(scoreRate);
  reward->gain_score_bonus_event_point = scoreBonus;
  reward->card_bonus_rate = static_cast<float>(cardRate);
  reward->gain_card_bonus_event_point = cardBonus;
  played.answer.point_event = reward;
  played.answer.acquired_item_codes = AcquiredExtraRewards(player, event.code);
}

void DropMedals(Player& player, const EventMasterVO& event, SongPlayed& played) {
  const std::string medal = MedalItemOf(player.world.masters, event.code);
  if (medal.empty()) return;
  const BonusRewardVO drop{{Category::ITEM, medal, MEDAL_DROP * played.play.boost}};
  AddItem(player, medal, drop.gain_quantity);
  played.answer.rewards.push_back(MakeShared<BonusRewardVO>(drop));
}

/// The medals of an event song are paid when it starts, as its price. Only a cleared play gains anything.
const On<SongPlayed> GATHER_POINTS([](Player& player, SongPlayed& played) {
  if (!played.isClear) return;
  const auto& profile = player.world.masters.Get<MusicProfileMasterVO>(played.music.music_profile_master_code);
  for (const auto* event : OpenPointEvents(player.world)) {
    if (profile.event_master_code == event->code) {
      EarnPoints(player, *event, played);
    } else if (profile.event_master_code.empty()) {
      DropMedals(player, *event, played);
    }
  }
});

/// The song list learns from these how many medals its event songs may spend.
const On<MusicProfileArrayVO> LIST_MEDALS([](Player& player, MusicProfileArrayVO& list) {
  for (const auto* event : OpenPointEvents(player.world)) {
    const std::string medal = MedalItemOf(player.world.masters, event->code);
    if (medal.empty()) continue;
    list.medals.push_back(MakeShared<MusicEventItemVO>(MusicEventItemVO{medal, ItemCount(player, medal)}));
  }
});

const Routes ROUTES{Get("/api/events/ranking", Ranking), Get("/api/events/my_ranking", MyRanking)};

}  // namespace
}  // namespace tunora::local
