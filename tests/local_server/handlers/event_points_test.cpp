/*
 * Plays songs through the client's proxies and follows the event points that the local server
 * makes of them: medals paid or dropped, rewards for each reach crossed, prizes drawn for
 * repetitions, and the ranking among rivals. SetUp builds the whole event, turns one of the
 * sample's songs into its song and hands the player medals. The tests then either play or write
 * points directly into the player's state, and compare the answers with the presents and medals on
 * the server.
 */
#include <stdexcept>

#include "local_server/rules/event_points.h"

#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "proxies/event/event_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/play/result_proxy.h"
#include "records/event/event_point_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_rankings_dto.h"
#include "records/event/event_reward_dto.h"
#include "records/music/music_dto.h"
#include "records/music/music_master_dto.h"
#include "records/play/result_dto.h"
#include "records/play/rhythm_end_dto.h"
#include "records/reward/reward_dto.h"
#include "records/settings/game_setting_dto.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/play_vo.h"
#include "tests/support/played_taps.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

constexpr int64_t HOUR = 60 * 60;
constexpr char EVENT[] = "ev_cup";
constexpr char MEDAL[] = "cup_medal";
constexpr char EVENT_SONG[] = "music_30_0201_0001_1";
constexpr char NORMAL_SONG[] = "music_30_0101_0001_1";
constexpr int MEDALS_PER_PLAY = 20;
constexpr int RIVALS = 130;
/// The last point reward, from which the repeats count.
constexpr int LAST_REACH = 600;

// Stands in for a finished song with a chosen score. The tests pass 0, so that no bonus for the
// score rank blurs the event points.
class FinishedPlay : public IMusicalGameData {
 public:
  explicit FinishedPlay(int score) : m_result{.total_score = score, .max_combo = 1} {}

  std::vector<TapLogVO> TapLogs() const override {
    // The taps are built from the score and combo of the same result that the play reports, so
    // both tell one story.
    return PlayedTaps(0, m_result.total_score, m_result.max_combo, SHORTEST_SONG_NOTES);
  }
  MusicalDetailVO GetDetail() const override { return {}; }
  std::vector<MusicalSkillEventVO> CreateSkillEvents() const override { return {}; }
  MusicalResultVO GetResult() const override { return m_result; }
  MusicalEncounterResultVO GetEncounterResult() const override { return {m_result}; }
  MusicalSeriesResultVO GetSeriesResult() const override { return {m_result}; }
  ResultDTO::GameData CreateResultGameData(bool isClear, bool, bool) const override {
    return {.Score = m_result.total_score, .Combo = m_result.max_combo, .IsClear = isClear};
  }

 private:
  MusicalResultVO m_result;
};

class EventPointsTest : public ProxyTest {
 protected:
  void SetUp() override {
    const int64_t now = Server().Now();
    // Read here and not in a constructor, so that a derived test can change hoursRun before the
    // tables are built.
    start = now - hoursRun * HOUR;
    // The event lasts 110 hours, and its results show from hour 112 to hour 210, counted from its
    // start.
    Server().SetTable<EventMasterVO>({{.code = EVENT,
                                       .event_type = 1,
                                       .start_at = start,
                                       .end_at = start + 110 * HOUR,
                                       .result_start_at = start + 112 * HOUR,
                                       .result_end_at = start + 210 * HOUR}});
    // The rows are deliberately out of the order of their reach. Only "r300" names an extra
    // reward, whose gold comes on top of its own 30 gems.
    Server().SetTable<EventPointRewardMasterVO>({Reward("r300", 300, "PULSE_GEM", 30, "ex_gold"),
                                                 Reward("r100", 100, "PULSE_GEM", 10),
                                                 Reward("r600", LAST_REACH, "GOLD", 6000)});
    Server().SetTable<ExtraRewardMasterVO>(
        {{.code = "ex_gold", .gain_category = "ItemMaster", .gain_master_code = "GOLD", .gain_quantity = 777}});
    Server().SetTable<EventRepeatMasterVO>({{.code = "cup_repeat",
                                             .event_master_code = EVENT,
                                             .repeat_target_type = 1,
                                             .reward_repeat_type = 1,
                                             .repetition_value = 250}});
    // One of these is drawn for each repetition, by weight: 1 against 7 gives the rare one a
    // chance of one in eight.
    Server().SetTable<RepeatRewardMasterVO>({{.code = "rare",
                                              .group_code = "cup_repeat",
                                              .gain_category = "ItemMaster",
                                              .gain_master_code = "PULSE_GEM",
                                              .gain_quantity = 50,
                                              .rate = 1,
                                              .order_index = 1},
                                             {.code = "common",
                                              .group_code = "cup_repeat",
                                              .gain_category = "ItemMaster",
                                              .gain_master_code = "GOLD",
                                              .gain_quantity = 500,
                                              .rate = 7,
                                              .order_index = 2}});
    std::vector<local::EventRivalMasterVO> rivals;
    for (int i = 1; i <= RIVALS; ++i) {
      // After ten of the event's 110 hours, 10 to 1300 points.
      local::EventRivalMasterVO rival;
      rival.code = "crowd_" + std::to_string(i);
      rival.name = "Fan " + std::to_string(i);
      rival.card_master_code = "card_1103";
      // Rivals gain points evenly over the event: after 10 of 110 hours rival 130 has 14300 * 10 /
      // 110 = 1300. Their scores thus lie 10 apart.
      rival.final_points = 110 * i;
      rivals.push_back(rival);
    }
    Server().SetTable(rivals);
    // The song has to belong to the event before the login, with which the client starts from the
    // server's tables.
    MakeEventSong();
    LogIn();
    Server().WithPlayer([](local::Player& player) { local::AddItem(player, MEDAL, 200); });
  }

  static EventPointRewardMasterVO Reward(std::string code, int reach, std::string item, int quantity,
                                         std::string extra = "") {
    return {.code = std::move(code),
            .event_master_code = EVENT,
            .reach_point = reach,
            .gain_category = "ItemMaster",
            .gain_master_code = std::move(item),
            .gain_quantity = quantity,
            .order_index = reach,
            .extra_reward_master_code = std::move(extra)};
  }

  /// One of the sample's songs becomes the event's, and costs medals.
  void MakeEventSong() {
    std::vector<MusicProfileMasterVO> profiles;
    std::vector<MusicMasterVO> musics;
    std::vector<ItemMasterVO> items;
    // The tables are copied out, changed and set again whole, so that the sample's other rows
    // remain beside the changed ones.
    Server().WithWorld([&](local::World& world) {
      profiles = world.masters.All<MusicProfileMasterVO>();
      musics = world.masters.All<MusicMasterVO>();
      items = world.masters.All<ItemMasterVO>();
    });
    for (auto& profile : profiles) {
      // The profile ties the song to the event, while the price is set on the single music entry
      // below.
      if (profile.code == "music_profile_30_0201_0001") profile.event_master_code = EVENT;
    }
    for (auto& music : musics) {
      if (music.code != EVENT_SONG) continue;
      music.required_item_code = MEDAL;
      music.required_item_quantity = MEDALS_PER_PLAY;
    }
    items.push_back({.code = MEDAL, .name = "Cup medal", .category = "EVENT_ITEM"});
    Server().SetTable(profiles);
    Server().SetTable(musics);
    Server().SetTable(items);
  }

  Shared<ResultDTO> PlaySong(const std::string& music, int score, int boost = 1) {
    auto& play = Proxy<MusicalProxy>();
    // No event code is given, so the server must find the event through the song itself.
    play.SetMusicMasterCode(music, "", 1, "", false, false, false, boost, "");
    // ASSERT_TRUE cannot be used in a function that returns a value; throwing ends the test
    // instead.
    if (!Await(play.RequestRhythmStart(Login()))) throw std::runtime_error("the song did not start");
    const auto ended = play.RequestRhythmEnd(
        {true, MakeShared<FinishedPlay>(score), Login(), &Proxy<ResultProxy>(), MakeShared<GameSettingDTO>()});
    if (!Await(ended)) throw std::runtime_error("the song did not end");
    return Proxy<ResultProxy>().GetResult();
  }

  int Medals() {
    int count = 0;
    Server().WithPlayer([&](local::Player& player) { count = local::ItemCount(player, MEDAL); });
    return count;
  }

  /// Of the presents that the event sent.
  std::vector<std::string> PresentCodes() {
    std::vector<std::string> codes;
    Server().WithPlayer([&](local::Player& player) {
      for (const auto& present : local::WaitingPresents(player)) {
        // Other presents may be waiting too, so those of the event are told apart by the text of
        // their message.
        if (present.body.find("event points") == std::string::npos) continue;
        // Code and quantity are joined into one string, such as "GOLD 777", which makes lists of
        // presents easy to compare.
        codes.push_back(present.gain_master_code + " " + std::to_string(present.quantity));
      }
    });
    return codes;
  }

  // The index counts from 0, ranks from 1: a start of 100 gives a page that begins with rank 101.
  Shared<EventRankingsDTO> Ranking(int startIndex) {
    const auto ranking = Proxy<EventProxy>().RequestEventRanking(EVENT, startIndex);
    return *Await(ranking);
  }

  // Takes no start; the server picks the page of a hundred on which the player stands.
  Shared<EventRankingsDTO> MyRanking() {
    const auto ranking = Proxy<EventProxy>().RequestEventMyRanking(EVENT);
    return *Await(ranking);
  }

  /// Of the event's 110 hours.
  int64_t hoursRun = 10;
  int64_t start = 0;
};

TEST_F(EventPointsTest, AnEventSongCostsMedalsAndDeliversEachCrossedRewardOnce) {
  // 100 points a play, 200 with a boost of 2, and the score rank's bonus on top of that.
  const auto first = PlaySong(EVENT_SONG, 0, 2);
  // The boost multiplies the price as well: 2 * 20 medals leave 160.
  EXPECT_EQ(Medals(), 200 - 2 * MEDALS_PER_PLAY);
  const auto reward = first->RhythmEnd()->EventReward();
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->BeforeEventPoint(), 0);
  // The base already contains the boost. With a score of 0 nothing is added, so the total is the
  // same.
  EXPECT_EQ(reward->BaseEventPt(), 200);
  EXPECT_EQ(reward->TotalAddPoint(), 200);
  // 200 points pass the reach of 100 but not that of 300.
  ASSERT_EQ(reward->EventPointRewardMasters().size(), 1u);
  EXPECT_EQ(reward->EventPointRewardMasters()[0]->Code(), "r100");

  const auto second = PlaySong(EVENT_SONG, 0, 1);
  EXPECT_EQ(second->RhythmEnd()->EventReward()->BeforeEventPoint(), 200);
  ASSERT_EQ(second->RhythmEnd()->EventReward()->EventPointRewardMasters().size(), 1u);
  // 200 + 100 lands exactly on 300, which counts as reached. "r100" was delivered before and does
  // not come again.
  EXPECT_EQ(second->RhythmEnd()->EventReward()->EventPointRewardMasters()[0]->Code(), "r300");
  EXPECT_TRUE(second->RhythmEnd()->EventReward()->EventPointRewardMasters()[0]->ExReward())
      << "the extra reward is named as earned";

  // "r300" brings two presents, its own gems and the extra gold.
  EXPECT_EQ(PresentCodes(), (std::vector<std::string>{"PULSE_GEM 10", "PULSE_GEM 30", "GOLD 777"}));

  const auto top = Proxy<EventProxy>().RequestEventPoint(EVENT);
  EXPECT_EQ(Await(top)->Point(), 300);
  EXPECT_EQ(Await(top)->AcquiredItemCodes(), std::vector<std::string>{"r300"}) << "the top names the earned extra";
  // Three payments in all, two for the boosted play and one for the plain one: 200 - 60 = 140.
  EXPECT_EQ(Await(top)->Medal(), 200 - 3 * MEDALS_PER_PLAY);
}

TEST_F(EventPointsTest, PastTheLastRewardEveryRepetitionDrawsOnePrize) {
  // Puts the player at 590 points without any play, just short of the last reward.
  Server().WithPlayer(
      [](local::Player& player) { player.State<local::EventPointsState>().points[EVENT] = LAST_REACH - 10; });
  const auto repeatPoints = [](const Shared<ResultDTO>& result) {
    std::vector<int> points;
    for (const auto& repeat : result->RhythmEnd()->EventReward()->RepeatRewards()) points.push_back(repeat->Point());
    return points;
  };
  // 590 + 300 crosses 600 and the first repetition at 850; then 1190 crosses 1100 only.
  const auto first = PlaySong(EVENT_SONG, 0, 3);
  // Only "r600" is crossed by this play. The lower rewards lie below the 590 points it began with
  // and are not made up for.
  EXPECT_EQ(first->RhythmEnd()->EventReward()->EventPointRewardMasters().size(), 1u);
  EXPECT_EQ(repeatPoints(first), std::vector<int>{850});
  const auto second = PlaySong(EVENT_SONG, 0, 3);
  EXPECT_TRUE(second->RhythmEnd()->EventReward()->EventPointRewardMasters().empty());
  EXPECT_EQ(repeatPoints(second), std::vector<int>{1100});
  EXPECT_EQ(PresentCodes().size(), 3u) << "the 600-point reward and two prizes";

  // Many draws follow the weights: about one in eight is the rare one.
  int rare = 0;
  // 250 * 800 points hold exactly 800 repetitions wherever the count stands, here from 1190
  // upwards.
  Server().WithPlayer([&](local::Player& player) {
    const auto& event = *player.world.masters.Find<EventMasterVO>(EVENT);
    const auto drawn = local::AddEventPoints(player, event, 250 * 800);
    EXPECT_EQ(drawn.repeat_rewards.size(), 800u);
    // The rare prize is known by its gems, since the common one is gold.
    for (const auto& prize : drawn.repeat_rewards) rare += prize->gain_master_code == "PULSE_GEM";
  });
  // 100 of 800 draws are expected, with a standard deviation of about 9. Both limits lie more than
  // four deviations away, so chance will hardly ever break them.
  EXPECT_GT(rare, 60);
  EXPECT_LT(rare, 150);
}

TEST_F(EventPointsTest, TheSongListKnowsTheMedalsHeldWhichItsEventSongsSpend) {
  MusicSelectProxy& songs = Proxy<MusicSelectProxy>();
  // Requests the list anew at each call, so the quantity is the server's current one. The song may
  // be listed under either term; if it is under neither, the test fails and -1 keeps the
  // comparison from passing.
  const auto held = [&] {
    EXPECT_TRUE(Await(songs.RequestMusicsSelect()));
    for (const auto term : {MusicTermTypes::Default, MusicTermTypes::Event}) {
      for (const auto& song : songs.GetSelectedMusicsByNoFilter(term)) {
        if (song->MusicMaster()->Code() == EVENT_SONG) return songs.GetItemQuantity(*song);
      }
    }
    ADD_FAILURE() << "the event's song is not listed";
    return -1;
  };
  EXPECT_EQ(held(), 200);
  PlaySong(EVENT_SONG, 0, 2);
  EXPECT_EQ(held(), 200 - 2 * MEDALS_PER_PLAY);
}

TEST_F(EventPointsTest, OtherSongsDropMedalsAndEarnNoPoints) {
  const auto result = PlaySong(NORMAL_SONG, 0, 2);
  // No event reward at all is sent for such a song, rather than one of zero points.
  EXPECT_FALSE(result->RhythmEnd()->EventReward());
  EXPECT_EQ(Medals(), 200 + 60);
}

TEST_F(EventPointsTest, TheRankingPagesByHundredsAndFindsThePlayer) {
  Server().WithPlayer([](local::Player& player) {
    // Between the rivals with 1050 and 1060: 25 rivals ahead.
    player.State<local::EventPointsState>().points[EVENT] = 1055;
  });
  const auto top = Ranking(0);
  ASSERT_EQ(top->EventRankingList().size(), 100u);
  // The last rank counts the player among the 130 rivals.
  EXPECT_EQ(top->LastRank(), RIVALS + 1);
  // Rivals with 1060 to 1300 points in steps of 10 are (1300 - 1060) / 10 + 1 = 25, so the player
  // is 26th, at index 25.
  EXPECT_EQ(top->MyRank(), 26);
  EXPECT_EQ(top->MyScore(), 1055);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(top->EventRankingList()[i]->Rank(), i + 1);
  EXPECT_EQ(top->EventRankingList()[0]->Score(), 1300);
  EXPECT_EQ(top->EventRankingList()[0]->User()->Name(), "Fan 130");
  EXPECT_TRUE(top->EventRankingList()[25]->IsOwn());
  // The player appears once, merged into the rivals and not added to them a second time.
  EXPECT_EQ(std::ranges::count_if(top->EventRankingList(), [](const auto& row) { return row->IsOwn(); }), 1);

  const auto second = Ranking(100);
  // 131 ranked in all, less the hundred of the first page.
  ASSERT_EQ(second->EventRankingList().size(), 31u);
  EXPECT_EQ(second->EventRankingList().front()->Rank(), 101);
  EXPECT_EQ(second->EventRankingList().back()->Score(), 10);
  EXPECT_EQ(Ranking(50)->EventRankingList().front()->Rank(), 51) << "a border jump starts anywhere";
  // A start past the end gives an empty page and no failure.
  EXPECT_TRUE(Ranking(500)->EventRankingList().empty());

  EXPECT_EQ(MyRanking()->EventRankingList().front()->Rank(), 1);
  // Below the weakest rival, who has 10 points, the player falls to the last rank, 131, and so to
  // the page that starts at 101.
  Server().WithPlayer([](local::Player& player) { player.State<local::EventPointsState>().points[EVENT] = 5; });
  const auto low = MyRanking();
  EXPECT_EQ(low->MyRank(), 131);
  EXPECT_EQ(low->EventRankingList().front()->Rank(), 101);
  EXPECT_TRUE(low->EventRankingList().back()->IsOwn());
}

// The same event, seen at the very moment it opens, when no rival has a point yet.
class EventPointsAtTheStartTest : public EventPointsTest {
 protected:
  // The constructor runs before SetUp, which derives the event's start from this value.
  EventPointsAtTheStartTest() { hoursRun = 0; }
};

TEST_F(EventPointsAtTheStartTest, NobodyIsRankedAndTheRivalsGatherWithTheClock) {
  // Those without points are not ranked, so the list is empty and both ranks are 0.
  const auto empty = Ranking(0);
  EXPECT_TRUE(empty->EventRankingList().empty());
  EXPECT_EQ(empty->MyRank(), 0);
  EXPECT_EQ(empty->LastRank(), 0);
  EXPECT_TRUE(MyRanking()->EventRankingList().empty());

  Server().AdvanceTime(2 * HOUR);
  // Two of 110 hours give the best rival 14300 * 2 / 110 = 260 points.
  EXPECT_EQ(Ranking(0)->EventRankingList().front()->Score(), 260);
}

TEST_F(EventPointsTest, RefusesABadStartAndEventsThatAreNotHeld) {
  // The failure of each request is taken before the next is sent, so that each refusal is matched
  // with its own call.
  const auto negative = Proxy<EventProxy>().RequestEventRanking(EVENT, -1);
  EXPECT_EQ(AwaitFailure().code, 400);
  EXPECT_FALSE(Await(negative)) << "a negative start is answered";
  const auto elsewhere = Proxy<EventProxy>().RequestEventRanking("no_such_event", 0);
  AwaitFailure();
  EXPECT_FALSE(Await(elsewhere));
  // Hour 310 of the event, past the end of its results at hour 210.
  Server().AdvanceTime(300 * HOUR);
  const auto over = Proxy<EventProxy>().RequestEventMyRanking(EVENT);
  AwaitFailure();
  EXPECT_FALSE(Await(over)) << "the results are over";
}

}  // namespace
}  // namespace tunora
