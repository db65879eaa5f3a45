/*
 * Plays songs from start to result against the test's local server and checks what the player
 * gains, what the server refuses and what survives a cut-off game. Start sets the song, asks the
 * server to begin and stores resume data; SendEnd or End then sends a FinishedPlay, which brings a
 * score, a combo and taps without a song being played. The result is read from ResultProxy, and
 * the funds from the login record. Tests of a cut-off play put QuitClient and LogIn between the
 * two and load the stored data before the end goes out again.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "local_server/rules/items.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/user.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/music/parade_music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/play/result_proxy.h"
#include "proxies/ranking/ranking_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/deck/deck_dto.h"
#include "records/item/auto_ticket_dto.h"
#include "records/item/auto_ticket_list_dto.h"
#include "records/music/music_auto_mode_dto.h"
#include "records/music/parade_music_dto.h"
#include "records/play/bonus_reward_dto.h"
#include "records/play/music_resume_master_dto.h"
#include "records/play/rhythm_end_dto.h"
#include "records/ranking/ranking_dto.h"
#include "records/settings/game_setting_dto.h"
#include "records/story/story_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "server/vo/play_vo.h"
#include "tests/support/played_taps.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using AutoPlayMode = ResultDTO::GameData::AutoPlayMode;
using Rank = ResultDTO::Rank;

// Costs 4 AP; gives 40 EXP and 500 gold. Scores: 33,000, 66,000, 99,000, 166,000. Combos: 17, 33, 50, 66.
constexpr char FIRST_SERVE_EASY[] = "music_30_0101_0001_1";
/// Of every song played here.
constexpr int FIRST_SERVE_NOTES = 66;

// Stands in for the finished song that RequestRhythmEnd is given. One result serves as the single,
// encounter and series result alike, and the detail and the skill events stay empty.
class FinishedPlay : public IMusicalGameData {
 public:
  /// Without taps, those that a play of one of the songs here could have sent.
  FinishedPlay(int score, int combo, std::optional<std::vector<TapLogVO>> taps = std::nullopt)
      : m_result{.total_score = score, .max_combo = combo},
        m_taps(taps ? std::move(*taps) : PlayedTaps(0, score, combo, FIRST_SERVE_NOTES)) {}

  std::vector<TapLogVO> TapLogs() const override { return m_taps; }
  MusicalDetailVO GetDetail() const override { return {}; }
  std::vector<MusicalSkillEventVO> CreateSkillEvents() const override { return {}; }
  MusicalResultVO GetResult() const override { return m_result; }
  MusicalEncounterResultVO GetEncounterResult() const override { return {m_result}; }
  MusicalSeriesResultVO GetSeriesResult() const override { return {m_result}; }
  // useAutoTicket matters only together with isAuto: a ticket without auto play gives NO_USE, auto
  // play with a ticket AUTO_TICKET, and auto play alone DAILY_AUTO_PLAY.
  ResultDTO::GameData CreateResultGameData(bool isClear, bool isAuto, bool useAutoTicket) const override {
    const AutoPlayMode mode = useAutoTicket ? AutoPlayMode::AUTO_TICKET : AutoPlayMode::DAILY_AUTO_PLAY;
    return {.Score = m_result.total_score,
            .Combo = m_result.max_combo,
            .IsClear = isClear,
            .AutoPlay = isAuto ? mode : AutoPlayMode::NO_USE};
  }

 private:
  MusicalResultVO m_result;
  // Held apart from m_result, so that a test can pass taps that disagree with the score or the
  // combo, as the refused plays do. With none passed, both come from the same two figures and
  // agree.
  std::vector<TapLogVO> m_taps;
};

class PlayTest : public ProxyTest {
 protected:
  // A test names only what it changes: Start({}) plays FIRST_SERVE_EASY by hand at boost 1.
  struct Options {
    std::string music = FIRST_SERVE_EASY;
    int boost = 1;
    bool isAuto = false;
    bool useTicket = false;
  };

  MusicalProxy& Play() { return Proxy<MusicalProxy>(); }

  // A failed ASSERT leaves this helper but not the test that called it, which then runs on without
  // resume data.
  void Start(const Options& options) {
    Play().SetMusicMasterCode(options.music, "", 1, "", false, options.isAuto, options.useTicket, options.boost, "");
    ASSERT_TRUE(Await(Play().RequestRhythmStart(Login())));
    // Saved once the server has accepted the start, so that a QuitClient from here on leaves a
    // play to come back to.
    Play().SaveResumeData("");
  }

  Answer<bool> SendEnd(int score, int combo, bool isClear = true, bool isResumed = false) {
    return SendEnd(MakeShared<FinishedPlay>(score, combo), isClear, isResumed);
  }
  // Only sends; the caller awaits the answer or the failure. An answer that arrives carries a bool
  // of its own, so the two need separate checks: no answer means that the end failed, while an
  // answer of false is still a success.
  Answer<bool> SendEnd(Shared<FinishedPlay> play, bool isClear = true, bool isResumed = false) {
    return Play().RequestRhythmEnd(
        {isClear, std::move(play), Login(), &Proxy<ResultProxy>(), MakeShared<GameSettingDTO>(), isResumed});
  }

  // Throws because a gtest ASSERT cannot leave a function that returns a value, and going on would
  // read a result that this play did not give.
  Shared<ResultDTO> End(int score, int combo, bool isClear = true) {
    if (!Await(SendEnd(score, combo, isClear))) throw std::runtime_error("the play did not end");
    return Proxy<ResultProxy>().GetResult();
  }

  // Asks the server again at each call, so the songs it gives include the plays that have ended
  // since the last one.
  MusicSelectProxy& SongList() {
    EXPECT_TRUE(Await(Proxy<MusicSelectProxy>().RequestMusicsSelect()));
    return Proxy<MusicSelectProxy>();
  }

  ParadeMusicSelectProxy& Parade() {
    EXPECT_TRUE(Await(Proxy<ParadeMusicSelectProxy>().RequestParadeMusics(true)));
    return Proxy<ParadeMusicSelectProxy>();
  }
};

TEST_F(PlayTest, TheResultHoldsTheValuesBeforeAndTheLoginRecordThoseAfter) {
  // user and leader are the held records and follow the play's end, while gold and actionPoints
  // are copies that keep the figures from before it.
  const auto user = Login()->User();
  const auto leader = Login()->GetDeck(1)->LeaderCard();
  const int gold = user->Gold();
  const int actionPoints = user->CurrentActionPoint();

  // Boost multiplies both cost and gain: 3 x 4 = 12 AP, taken at the start, and 3 x 500 = 1500
  // gold, paid at the end.
  Start({.boost = 3});
  EXPECT_EQ(user->CurrentActionPoint(), actionPoints - 12);
  const auto result = End(99000, 33);

  EXPECT_EQ(result->NowGold(), gold);
  EXPECT_EQ(user->Gold(), gold + 1500);
  EXPECT_EQ(result->PreviousUserDTO()->Rank(), 1);
  EXPECT_EQ(user->Rank(), 2);
  EXPECT_EQ(result->UserRankMasters().size(), 2);
  EXPECT_TRUE(result->RhythmEnd()->UserRankupReward());
  // The result's deck keeps the card as it was before the play, at level 1, although the same
  // leader has reached level 3 in the login record.
  EXPECT_EQ(result->ResultDeck().at(0)[0]->Card()->Level(), 1);
  EXPECT_EQ(leader->Level(), 3);
  EXPECT_EQ(result->ScoreRank(), Rank::RankA);
  EXPECT_EQ(result->ComboRank(), Rank::RankB);
  // 99,000 reaches three score goals, the one at exactly 99,000 included; a combo of 33 reaches
  // two, 17 and 33; the clear itself adds one.
  EXPECT_EQ(result->Reward()->AchieveRewards().size(), 3 + 2 + 1);
  EXPECT_FALSE(result->CharacterRankupRewards().empty());
  EXPECT_FALSE(Play().HasResumeData());

  Start({});
  // Lower in score than the first play but higher in combo, so only the combo is a record. The
  // goals at 33,000 and 66,000 were paid the first time, which leaves the combo of 50 as the one
  // new reward.
  const auto second = End(70000, 50);
  EXPECT_EQ(second->HighScore(), 99000);
  EXPECT_FALSE(second->IsNewRecordScore());
  EXPECT_TRUE(second->IsNewRecordCombo());
  ASSERT_EQ(second->Reward()->AchieveRewards().size(), 1);
  EXPECT_EQ(second->Reward()->AchieveRewards()[0]->Value(), 50);

  const auto song = SongList().PullSelectedMusic();
  // Counts plays, not boost: the first one at boost 3 is still a single clear.
  EXPECT_EQ(song->TotalClearCount(), 2);
  EXPECT_EQ(song->ScoreRank(), MusicRanks::B) << "the list asks for more than the threshold";
}

TEST_F(PlayTest, AScoreThatThePlayCannotHaveGivenIsRefused) {
  constexpr int MOST = std::numeric_limits<int>::max();
  // One note more than the song has, 67 against 66.
  std::vector<TapLogVO> overlong = PlayedTaps(0, 40000, 20, FIRST_SERVE_NOTES + 1);
  // The first and last rows fail on the same sum, once with a log that holds next to nothing and
  // once by a single point, 40,001 claimed for taps built to give 40,000. The combo row claims 66
  // for taps built with a combo of 20.
  const struct {
    const char* what;
    Shared<FinishedPlay> play;
    const char* refusal;
  } plays[] = {
      {"a log of one empty tap", MakeShared<FinishedPlay>(MOST, 0, std::vector<TapLogVO>{{}}),
       "That score is not what the play's taps add up to."},
      {"taps that add up to a score that no note gives", MakeShared<FinishedPlay>(MOST, 20),
       "That score cannot be right."},
      {"more taps than notes", MakeShared<FinishedPlay>(40000, 20, overlong),
       "That result has more notes than the song."},
      {"more combo than hits", MakeShared<FinishedPlay>(40000, 66, PlayedTaps(0, 40000, 20, FIRST_SERVE_NOTES)),
       "That combo cannot be right."},
      {"a score that the taps do not add up to", MakeShared<FinishedPlay>(40001, 20, PlayedTaps(0, 40000, 20, 66)),
       "That score is not what the play's taps add up to."},
  };
  // One start serves every row. A refused end must leave the play running on the server, or the
  // rows after it would be refused for another reason and the true end at the bottom could not be
  // taken.
  Start({});
  for (const auto& [what, play, refusal] : plays) {
    const auto refused = SendEnd(play);
    const Failure failure = AwaitFailure();
    EXPECT_EQ(failure.code, 400) << what;
    EXPECT_EQ(failure.message, refusal) << what;
  }
  EXPECT_TRUE(End(40000, 20)->IsClear()) << "the play goes on, and its true result is taken";
}

TEST_F(PlayTest, ContinuingCostsGemsAndGivingUpGainsNothing) {
  // Continuing costs 50 gems, so the 70 set here leave 20. They are set on the server's player,
  // and the login record shows what is left after the answer to the continue.
  Server().WithPlayer([](local::Player& player) { player.State<local::UserState>().freeGems = 70; });
  const int gold = Login()->User()->Gold();
  Start({});
  EXPECT_TRUE(Await(Play().RequestRhythmContinue(Login()->User())));
  EXPECT_EQ(Login()->User()->FreePulseGem(), 20);

  // An end that is not a clear is accepted and has a result, but it pays no gold and leaves the
  // song uncleared in the list.
  EXPECT_FALSE(End(5000, 3, false)->IsClear());
  EXPECT_EQ(Login()->User()->Gold(), gold);
  EXPECT_FALSE(SongList().PullSelectedMusic()->IsCleared());
}

TEST_F(PlayTest, ResumesAfterARestartWithItsKeyAndTapLogs) {
  Start({.boost = 2});
  Play().SaveSkillTimetables({});
  // The keys are stored as text, and as text "10" comes before "2". Written out of order here, the
  // taps must still come back by number: 1, 2, 10.
  for (const int number : {2, 10, 1}) {
    MakeShared<MusicResumeMasterDTO>()->UpdateVO({"A tap's resume row"}, std::to_string(number), TapLogVO{.id = number},
                                                 Play().MasterWriter());
  }
  QuitClient();
  LogIn();

  ASSERT_TRUE(Play().HasResumeData());
  // Comes before LoadResumeData, and both come before the title, the taps or the end are used:
  // after the login, these rest on what was stored.
  Play().PrepareResume();
  std::ignore = Play().LoadResumeData();
  EXPECT_EQ(Play().MusicTitle(), "First Serve");
  std::vector<int> numbers;
  for (const TapLogVO& log : Play().GetTapLogs()) numbers.push_back(log.id);
  EXPECT_EQ(numbers, (std::vector{1, 2, 10}));
  // 2 x 500 gold: the boost chosen before the restart still holds for the end sent after it.
  EXPECT_EQ(End(40000, 20)->GainGold(), 1000);
  EXPECT_TRUE(Play().GetTapLogs().empty());
}

TEST_F(PlayTest, AResumedPlaysEndGoesAsTheEndCutOffAndHasItsAnswerCountedOnce) {
  const int gold = Login()->User()->Gold();
  Start({});
  // The server counts the end, and the game is cut off before it reads the answer.
  Server().LoseNext("/api/musics");
  // The answer is dropped because none can arrive; the failure is what shows that the call has
  // gone out and come to nothing.
  std::ignore = SendEnd(40000, 20);
  AwaitFailure();
  QuitClient();
  LogIn();
  ASSERT_TRUE(Play().HasResumeData());
  Play().PrepareResume();
  std::ignore = Play().LoadResumeData();
  // Sends the same score a second time, now marked as resumed by the last argument. The server
  // must know it as the end that it has already counted, so gold rises by 500 once and the play
  // count stays at 1.
  const auto isCountedNow = Await(SendEnd(40000, 20, true, true));
  ASSERT_TRUE(isCountedNow) << "the end failed";
  // True although the counting was done before the cut: the client now gets the answer that it
  // missed, and the result with it.
  EXPECT_TRUE(*isCountedNow);
  EXPECT_EQ(Proxy<ResultProxy>().GetResult()->GainGold(), 500);
  EXPECT_EQ(Login()->User()->Gold(), gold + 500);
  EXPECT_FALSE(Play().HasResumeData());
  Server().WithPlayer([](local::Player& player) { EXPECT_EQ(local::RecordOf(player, FIRST_SERVE_EASY).playCount, 1); });
}

TEST_F(PlayTest, AResumedPlayThatTheServerHasEndedIsLetGoAsCountedWithoutAFailure) {
  Start({});
  // The client goes first and the server's play after it, so the next login finds resume data for
  // a play that the server does not hold.
  QuitClient();
  // The end sent before the game was cut off reached the server, which holds the play no more.
  Server().WithPlayer([](local::Player& player) { player.State<local::RunningPlayState>() = {}; });
  LogIn();
  Play().PrepareResume();
  std::ignore = Play().LoadResumeData();
  const auto isCountedNow = Await(SendEnd(40000, 20, true, true));
  ASSERT_TRUE(isCountedNow) << "the end failed";
  // An answer did come, so this is no failure; its false says that the end was not counted now,
  // and the resume data goes all the same.
  EXPECT_FALSE(*isCountedNow);
  EXPECT_FALSE(Play().HasResumeData());
}

TEST_F(PlayTest, OnlyAnEndThatTheServerDoesNotKnowDropsTheResumeData) {
  // A 500 says nothing about the play, so its data stays for another try; a 404 says that there is
  // no such play to resume. The 500 goes first, and the 404 turn starts a new play over the data
  // it left.
  for (const int status : {500, 404}) {
    Start({});
    Server().FailNext("/api/musics", status);
    const auto failed = SendEnd(40000, 20);
    AwaitFailure();
    EXPECT_EQ(Play().HasResumeData(), status != 404);
  }
}

// The end went before the cut, and was counted then or never came: after the restart it goes again as the same call,
// is counted once, and its result shows the figures of the play that was ended, with the stored rows let go.
TEST_F(PlayTest, AKeptEndSentAgainAfterARestartIsCountedOnceWithItsResult) {
  // Both turns look the same to the client, which sees a failure and keeps the end. Only the
  // server differs, and the gold and the play count must come out equal.
  for (const bool reachedTheServer : {true, false}) {
    SCOPED_TRACE(reachedTheServer ? "counted before the cut" : "never came");
    // Read again in each turn, because the turn before has already added 500 gold and one play.
    const int gold = Login()->User()->Gold();
    // The server's player is reached only inside the callback, so the count is carried out through
    // a captured variable.
    const int plays = [&] {
      int count = 0;
      Server().WithPlayer([&](local::Player& player) { count = local::RecordOf(player, FIRST_SERVE_EASY).playCount; });
      return count;
    }();
    Start({});
    if (reachedTheServer) {
      Server().LoseNext("/api/musics");
    } else {
      Server().FailNext("/api/musics");
    }
    std::ignore = SendEnd(40000, 20);
    AwaitFailure();
    QuitClient();
    LogIn();
    ASSERT_TRUE(Play().HasKeptEnd());
    std::ignore = Play().LoadResumeData();
    // Takes no score or combo, since it sends the end that was kept. The 40,000 in the result can
    // therefore come only from before the restart.
    const auto leads = Await(Play().RequestKeptEnd(Login(), &Proxy<ResultProxy>(), nullptr, nullptr));
    ASSERT_TRUE(leads) << "the end failed";
    EXPECT_EQ(*leads, MusicalProxy::KeptEndLeads::Result);
    const Shared<ResultDTO> result = Proxy<ResultProxy>().GetResult();
    EXPECT_EQ(result->Score(), 40000);
    EXPECT_EQ(result->GainGold(), 500);
    EXPECT_EQ(Login()->User()->Gold(), gold + 500);
    EXPECT_FALSE(Play().HasResumeData());
    Server().WithPlayer(
        [&](local::Player& player) { EXPECT_EQ(local::RecordOf(player, FIRST_SERVE_EASY).playCount, plays + 1); });
  }
}

// The server no longer has the answer to the kept end, nor the play: the play is let go without a result and without
// a failure, and nothing is counted.
TEST_F(PlayTest, AKeptEndThatTheServerNoLongerAnswersIsLetGoWithoutAResult) {
  Start({});
  Server().FailNext("/api/musics");
  std::ignore = SendEnd(40000, 20);
  AwaitFailure();
  QuitClient();
  // Emptied while the client is away, so that the end sent again finds no running play to count.
  Server().WithPlayer([](local::Player& player) { player.State<local::RunningPlayState>() = {}; });
  LogIn();
  std::ignore = Play().LoadResumeData();
  const auto leads = Await(Play().RequestKeptEnd(Login(), &Proxy<ResultProxy>(), nullptr, nullptr));
  ASSERT_TRUE(leads) << "the end failed";
  // leads holds a value because the call was answered; the value itself says that there is no
  // result to show.
  EXPECT_EQ(*leads, MusicalProxy::KeptEndLeads::WithoutResult);
  EXPECT_FALSE(Play().HasResumeData());
  Server().WithPlayer([](local::Player& player) { EXPECT_EQ(local::RecordOf(player, FIRST_SERVE_EASY).playCount, 0); });
}

// The kept end is turned down when it goes again after the restart, as it would be at every start after: it is let
// go, and the failure is told once, with no retry offered. One that gets no answer stays for the next start.
TEST_F(PlayTest, AKeptEndThatTheServerTurnsDownIsLetGoAndOneWithoutAnAnswerStays) {
  // A 400 is a verdict on this very end, and sending it again would change nothing; a 500 leaves
  // the matter open, so retry and resume data both stay. The 400 turn comes first and leaves no
  // kept end behind for the next turn's start.
  for (const int status : {400, 500}) {
    SCOPED_TRACE(status);
    Start({});
    // This first failure is what leaves a kept end; the one set after the login, with the status
    // under test, meets that end when it is sent again.
    Server().FailNext("/api/musics");
    std::ignore = SendEnd(40000, 20);
    AwaitFailure();
    QuitClient();
    LogIn();
    std::ignore = Play().LoadResumeData();
    Server().FailNext("/api/musics", status, "That result cannot be right.");
    const auto leads = Play().RequestKeptEnd(Login(), &Proxy<ResultProxy>(), nullptr, nullptr);
    const Failure failure = AwaitFailure();
    EXPECT_EQ(failure.code, status);
    EXPECT_EQ(static_cast<bool>(failure.retry), status != 400);
    // Neither status brings an answer, so a caller learns of both through the failure alone.
    EXPECT_FALSE(HasArrived(leads));
    EXPECT_EQ(Play().HasResumeData(), status != 400);
  }
}

TEST_F(PlayTest, AutoPlaysCountForFewerGoals) {
  const auto offers = *Await(Proxy<MusicSelectProxy>().RequestAutoTicketList());
  const int held = offers->HaveTicketQuantity();
  // The second product on offer brings five tickets.
  const auto bought = Proxy<MusicSelectProxy>().RequestExchangeAutoTicket(offers->Products().at(1).goods->Code());
  EXPECT_EQ(Await(bought)->AutoTicket()->Quantity(), held + 5);

  // By hand, 40,000 and a combo of 66 would reach one score goal and all four combo goals. With a
  // ticket the play pays for none of them.
  Start({.isAuto = true, .useTicket = true});
  EXPECT_TRUE(End(40000, 66)->Reward()->AchieveRewards().empty());
  // Still finds two goals to be paid, so the ticket play before it has not used them up.
  Start({.isAuto = true});
  EXPECT_EQ(End(40000, 66)->Reward()->AchieveRewards().size(), 2) << "score C and clear C, but no combo";

  EXPECT_EQ(SongList().AutoMode()->RemainCount(), 2);
  // Five bought and one spent makes four more than before: the daily auto play takes no ticket.
  EXPECT_EQ(SongList().AutoMode()->AutoTicket()->Quantity(), held + 4);
  // Both auto plays ended with a combo of 66, yet neither sets the song's best combo.
  EXPECT_EQ(SongList().PullSelectedMusic()->BestCombo(), 0);
}

TEST_F(PlayTest, AClearedSongDropsTheItemsOfTheItemEventsThatRun) {
  const int64_t now = Server().Now();
  // "fair" began a minute ago and has a minute left, while "over" ended 30 seconds ago.
  // fmt::format reads braces as its own, so those of the JSON are doubled here, but not in the
  // next table, which is not formatted.
  Server().SetTable("event_masters", ParseJson(fmt::format(R"([
    {{"code": "fair", "event_type": 2, "start_at": {0}, "end_at": {1}}},
    {{"code": "over", "event_type": 2, "start_at": {0}, "end_at": {2}}}])",
                                                           now - 60, now + 60, now - 30)));
  Server().SetTable("event_item_masters", ParseJson(R"([
    {"code": "a", "event_master_code": "fair", "item_master_code": "FESTIVAL_RIBBON", "drop_quantity": 3},
    {"code": "b", "event_master_code": "over", "item_master_code": "STORY_KEY", "drop_quantity": 1}])"));
  // Counts on the server's player rather than in the client's records, so it shows what was really
  // granted.
  const auto held = [&](const std::string& item) {
    int quantity = 0;
    Server().WithPlayer([&](local::Player& player) { quantity = local::ItemCount(player, item); });
    return quantity;
  };
  const int ribbons = held("FESTIVAL_RIBBON");
  const int keys = held("STORY_KEY");

  // Boost multiplies the drop as well: 2 x 3 = 6 ribbons. They come as one reward, not as one for
  // each step of boost.
  Start({.boost = 2});
  const auto& rewards = End(99000, 33)->RhythmEnd()->Rewards();
  EXPECT_EQ(held("FESTIVAL_RIBBON"), ribbons + 6);
  EXPECT_EQ(held("STORY_KEY"), keys);
  EXPECT_EQ(
      std::ranges::count_if(rewards, [](const auto& reward) { return reward->GainMasterCode() == "FESTIVAL_RIBBON"; }),
      1);

  Start({});
  // Not a clear, so the event drops nothing and the count stays at the six from before.
  End(1000, 1, false);
  EXPECT_EQ(held("FESTIVAL_RIBBON"), ribbons + 6);
}

TEST_F(PlayTest, AStoryTakesThePlaceOfAnUnfinishedSeries) {
  Server().SetTable("story_masters", ParseJson(R"([{"code": "story", "court_category": "clay"}])"));
  LogIn();
  // Leaves a series open on purpose. Setting the story must end it, or IsEventSeries would still
  // hold for the story's play.
  Play().SetSeriesMusicMasterCode("other", "event", 2, 3, "", false, false, false, 1);
  Play().SetStoryMusicMasterCode(FIRST_SERVE_EASY, *Finder().FindMaster<StoryMasterDTO>("story"));
  EXPECT_FALSE(Play().IsEventSeries());
  EXPECT_EQ(Play().CourtCategory(), "clay");
}

TEST_F(PlayTest, AStorysPlayNeedsNoKeyAndItsEndDropsTheResumeData) {
  Server().SetTable("story_masters", ParseJson(R"([{"code": "story"}])"));
  LogIn();
  ASSERT_TRUE(Await(Play().RequestStoryGameStart("story")));
  Play().SaveResumeData("story");
  ASSERT_TRUE(Play().HasResumeData());

  ASSERT_TRUE(Await(Play().RequestStoryGameEnd("story")));
  EXPECT_FALSE(Play().HasResumeData());

  const auto refused = Play().RequestStoryGameStart("no_such_story");
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("no_such_story"));
  // The failure was taken without its retry, so the answer ends up empty instead of waiting on.
  EXPECT_FALSE(Await(refused));
}

TEST_F(PlayTest, TheListIsFilteredSortedAndKeepsItsSelection) {
  using enum MusicDifficulties;
  MusicSelectProxy& list = SongList();
  const auto titles = [&](MusicDTO::Filter filter, MusicDTO::Sort sort) {
    std::vector<std::string> shown;
    for (const auto& music : list.UpdateMusics(Hard, MusicTermTypes::Default, filter, sort))
      shown.push_back(music->Title());
    return shown;
  };
  using Titles = std::vector<std::string>;
  EXPECT_EQ(titles(MusicDTO::Filter::None, MusicDTO::Sort::Default).size(), 10) << "without the locked songs";
  // The same three songs are asked for in two orders, which tells the sort from the filter: Ember
  // Sky comes first by title and last by level.
  EXPECT_EQ(titles(MusicDTO::Filter::Red, MusicDTO::Sort::Title), (Titles{"Ember Sky", "First Serve", "Love All"}));
  EXPECT_EQ(titles(MusicDTO::Filter::Red, MusicDTO::Sort::Level), (Titles{"First Serve", "Love All", "Ember Sky"}));

  list.PushSelectedMusic("music_profile_30_0201_0001");
  list.PushSelectedTerm(MusicTermTypes::Event);
  // A code that the list cannot match must not leave the selection empty: the next pull still
  // gives a song, First Serve.
  list.PushSelectedMusic("gone");
  EXPECT_EQ(list.PullSelectedMusic()->Title(), "First Serve");
  EXPECT_EQ(list.SelectedTerm(), MusicTermTypes::Event) << "the sample's point event has songs";
  // With a term named, the pull gives another song than the one just above, and its notes are
  // those of Hard, the difficulty last asked for.
  EXPECT_EQ(list.PullSelectedMusic(MusicTermTypes::Default)->MusicMaster()->MusicalBmFile(),
            "contents/musical/music/music_0002/bm/bm_music_0002_hard.txt");
  EXPECT_EQ(list.Magnification(), 1);
  EXPECT_TRUE(list.ShouldShowBoostGuide());
  list.SetBoostGuideShown();
  // The list is requested again here, so the guide stays away after a fresh answer too.
  EXPECT_FALSE(SongList().ShouldShowBoostGuide());
}

TEST_F(PlayTest, TheParadeIsNewOnceAndCelebratesAFirstClearOnce) {
  EXPECT_TRUE(SongList().IsParadeNew());
  // Stops the test on a short list, since the lines below index both songs.
  ASSERT_EQ(Parade().ParadeMusics().size(), 2);
  EXPECT_FALSE(Parade().ParadeMusics()[1]->IsUnlock());
  EXPECT_FALSE(Parade().ParadeMusics()[0]->Mission().at(0)->Stamp());
  // Having requested the parade is enough for it to count as seen.
  EXPECT_FALSE(SongList().IsParadeNew());

  Parade().PushSelectedParadeMusic("music_profile_30_6001_0001");
  Start({.music = "music_30_6001_0001_1"});
  End(40000, 20);
  EXPECT_EQ(Play().ParadeResultMission().size(), 1);
  // Each turn fetches the parade again. The first clear is reported in the first turn only, while
  // the stamp and the second song's unlocking last.
  for (const bool isFirst : {true, false}) {
    ParadeMusicSelectProxy& parade = Parade();
    parade.CreateClearedParadeMusics();
    EXPECT_EQ(parade.PullSelectedParadeMusic()->IsFirstCleared(), isFirst);
    EXPECT_TRUE(parade.ParadeMusics()[0]->Mission().at(0)->Stamp());
    EXPECT_TRUE(parade.ParadeMusics()[1]->IsUnlock());
  }
}

TEST_F(PlayTest, AnAppealMovieWithoutASongLeavesTheParadesSelection) {
  Parade().PushSelectedParadeMusic("music_profile_30_6002_0001");
  // This answer has a movie and no songs, so a selection taken from it would come out empty; the
  // one pushed before must remain.
  Server().Serve("/api/musics/parade_list", R"({"appeal_animations": [{"file_name": "movie"}]})");
  EXPECT_EQ(Parade().PullSelectedParadeMusic()->MusicProfileMaster()->Title(), "Victory Lap");
}

TEST_F(PlayTest, AScoreEntersThisWeeksRankingAmongTheRivals) {
  Start({});
  End(400000, 66);
  const auto rankings = *Await(Proxy<RankingProxy>().RequestRanking(FIRST_SERVE_EASY));
  EXPECT_EQ(rankings->Item(0)->MyRank(), 1);
  EXPECT_TRUE(rankings->Item(0)->Ranks().at(0)->IsOwn());
  // A rank of 0 means that the player has no place in this second ranking.
  EXPECT_EQ(rankings->Item(1)->MyRank(), 0);
  EXPECT_EQ(rankings->CardAssetsBindleNames().size(), 7 + 6);
}

}  // namespace
}  // namespace tunora
