/*
 * Answers the requests about a series event: its top page, the saving of its decks, and two views
 * of its high score ranking. The top page gets its event and phase handed in through
 * SERIES_ANSWER, while the deck and ranking routes look theirs up with HeldSeries, which refuses
 * an event of another type. Both ranking views order players with HighScoreRankedPlayers and score
 * them with BestSeriesIn, and differ only in where the page starts.
 */
#include "local_server/core/routes.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/events.h"
#include "local_server/rules/series.h"
#include "server/vo/event_ranking_vo.h"
#include "server/vo/event_vo.h"

// The series event's top page, its four decks, and its ranking by the best series. The ranking by event points is
// that of every event.
namespace tunora::local {
namespace {

using namespace SeriesRules;

// Ranks count from 1, so the player at index 2 is third; 0 means that the player is not in the
// list.
int RankIn(const std::vector<Player*>& ranked, const Player& player) {
  const auto found = std::ranges::find(ranked, player.id, &Player::id);
  return found == ranked.end() ? 0 : static_cast<int>(found - ranked.begin()) + 1;
}

Json AnswerSeriesEvent(Call& call, const EventMasterVO& event, EventPhase phase) {
  Player& player = call.Me();
  EventSeriesVO answer;
  answer.event_status = static_cast<int>(phase);
  answer.total = MakeShared<EventRankToPointVO>(
      EventRankToPointVO{EventRank(call.world, event.code, player), EventPoints(player, event.code)});
  answer.high_score = MakeShared<EventRankToPointVO>(EventRankToPointVO{
      RankIn(HighScoreRankedPlayers(call.world, event.code), player), SeriesHighScore(player, event.code)});
  answer.need_entry = NeedsSeriesEntry(player, event.code);
  FillEventStories(call, event, answer);
  return ToJson(answer);
}

const EventAnswer SERIES_ANSWER{SERIES_EVENT, AnswerSeriesEvent};

const EventMasterVO& HeldSeries(Call& call) {
  const EventMasterVO& event = HeldEvent(call, call.Text("event_master_code"));
  Require(event.event_type == SERIES_EVENT, "That event is not a series.");
  return event;
}

/// While the series is open.
DecksVO UpdateDecks(Call& call) {
  // The phase is checked before the save, so a request outside the open phase changes no deck.
  const auto sent = call.Payload<PutSeriesDecksVO>();
  Require(EventPhaseAt(HeldSeries(call), call.now) == EventPhase::OPEN, "The series has ended.");
  SaveSeriesDecks(call.Me(), sent);
  DecksVO answer;
  // Read back through SeriesDecksOf after the save, so the answer shows the decks as kept rather
  // than as sent.
  for (auto& deck : SeriesDecksOf(call.Me(), sent.event_master_code)) answer.decks.push_back(std::move(deck));
  return answer;
}

RankScore BestSeriesIn(const EventMasterVO& event) {
  // The code is captured by value, so the returned function does not depend on the event
  // reference.
  return [code = event.code](Player& player) { return RankedHighScore(player, code); };
}

EventRankingsVO HighScoreRanking(Call& call) {
  const auto& event = HeldSeries(call);
  const int start = call.Int("start_index");
  Require(start >= 0, "That part of the ranking does not exist.");
  return RankingPage(call.Me(), HighScoreRankedPlayers(call.world, event.code), start, BestSeriesIn(event));
}

/// The page that holds the player, or the first while the player has no best series.
EventRankingsVO MyHighScoreRanking(Call& call) {
  const auto& event = HeldSeries(call);
  // One ordering serves both to find the player's page and to cut it.
  const auto ranked = HighScoreRankedPlayers(call.world, event.code);
  return RankingPage(call.Me(), ranked, OwnPageStart(call.Me(), ranked), BestSeriesIn(event));
}

const Routes ROUTES{Put("/api/series/update_deck", UpdateDecks),
                    Get("/api/events/high_score_ranking", HighScoreRanking),
                    Get("/api/events/high_score_my_ranking", MyHighScoreRanking)};

}  // namespace
}  // namespace tunora::local
