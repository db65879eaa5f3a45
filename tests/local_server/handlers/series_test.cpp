/*
 * Plays series runs against the local server through the client's proxies and compares the answers
 * with the player's state on the server. A run goes from a draw of three songs, through a start
 * and an end for each, to a special match as the fourth; a failed song or a cancel finishes it
 * early. The fixture's helpers follow that order: Draw, then Start and End in turn, with
 * RequestSeries refreshing the client's view in between. SeriesPlay stands in for the game scene
 * and supplies the score, combo and tap log that End sends. The remaining tests cover refused
 * draws and redraws, their costs, and which cards gain experience.
 */
#include "local_server/rules/series.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/user.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/play/result_proxy.h"
#include "proxies/series/series_proxy.h"
#include "records/music/music_profile_master_dto.h"
#include "records/series/series_dto.h"
#include "records/settings/game_setting_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/play_vo.h"
#include "tests/support/played_taps.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using Status = SeriesDTO::SeriesStatus;

constexpr char EVENT[] = "event_series_test";
constexpr char SPECIAL_PROFILE[] = "music_profile_30_8001_0001";
// Played when the play index reaches 3. It belongs to SPECIAL_PROFILE, which SetUp registers as
// the event's special match.
constexpr char SPECIAL_MATCH[] = "music_30_8001_0001_2";
constexpr int DRAW_AP = 10;
constexpr int64_t HOUR = 60 * 60;
// The price of one redraw. The redraw test gives the player exactly this much, so one redraw
// leaves 0.
constexpr int REDRAW_GOLD = 50'000;

/// A play of a series song that scores so much more over the run, with its combo going on.
class SeriesPlay : public IMusicalGameData {
 public:
  // Both scores are totals of the run, not of the song: a second song that takes the run from
  // 10,000 to 20,000 is given those two numbers.
  SeriesPlay(int fromScore, int runScore, int combo) : m_fromScore(fromScore), m_runScore(runScore), m_combo(combo) {}

  // The log covers only what this song adds, from the earlier total up to the new one. The count
  // of 20 is the same as max_combo in GetResult.
  std::vector<TapLogVO> TapLogs() const override {
    return PlayedTaps(m_fromScore, m_runScore, 20, SHORTEST_SONG_NOTES);
  }
  MusicalDetailVO GetDetail() const override { return {}; }
  std::vector<MusicalSkillEventVO> CreateSkillEvents() const override { return {}; }
  MusicalResultVO GetResult() const override { return {.total_score = m_runScore, .max_combo = 20}; }
  MusicalEncounterResultVO GetEncounterResult() const override { return {GetResult()}; }
  // Here now_combo is the combo carried through the run, which may differ from the song's own
  // max_combo of 20.
  MusicalSeriesResultVO GetSeriesResult() const override {
    MusicalSeriesResultVO result{GetResult()};
    result.now_combo = m_combo;
    result.musical_evaluation = {20, 1, 0, 0, 2};
    return result;
  }
  ResultDTO::GameData CreateResultGameData(bool isClear, bool, bool) const override {
    return {.Score = m_runScore, .Combo = m_combo, .IsClear = isClear};
  }

 private:
  int m_fromScore;
  int m_runScore;
  int m_combo;
};

class SeriesHandlerTest : public ProxyTest {
 protected:
  void SetUp() override {
    const int64_t now = Server().Now();
    // Open since an hour ago, with a price in action points for the draw.
    Server().SetTable(std::vector{EventMasterVO{.code = EVENT,
                                                .event_type = 6,
                                                .start_at = now - HOUR,
                                                .end_at = now + 10 * HOUR,
                                                .result_start_at = now + 11 * HOUR,
                                                .result_end_at = now + 20 * HOUR,
                                                .required_action_point = DRAW_AP}});
    // Ties the event to the one profile whose songs are accepted as its special match.
    Server().SetTable(std::vector{local::SeriesSpecialMatchMasterVO{
        .code = "special", .event_master_code = EVENT, .music_profile_master_code = SPECIAL_PROFILE}});
    LogIn();
    // Comes after the login because it takes its leaders from the player's cards.
    GiveDecks(4);
  }

  /// A leader for each of so many of the four decks, from the first.
  void GiveDecks(int count) {
    // Writes the decks straight into the player's state, without a save request. Old decks are
    // cleared first, so a count of 0 leaves none. Deck index 1 is led by card 0, index 4 by card
    // 3; at() throws if the player has too few cards.
    Server().WithPlayer([count](local::Player& me) {
      auto& decks = me.State<local::SeriesDecks>().byEvent[EVENT];
      decks.clear();
      const auto& cards = me.State<local::CardsState>().cards;
      for (int index = 1; index <= count; ++index) {
        decks.push_back(MakeShared<DeckVO>(DeckVO{.deck_index = index, .card_id1 = cards.at(index - 1)->id}));
      }
    });
  }

  // Returns a copy, so a test can keep it and compare it with the run after later requests.
  local::SeriesRun RunOnServer() {
    local::SeriesRun run;
    Server().WithPlayer([&](local::Player& me) { run = local::SeriesRunOf(me, EVENT); });
    return run;
  }

  int ActionPointsOnServer() {
    int points = 0;
    Server().WithPlayer([&](local::Player& me) { points = local::ActionPoints(me); });
    return points;
  }

  SeriesProxy& Series() { return Proxy<SeriesProxy>(); }

  // The card lookup captures its own login handle instead of referring to the local one.
  Shared<SeriesDTO> RequestSeries() {
    const auto login = Login();
    const auto series =
        Series().RequestSeries(EVENT, [login](int64_t id) { return login->GetCard(id); }, login->RoomObjectRates());
    return *Await(series);
  }

  // The request has to come first, because the choices are set on the DTO that the proxy holds and
  // the draw request takes no levels or boost as arguments.
  void ChooseDraw(int lower, int upper, int boost) {
    RequestSeries();
    Series().SeriesDTO()->SetSelectedMinDifficulty(lower);
    Series().SeriesDTO()->SetSelectedMaxDifficulty(upper);
    Series().SeriesDTO()->SetSelectedBoostQuantity(boost);
  }

  void Draw(int lower = 1, int upper = 20, int boost = 0) {
    ChooseDraw(lower, upper, boost);
    const auto drawn = Series().RequestChoiceMusic(EVENT, Login()->User());
    Await(drawn);
  }

  // Expects both signs of a refusal: error 400 reported to the client, and a request that ends
  // without success. Each test checks for itself that nothing was paid.
  void DrawRefused(int lower, int upper, int boost) {
    ChooseDraw(lower, upper, boost);
    const auto refused = Series().RequestChoiceMusic(EVENT, Login()->User());
    EXPECT_EQ(AwaitFailure().code, 400);
    EXPECT_FALSE(Await(refused));
  }

  /// The next song of the run, as the list and the interval store it.
  void Start(const std::string& specialMatch = SPECIAL_MATCH) {
    // The server's play index chooses the song: 0 to 2 take that entry of the drawn list, 3 takes
    // specialMatch, which is otherwise ignored.
    const auto series = RequestSeries();
    const int index = series->PlayIndex();
    const auto& songs = series->SeriesMusicList()->MusicList();
    const std::string code = index < 3 ? songs.at(index)->MusicMaster()->Code() : specialMatch;
    Proxy<MusicalProxy>().SetSeriesMusicMasterCode(code, EVENT, index, 1, "", false, false, false, 1);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Await(Proxy<MusicalProxy>().RequestSeriesRhythmStart(Login())));
  }

  /// Whether the run is over.
  bool End(int runScore, bool isClear = true) {
    // The score before this song is read from the server, so that the tap log starts where the run
    // stands. The caller passes the new total of the run: after 10,000, End(20'000) plays a song
    // worth 10,000 with a combo of 20.
    int fromScore = 0;
    Server().WithPlayer([&](local::Player& player) { fromScore = player.State<local::SeriesRunState>().run.nowScore; });
    return *Await(Proxy<MusicalProxy>().RequestSeriesRhythmEnd(
        {isClear, MakeShared<SeriesPlay>(fromScore, runScore, runScore / 1000), Login(), &Proxy<ResultProxy>(),
         MakeShared<GameSettingDTO>()},
        Series().SeriesDTO()));
  }
};

TEST_F(SeriesHandlerTest, ADrawPaysTheEventsActionPointsTimesTheBoostForThreeSongsOfTheRange) {
  const int before = ActionPointsOnServer();
  Draw(8, 11, 2);
  // Boost 2 at 10 points each costs 20.
  EXPECT_EQ(ActionPointsOnServer(), before - 2 * DRAW_AP);
  EXPECT_EQ(Login()->User()->CurrentActionPoint(), before - 2 * DRAW_AP) << "the client is told";

  const auto series = RequestSeries();
  EXPECT_EQ(series->PlayStatus(), Status::Preparing);
  EXPECT_EQ(series->PlayIndex(), 0);
  EXPECT_EQ(series->SelectedBoostQuantity(), 2);
  // A set drops duplicates, so three entries at the end prove that no song was drawn twice.
  std::set<std::string> profiles;
  for (const auto& song : series->SeriesMusicList()->MusicList()) {
    EXPECT_THAT(song->MusicMaster()->DifficultyLevel(), testing::AllOf(testing::Ge(8), testing::Le(11)));
    EXPECT_EQ(song->MusicProfileMaster()->TermType(), MusicTermTypes::Default);
    profiles.insert(song->MusicProfileMaster()->Code());
  }
  EXPECT_EQ(profiles.size(), 3U) << "three different songs";
  ASSERT_EQ(series->Decks().size(), 4U);
  EXPECT_EQ(series->Decks()[0]->DeckIndex(), 4) << "the deck for all types comes first";
}

TEST_F(SeriesHandlerTest, AWrongDrawIsRefusedAndCostsNothing) {
  const int before = ActionPointsOnServer();
  DrawRefused(10, 12, 0);  // levels too close
  DrawRefused(10, 15, 7);  // no such boost
  // One point less than the event asks for, with levels and boost that are otherwise accepted.
  Server().WithPlayer([](local::Player& me) { me.State<local::UserState>().actionPoints = DRAW_AP - 1; });
  const int shortOf = ActionPointsOnServer();
  DrawRefused(10, 15, 0);
  EXPECT_EQ(ActionPointsOnServer(), shortOf);
  // Makes sure that the lowered points took effect, as the refusal above would otherwise prove
  // little.
  EXPECT_LT(shortOf, before);
  EXPECT_TRUE(RunOnServer().songs.empty());
}

TEST_F(SeriesHandlerTest, APlayIndexCountsTheSongsStartedAndTheSpecialMatchEndsTheRun) {
  Draw();
  // The points at the start are kept, so the final check measures only what the run itself earned.
  const int pointsBefore = [this] {
    int points = 0;
    Server().WithPlayer([&](local::Player& me) { points = local::EventPoints(me, EVENT); });
    return points;
  }();
  // The total of the run, as End expects it: 10,000, 20,000 and 30,000 after the three songs.
  int score = 0;
  for (int song = 1; song <= 3; ++song) {
    Start();
    // The index moves on at the start of a song, not at its end, so it is already 1 while the
    // first song plays.
    EXPECT_EQ(RunOnServer().playIndex, song);
    EXPECT_EQ(RunOnServer().status, static_cast<int>(local::SeriesStatus::IN_PLAY));
    score += 10'000;
    EXPECT_FALSE(End(score));
    const auto series = RequestSeries();
    EXPECT_EQ(series->PlayStatus(), Status::Interval);
    EXPECT_EQ(series->PlayIndex(), song) << "the interval shows the song after so many";
    EXPECT_EQ(series->NowScore(), score);
  }

  // The special match must be one of its own profile.
  Proxy<MusicalProxy>().SetSeriesMusicMasterCode("music_30_0101_0001_2", EVENT, 3, 1, "", false, false, false, 1);
  // The refused start must not move the play index: it stays 3, and so the Start below still picks
  // the special match.
  const auto ordinary = Proxy<MusicalProxy>().RequestSeriesRhythmStart(Login());
  EXPECT_EQ(AwaitFailure().code, 400);
  Start();
  EXPECT_EQ(RunOnServer().playIndex, 4) << "the special match is playing";
  EXPECT_TRUE(End(score + 15'000));

  const local::SeriesRun run = RunOnServer();
  EXPECT_EQ(run.status, static_cast<int>(local::SeriesStatus::FINISH));
  // Finishing clears the songs and sets the index back to 0, which is why the status must be
  // checked to tell a finished run from one just drawn.
  EXPECT_EQ(run.playIndex, 0);
  EXPECT_TRUE(run.songs.empty());
  // The run ends at 45,000. That gives 4 * 50 = 200 for the songs and 45,000 / 2,000 = 22 for the
  // score, as integer division drops the half: 222 points in all.
  Server().WithPlayer([&](local::Player& me) {
    EXPECT_EQ(local::SeriesHighScore(me, EVENT), score + 15'000);
    // Four songs cleared, and a point for every 2000 of the run's score.
    EXPECT_EQ(local::EventPoints(me, EVENT), pointsBefore + 4 * 50 + (score + 15'000) / 2'000);
  });
  const auto result = Proxy<ResultProxy>().GetResult();
  ASSERT_TRUE(result);
  EXPECT_EQ(RequestSeries()->PlayStatus(), Status::Finish);
}

TEST_F(SeriesHandlerTest, AFailedSongEndsTheRunAndCountsOnlyTheSongsCleared) {
  Draw();
  Start();
  EXPECT_FALSE(End(10'000));
  Start();
  // The failed song brings the run from 10,000 to 12,000. Its score still counts, but it adds no
  // 50 for a clear.
  EXPECT_TRUE(End(12'000, false));
  Server().WithPlayer([](local::Player& me) {
    // One cleared song and the score give 50 + 6 = 56. The sum is compared without a starting
    // value, so the player must begin with no event points.
    EXPECT_EQ(local::EventPoints(me, EVENT), 50 + 12'000 / 2'000);
    EXPECT_EQ(local::SeriesHighScore(me, EVENT), 12'000);
  });
  EXPECT_EQ(RunOnServer().status, static_cast<int>(local::SeriesStatus::FINISH));
}

TEST_F(SeriesHandlerTest, ADrawWhileTheRunRestsIsRefusedAndTheRunGoesOn) {
  Draw();
  Start();
  End(10'000);
  const local::SeriesRun resting = RunOnServer();
  const int before = ActionPointsOnServer();
  // The same range and boost as the Draw above, so it is the resting run that makes the server
  // refuse.
  DrawRefused(1, 20, 0);
  EXPECT_EQ(ActionPointsOnServer(), before);
  EXPECT_EQ(RunOnServer().songs, resting.songs);
  Start();
  // The second song starts as if the draw had not been tried.
  EXPECT_EQ(RunOnServer().playIndex, 2);
}

TEST_F(SeriesHandlerTest, ARedrawCostsGoldAndIsOnlyForSongsNotYetStarted) {
  Draw(5, 9);
  Server().WithPlayer([](local::Player& me) { me.State<local::UserState>().gold = REDRAW_GOLD; });
  const auto first = RunOnServer().songs;
  const auto redrawn = Series().RequestRechoiceMusic(EVENT, Login()->User());
  Await(redrawn);
  EXPECT_EQ(Login()->User()->Gold(), 0);
  EXPECT_EQ(RunOnServer().songs.size(), 3U);
  // The redraw request names no levels; the run keeps the range of its first draw.
  EXPECT_EQ(RunOnServer().lowerLevel, 5);
  EXPECT_EQ(RunOnServer().upperLevel, 9);

  // Too little gold.
  const auto poor = Series().RequestRechoiceMusic(EVENT, Login()->User());
  EXPECT_EQ(AwaitFailure().code, 400);
  EXPECT_FALSE(Await(poor));

  // Enough gold for another redraw, so that the next refusal can only come from the song being
  // started.
  Server().WithPlayer([](local::Player& me) { me.State<local::UserState>().gold = REDRAW_GOLD; });
  Start();
  const auto playing = Series().RequestRechoiceMusic(EVENT, Login()->User());
  EXPECT_EQ(AwaitFailure().code, 400);
  EXPECT_FALSE(Await(playing));
  // The full amount is still there: a refused redraw takes nothing.
  Server().WithPlayer([](local::Player& me) { EXPECT_EQ(me.State<local::UserState>().gold, REDRAW_GOLD); });
}

TEST_F(SeriesHandlerTest, ASongWhoseDeckHasNoLeaderDoesNotStart) {
  // Leaves the event without decks. The draw still goes through, and the missing leader matters
  // only at the start of a song.
  GiveDecks(0);
  Draw();
  // Sets the song by hand instead of calling Start, which asserts that the start succeeds.
  Proxy<MusicalProxy>().SetSeriesMusicMasterCode(RunOnServer().songs.front(), EVENT, 0, 1, "", false, false, false, 1);
  const auto leaderless = Proxy<MusicalProxy>().RequestSeriesRhythmStart(Login());
  EXPECT_EQ(AwaitFailure().code, 400);
  // A refused start does not count as a song started.
  EXPECT_EQ(RunOnServer().playIndex, 0);
}

TEST_F(SeriesHandlerTest, ACancelEndsTheRunWithItsSong) {
  Draw();
  Start();
  Await(Proxy<MusicalProxy>().RequestSeriesCancel());
  EXPECT_EQ(RunOnServer().status, static_cast<int>(local::SeriesStatus::FINISH));
  EXPECT_TRUE(RunOnServer().songs.empty());
  // The song in progress is dropped together with the run; an empty key means that no play is
  // running.
  Server().WithPlayer([](local::Player& me) { EXPECT_TRUE(me.State<local::RunningPlayState>().key.empty()); });
}

TEST_F(SeriesHandlerTest, ASongTrainsTheCardsOfItsSeriesDeckAndNoOthers) {
  Draw();
  // Lists the experience in the order of the player's cards, so the same position before and after
  // means the same card.
  const auto cardExp = [this] {
    std::vector<int> exp;
    Server().WithPlayer([&](local::Player& me) {
      for (const auto& card : me.State<local::CardsState>().cards) exp.push_back(card->level_exp);
    });
    return exp;
  };
  const std::vector<int> before = cardExp();
  // Read before Start, while the first entry of the list is the song about to be played.
  const int feelType =
      static_cast<int>(RequestSeries()->SeriesMusicList()->MusicList().front()->MusicProfileMaster()->FeelType());
  Start();
  End(10'000);
  const std::vector<int> after = cardExp();
  // The decks' leaders are the first four cards, deck index = feel type.
  for (size_t i = 0; i < after.size(); ++i) {
    // Feel types count from 1 and cards from 0: a song of type 2 uses deck 2, whose leader is card
    // 1.
    if (static_cast<int>(i) == feelType - 1) {
      EXPECT_GT(after[i], before[i]) << "the leader of the song's deck";
    } else {
      EXPECT_EQ(after[i], before[i]) << "card " << i << " plays in no deck of this song";
    }
  }
}

}  // namespace
}  // namespace tunora
