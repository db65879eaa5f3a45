#include "local_server/rules/series.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/tuning.h"
#include "rhythm/play/musical.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/series.h"

/// The game is killed at random frames of a play and of a continue for gems, in a song and in a series; see
/// tests/journeys/faults/kill_rig.h.
namespace tunora::journey {
namespace {

/// Each moment's kills in CI; a long run sets TUNORA_KILLS.
constexpr int GEM_KILLS = 2;
constexpr int PLAY_KILLS = 1;
/// What the easy song pays at the end.
constexpr int EASY_SONG_GOLD = 500;
constexpr char EXPERT_SONG[] = "music_30_0101_0001_4";

/// A song that is continued for gems once its tension runs out: the call that pays, what the player does once before
/// the moment, if anything, and the way into the song.
struct ContinuedSong {
  const char* name;
  const char* call;
  void (*arrange)(Player&);
  void (*enter)(Player&);
};
constexpr ContinuedSong SONG_CONTINUE{"song continue", "PUT /api/musics/continue", nullptr, [](Player& player) {
                                        SettleAtHome(player);
                                        EnterSong(player, EXPERT_SONG);
                                      }};
/// The series' first song, after a run has been drawn.
constexpr ContinuedSong SERIES_CONTINUE{"series continue", "PUT /api/series/continue",
                                        [](Player& player) {
                                          OpenSeriesSongsWithDecks(player);
                                          DrawSeriesSongs(player);
                                        },
                                        [](Player& player) {
                                          SettleAtHome(player);
                                          OpenSeriesSongs(player);
                                          player.WaitUntil("the run's songs",
                                                           [] { return Player::CanTap("Page/Footer/Start"); });
                                          StartSeries(player);
                                        }};

Json GemBooks(local::Player& player) { return JsonObject{{"gems", Gems(player)}}; }

/// Until the game's play goes on after the continue.
void WaitForThePlayToGoOn(Player& player) {
  player.WaitUntilGone("RetryDialog");
  player.WaitUntil("the play to go on", [] { return Musical::SI() && !Musical::SI()->IsPause(); });
}

/// Into a song whose tension runs out for want of taps.
void LoseTension(Player& player) {
  player.PointOf("InterruptionDialog/Right");
  player.Tap("InterruptionDialog/Right");
  player.PointOf("RetryDialog/Right");
}

class ContinueKillJourney : public KillJourney {
 protected:
  /// A continue of a song for gems, from the retry dialog's tap to the play's going on.
  PaidMoment ContinueMoment(const ContinuedSong& song) {
    return PaidMoment{.name = song.name,
                      .setUp =
                          [this, song](const std::string& device) {
                            const Identity identity =
                                WithGems(ForTwoPayments(local::Tuning::GAME_CONTINUE_COST), 0)(device);
                            if (song.arrange) Play({.device = device}, song.arrange);
                            return identity;
                          },
                      .prepare =
                          [song](Player& player) {
                            song.enter(player);
                            LoseTension(player);
                          },
                      .live =
                          [](Player& player) {
                            player.Tap("RetryDialog/Right");
                            WaitForThePlayToGoOn(player);
                          },
                      .books = GemBooks,
                      .call = song.call,
                      .changes = {{"/gems/free", -local::Tuning::GAME_CONTINUE_COST}}};
  }
};

KILL_JOURNEY(a_song_continued_for_gems_killed_at_any_moment_is_paid_once_or_not_at_all, ContinueKillJourney) {
  KillAtRandomFramesOf(ContinueMoment(SONG_CONTINUE), GEM_KILLS, 15);
}

KILL_JOURNEY(a_series_song_continued_for_gems_killed_at_any_moment_is_paid_once_or_not_at_all, ContinueKillJourney) {
  KillAtRandomFramesOf(ContinueMoment(SERIES_CONTINUE), GEM_KILLS, 16);
}

KILL_JOURNEY(a_kill_in_a_play_restarts_as_the_same_player_and_the_play_is_paid_and_rewarded_at_most_once) {
  KillAtRandomFramesOf(
      BookedMoment{
          .name = "play",
          .setUp = [this](const std::string& device) { return std::optional(NewPlayer(device)); },
          .prepare = SettleAtHome,
          .live =
              [](Player& player) {
                EnterSong(player);
                FinishSong(player);
                player.WaitForScene("Result");
              },
          .more = [](const PlayerBooks& before,
                     const PlayerBooks& after) { EXPECT_EQ(after.gold - before.gold, EASY_SONG_GOLD * after.ends); }},
      PLAY_KILLS, 42);
}

// The end of a song: killed while it is reported, it counts once. A song cut off before its end went is taken up
// again; one whose end went before the cut is over, is not offered again, and goes on to its result, whether the
// server had counted it before or counts it now.
KILL_JOURNEY(a_song_end_killed_on_its_way_counts_once_and_leads_to_its_result) {
  const auto plays = [&](const std::string& uniqueId) {
    int count = 0;
    WithAccount(uniqueId, [&](local::Player& me) { count = local::RecordOf(me, EASY_SONG).playCount; });
    return count;
  };
  bool isResultShot = false;
  KillAtRandomFramesOf({.name = "song end",
                        .setUp = [&](const std::string& device) { return NewPlayer(device); },
                        .prepare =
                            [](Player& player) {
                              SettleAtHome(player);
                              EnterSong(player);
                              SongPlayer(player).PlayToEnd();
                            },
                        .live = [](Player& player) { player.WaitForScene("Result"); },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              const bool wasCounted = plays(identity.uniqueId) == 1;
                              fmt::print("  {}\n", wasCounted ? "counted" : "not counted");
                              const bool isShot = Play({.device = device}, [&](Player& player) {
                                const auto [isLeft, isOffered] = ReachHomeAfterAKilledEnd(player, wasCounted);
                                if (!isLeft) return false;
                                fmt::print("  {}\n", isOffered ? "taken up" : "led on to its result");
                                if (isOffered) {
                                  player.Tap("Yes");
                                  player.WaitForScene("MusicalScene");
                                }
                                player.WaitUntil(
                                    "the result, or a refusal",
                                    [] { return CurrentScene() == "Result" || Player::Sees("SystemDialog"); }, 90);
                                EXPECT_FALSE(player.Sees("SystemDialog")) << "the song's end was refused";
                                if (isOffered || isResultShot) return false;
                                player.WaitForScene("Result");
                                player.Shot("result_of_an_end_sent_before_the_cut");
                                return true;
                              });
                              isResultShot = isResultShot || isShot;
                              EXPECT_EQ(plays(identity.uniqueId), 1) << "the song's end counted twice, or never";
                            }},
                       4, 47);
}

}  // namespace
}  // namespace tunora::journey
