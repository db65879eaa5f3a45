/*
 * Runs the encounter event from the client's proxies to the local server: a cleared play meets a
 * partner, later plays add practice points, and the contact ends by reaching the top rank, by
 * giving up or by running out of time. Each play first asks for the encounter info, starts the
 * song and then sends its end. The tests move the server's clock through the event's phases and
 * compare the info, the history and the event page after each step.
 */
#include <stdexcept>

#include "local_server/rules/encounter.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/play/result_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/encounter/encounter_dto.h"
#include "records/encounter/encounter_history_dto.h"
#include "records/encounter/event_encounter_dto.h"
#include "records/event/event_rankings_dto.h"
#include "records/play/rhythm_end_dto.h"
#include "records/settings/game_setting_dto.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/play_vo.h"
#include "tests/support/played_taps.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using PartnerStatus = EncounterCharacterDTO::EncounterCharacterStatus;
using EncountingStatus = RhythmEndDTO::EncounterResultDTO::EncountingStatus;

constexpr char EVENT[] = "event_practice";
constexpr char SONG[] = "music_30_0101_0001_1";
constexpr int SONG_NOTES = 66;
constexpr int64_t HOUR = 60 * 60;
/// Of the sample's practice partners; the first levels' S rank is 2000 practice points.
constexpr int64_t CONTACT_SECONDS = HOUR;

// Stands in for a finished song. Score and combo are the same for each play, so plays differ in
// their practice points and in whether they were cleared.
class PracticePlay : public IMusicalGameData {
 public:
  explicit PracticePlay(int practicePoints) : m_points(practicePoints) {}

  std::vector<TapLogVO> TapLogs() const override {
    // The taps are made from the same score and combo that GetResult reports, so the log and the
    // result agree.
    return PlayedTaps(0, RESULT.total_score, RESULT.max_combo, SONG_NOTES);
  }
  MusicalDetailVO GetDetail() const override { return {}; }
  std::vector<MusicalSkillEventVO> CreateSkillEvents() const override { return {}; }
  MusicalResultVO GetResult() const override { return RESULT; }
  MusicalEncounterResultVO GetEncounterResult() const override {
    MusicalEncounterResultVO result{RESULT};
    result.event_encounter_point = m_points;
    return result;
  }
  MusicalSeriesResultVO GetSeriesResult() const override { return {RESULT}; }
  ResultDTO::GameData CreateResultGameData(bool isClear, bool, bool) const override {
    return {.Score = RESULT.total_score, .Combo = RESULT.max_combo, .IsClear = isClear};
  }

 private:
  inline static const MusicalResultVO RESULT{.total_score = 90000, .max_combo = 40};
  int m_points;
};

class EncounterHandlerTest : public ProxyTest {
 protected:
  void SetUp() override {
    const int64_t now = Server().Now();
    // The event runs for 10 more hours, the results show from hour 11 to hour 20, and the hour
    // between belongs to neither. The tests below step into each of these phases.
    Server().SetTable(std::vector{EventMasterVO{.code = EVENT,
                                                .event_type = 7,
                                                .start_at = now - HOUR,
                                                .end_at = now + 10 * HOUR,
                                                .result_start_at = now + 11 * HOUR,
                                                .result_end_at = now + 20 * HOUR}});
    LogIn();
  }

  EncounterProxy& Encounters() { return Proxy<EncounterProxy>(); }

  Shared<EncounterDTO> Info() {
    EXPECT_TRUE(Await(Encounters().RequestInfo(EVENT)));
    // The proxy keeps what the request brought, so the state is read from there after the answer
    // has arrived.
    return Encounters().EncounterInfo();
  }

  /// A cleared play that the client sends as one of the encounter event.
  Shared<ResultDTO> Play(int practicePoints = 0, bool isClear = true) {
    // The end of the play is sent along with the encounter as it stood before the song, so it is
    // fetched anew for each play.
    const auto encounter = Info();
    MusicalProxy& play = Proxy<MusicalProxy>();
    play.SetMusicMasterCode(SONG, EVENT, 1, "", false, false, false, 1, "");
    // A helper that returns a value cannot use ASSERT_TRUE, which needs a void function, so a
    // failed step throws and ends the test.
    if (!Await(play.RequestRhythmStart(Login()))) throw std::runtime_error("the song did not start");
    const auto ended = play.RequestEncounterRhythmEnd({isClear, MakeShared<PracticePlay>(practicePoints), Login(),
                                                       &Proxy<ResultProxy>(), MakeShared<GameSettingDTO>()},
                                                      encounter);
    if (!Await(ended)) throw std::runtime_error("the song did not end");
    return Proxy<ResultProxy>().GetResult();
  }

  static EncountingStatus Reported(const Shared<ResultDTO>& result) {
    const auto& encounter = result->RhythmEnd()->EntounterResult();
    // A play that had nothing to do with a partner carries no encounter result, which is read as
    // NONE.
    return encounter ? encounter->Status() : EncountingStatus::NONE;
  }

  void Retire() {
    const auto retired = Encounters().RequestRetire(EVENT);
    Await(retired);
  }

  void RetireRefused() {
    const auto refused = Encounters().RequestRetire(EVENT);
    // The failure is taken first; the result itself then arrives empty.
    EXPECT_EQ(AwaitFailure().code, 400);
    EXPECT_FALSE(Await(refused));
  }

  Shared<EventEncounterDTO> EventState() {
    // The last argument forces a load, which also hands the partner to the encounter proxy passed
    // here.
    const auto state = Proxy<EventProxy>().RequestEventEncounter(EVENT, &Encounters(), true);
    return *Await(state);
  }

  std::vector<Shared<EncounterHistoryDTO>> Histories() {
    const auto list = Encounters().RequestHistory(EVENT);
    return Await(list)->Histories();
  }
};

TEST_F(EncounterHandlerTest, APartnerIsMetInAClearedPlayAndTheInfoOnlyReports) {
  EXPECT_FALSE(Info()->EncounterCharacter());
  EXPECT_FALSE(Info()->EncounterCharacter()) << "asking twice meets nobody";
  // The lost play is sent before the first cleared one, so a partner met by it would show up as
  // already in contact in the next check.
  EXPECT_EQ(Reported(Play(0, false)), EncountingStatus::NONE) << "a lost play meets nobody";

  EXPECT_EQ(Reported(Play()), EncountingStatus::ENCOUNTER_START);
  const auto met = Info();
  EXPECT_EQ(met->TotalEncounterCount(), 1);
  EXPECT_EQ(met->EncounterCharacter()->Status(), PartnerStatus::PRACTICING);
  // The exact comparison needs the server's clock to stand still between the play and this query;
  // the hour counts from the meeting.
  EXPECT_EQ(met->EncounterCharacter()->RemainSec(), CONTACT_SECONDS);
  EXPECT_TRUE(Encounters().ExistsActiveContact());

  EXPECT_EQ(Reported(Play(500)), EncountingStatus::ENCOUNTING) << "the next play practises";
  // The 500 points are those of the second play alone.
  EXPECT_EQ(Info()->EncounterCharacter()->Point(), 500);
  EXPECT_EQ(Info()->TotalEncounterCount(), 1);
}

// A screen whose countdown ran out at the event's end asks again: it starts its timer anew while the event runs, and
// once the event is over the server refuses, so that the screen is led away rather than told to go on.
TEST_F(EncounterHandlerTest, AnEndOfTermFetchesTheStateAgainAndTellsWhetherTheEventStillRuns) {
  // RequestTermOver takes no event code, so the state of the event is loaded beforehand.
  Info();
  const auto running = Await(Encounters().RequestTermOver());
  ASSERT_TRUE(running);
  EXPECT_TRUE(*running);

  // One minute past the end of the event, which lies 10 hours after the setup.
  Server().AdvanceTime(10 * HOUR + 60);
  const auto over = Encounters().RequestTermOver();
  AwaitFailure();
  EXPECT_FALSE(HasArrived(over));
}

TEST_F(EncounterHandlerTest, APracticeThatReachesItsEndGoesIntoTheHistoryAndTheNextPlayMeetsAnother) {
  Play();
  const std::string first = Info()->EncounterCharacter()->CharacterMaster()->Code();
  // 1500 points stay below the S rank at 2000, so the practice goes on. The next 1500 would make
  // 3000, which ends it and is cut to 2000.
  EXPECT_EQ(Reported(Play(1500)), EncountingStatus::ENCOUNTING);
  const auto ended = Play(1500);
  ASSERT_EQ(Reported(ended), EncountingStatus::ENCOUNTER_END);
  EXPECT_EQ(ended->RhythmEnd()->EntounterResult()->PointRankBonusRate(), 40) << "all four ranks, the gain capped at S";

  const auto histories = Histories();
  ASSERT_EQ(histories.size(), 1u);
  // The code was noted while the partner was in contact, because the info no longer has to show
  // them once the practice has ended.
  EXPECT_EQ(histories[0]->CharacterMaster()->Code(), first);
  EXPECT_EQ(histories[0]->HistoryResultStatus(), EncounterHistoryDTO::ResultStatus::CLEARED_S);
  EXPECT_EQ(histories[0]->Point(), 2000);
  EXPECT_GT(histories[0]->EventPoint(), 0);
  EXPECT_FALSE(Encounters().ExistsActiveContact());

  EXPECT_EQ(Reported(Play()), EncountingStatus::ENCOUNTER_START);
  // The total counts meetings, the finished one included.
  EXPECT_EQ(Info()->TotalEncounterCount(), 2);
  EXPECT_NE(Info()->EncounterCharacter()->CharacterMaster()->Code(), first);
  EXPECT_EQ(Histories().size(), 1u) << "the partner now met is not history yet";
}

TEST_F(EncounterHandlerTest, GivingUpIsOnlyForAPartnerInContactAndKeepsThemGivenUp) {
  RetireRefused();  // nobody to give up
  // The first play meets the partner and the second practises, so the history below shows 300
  // points.
  Play();
  Play(300);
  Retire();
  // A partner given up stays in the info with a new status, yet is no longer in contact, and so
  // cannot be given up twice.
  EXPECT_EQ(Info()->EncounterCharacter()->Status(), PartnerStatus::RETIRED);
  RetireRefused();  // given up already

  const auto histories = Histories();
  ASSERT_EQ(histories.size(), 1u);
  EXPECT_EQ(histories[0]->HistoryResultStatus(), EncounterHistoryDTO::ResultStatus::RETIRED);
  // Giving up keeps the points gathered until then.
  EXPECT_EQ(histories[0]->Point(), 300);
  EXPECT_EQ(Reported(Play()), EncountingStatus::ENCOUNTER_START);
}

TEST_F(EncounterHandlerTest, APartnerWhoseTimeRanOutIsTimedUpOnce) {
  Play();
  // One second past the hour of contact, while the event itself still runs.
  Server().AdvanceTime(CONTACT_SECONDS + 1);
  RetireRefused();  // too late to give up
  EXPECT_EQ(Info()->EncounterCharacter()->Status(), PartnerStatus::TIMED_UP);
  // A further query after the time-up was found must not write a second entry into the history.
  Info();
  const auto histories = Histories();
  ASSERT_EQ(histories.size(), 1u) << "found timed up more than once";
  EXPECT_EQ(histories[0]->HistoryResultStatus(), EncounterHistoryDTO::ResultStatus::TIMED_UP);
  EXPECT_EQ(Reported(Play()), EncountingStatus::ENCOUNTER_START);
}

TEST_F(EncounterHandlerTest, OutsideTheEventNothingIsMetAndOnlyTheHistoryIsShownDuringTheResults) {
  Play();
  // Hour 12 lies within the results, and the partner's hour of contact is long over. Info and
  // giving up are refused, but the history still answers.
  Server().AdvanceTime(12 * HOUR);
  const auto info = Encounters().RequestInfo(EVENT);
  AwaitFailure();
  RetireRefused();
  EXPECT_EQ(Histories().size(), 1u) << "the partner timed up in the meantime";

  // Hour 22 is past the end of the results at hour 20, so even the history is refused.
  Server().AdvanceTime(10 * HOUR);
  const auto list = Encounters().RequestHistory(EVENT);
  AwaitFailure();
}

TEST_F(EncounterHandlerTest, TheEventPageHasThePointsRankAndPartnerAndFollowsThePhases) {
  const auto first = EventState();
  EXPECT_EQ(first->EventStatus(), EventStatus::OPEN);
  EXPECT_EQ(first->Point(), 0);
  EXPECT_EQ(first->Rank(), 0) << "unranked without points";
  EXPECT_FALSE(Encounters().EncounterInfo()->EncounterCharacter());

  Play();
  Play(200);
  const auto played = EventState();
  EXPECT_GT(played->Point(), 0);
  // Ranked by event points among everyone, rivals too, as the ranking pages show them.
  const auto ranking = Proxy<EventProxy>().RequestEventMyRanking(EVENT);
  // The page and the ranking are separate requests, and rank and points must agree between them.
  const auto mine = Await(ranking);
  EXPECT_GT(played->Rank(), 0);
  EXPECT_EQ(mine->MyRank(), played->Rank());
  EXPECT_EQ(mine->MyScore(), played->Point());
  EXPECT_TRUE(Encounters().ExistsActiveContact()) << "the forced load hands the partner to the encounter proxy";
  EXPECT_EQ(Encounters().EncounterInfo()->EncounterCharacter()->Point(), 200);

  // Ten seconds past the end and almost an hour before the results: the event is being counted.
  Server().AdvanceTime(10 * HOUR + 10);
  EXPECT_EQ(EventState()->EventStatus(), EventStatus::COUNT);
  // Two more hours lead to 12 hours and 10 seconds, inside the results that begin at hour 11.
  Server().AdvanceTime(2 * HOUR);
  const auto results = EventState();
  EXPECT_EQ(results->EventStatus(), EventStatus::RESULT);
  EXPECT_EQ(results->Point(), played->Point());
}

TEST_F(EncounterHandlerTest, PointsKeptInAnOlderStateAreCountedOnceInTheEventsBooks) {
  Play();
  // Writes the points into the encounter's own state, past the usual way of earning them, to set
  // up what is to be taken over.
  Server().WithPlayer([](local::Player& player) { player.State<local::EncounterState>().eventPoints = 50; });
  const int points = EventState()->Point();
  // Exactly 50 also shows that the play which met the partner earned no event points itself.
  EXPECT_EQ(points, 50);
  // If the old sum were added at each query, this one would answer 100.
  EXPECT_EQ(EventState()->Point(), points) << "taken over once";
}

}  // namespace
}  // namespace tunora
