/*
 * Answers with two rankings of one song, this week's and the week before's. For each,
 * RankingOfWeek first has LetRivalsPlay write any missing rival scores into the world's state, so
 * even this read changes what is stored. It then collects the players with a score, sorts them and
 * cuts the list.
 */
#include "local_server/core/routes.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/profile.h"
#include "local_server/rules/rivals.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/user.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/profile_vo.h"

namespace tunora::local {
namespace {

constexpr size_t LISTED_ROWS = 100;
// This is 604800 seconds; a fourteenth is 43200, so RankingOfWeek steps back twelve hours from the
// week's end before taking the start of that day.
constexpr int64_t WEEK_SECONDS = 7 * 24 * 60 * 60;

/// A rival's form on a song differs from week to week. Their score is drawn once, and then stands.
void LetRivalsPlay(World& world, const MusicMasterVO& music, const std::string& week) {
  for (const auto& rival : world.masters.All<RankingRivalMasterVO>()) {
    // A reference into the rival's stored record: a missing week is created as 0, which stands for
    // not yet drawn.
    int& score = RivalPlayer(world, rival).State<SongsState>().records[music.code].weeklyScores[week];
    // For an S score of 500000 and a skill of 80, the usual score is 400000, and the draw adds up
    // to about a fifth, 80000. The added 1 keeps the range from being empty when the usual score
    // is under 5.
    const int usual = music.clear_score_rank_s / 100 * rival.skill;
    if (score == 0) score = usual + world.Random(0, usual / 5 + 1);
  }
}

Shared<RankingUserVO> RankingUser(Player& player) {
  const ShowProfileVO profile = PublicProfile(player);
  RankingUserVO ranked{.name = profile.user->name,
                       .rank = profile.user->rank,
                       .main_card_master_code = profile.main_card_master_code,
                       .is_awake = profile.is_awake,
                       .limit_break = profile.limit_break,
                       .decoration_master_codes = profile.decoration_master_codes,
                       .last_actived_at = profile.user->last_actived_at,
                       .display_code = DisplayCode(player)};
  return MakeShared<RankingUserVO>(std::move(ranked));
}

Shared<RankingVO> RankingOfWeek(Call& call, const MusicMasterVO& music, int64_t weekStart) {
  const std::string week = WeekKey(weekStart);
  LetRivalsPlay(call.world, music, week);
  std::vector<std::pair<int, Player*>> scores;
  for (Player* player : call.world.Players()) {
    if (const int score = RecordOf(*player, music.code).weeklyScores[week]; score > 0)
      scores.emplace_back(score, player);
  }
  // Stable, so equal scores stay in the order of Players(). They still get different ranks: two
  // players at 900 become 1 and 2.
  std::ranges::stable_sort(scores, std::greater(), [](const auto& entry) { return entry.first; });

  // The last day shown is the Sunday, although the week runs on into Monday's small hours.
  const int64_t lastDay = Calendar::DayStart(weekStart + WEEK_SECONDS - WEEK_SECONDS / 14);
  auto ranking =
      MakeShared<RankingVO>(RankingVO{.my_ranking = MakeShared<MyRankVO>(), .start_at = weekStart, .end_at = lastDay});
  int rank = 0;
  // Runs on past the listed rows so that the caller's own rank is found: someone in place 130 gets
  // it in my_ranking without having a row.
  for (const auto& [score, player] : scores) {
    const bool isOwn = player->id == call.Me().id;
    ++rank;
    if (isOwn) *ranking->my_ranking = {.score = score, .rank = rank};
    if (ranking->ranking.size() < LISTED_ROWS) {
      ranking->ranking.push_back(MakeShared<RankVO>(RankVO{rank, score, isOwn, RankingUser(*player)}));
    }
  }
  return ranking;
}

RankingsVO Rankings(Call& call) {
  const auto& music = call.masters.Get<MusicMasterVO>(call.Text("music_master_code"));
  // One second before this week's start lies in the previous week, and WeekStart turns it into
  // that week's beginning.
  const int64_t thisWeek = Calendar::WeekStart(call.now);
  return {.rankings = {RankingOfWeek(call, music, thisWeek),
                       RankingOfWeek(call, music, Calendar::WeekStart(thisWeek - 1))}};
}

const Routes ROUTES{Get("/api/musics/ranking", Rankings)};

}  // namespace
}  // namespace tunora::local
