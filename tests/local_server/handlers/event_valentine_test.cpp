/*
 * Plays the client against the local server for the valentine event: a test writes the logged-in
 * player's state and the clock straight into the server, asks for a page through a proxy and
 * checks the records that come back. Time decides much of the result, so SetUp places the clock
 * inside the event before it logs in, and tests of the end move it past END and restart. Points
 * come either from Gather, which sets them outright, or from EndPlay, which raises the event that
 * a finished song raises.
 */
#include "local_server/core/events.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/special_event.h"
#include "local_server/rules/stories.h"
#include "local_server/rules/user.h"
#include "proxies/event/event_proxy.h"
#include "proxies/event/event_valentine_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_rankings_dto.h"
#include "records/event/event_special_dto.h"
#include "records/story/story_chapter_dto.h"
#include "records/story/story_dto.h"
#include "records/story/story_master_dto.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/play_vo.h"
#include "tests/support/proxy_test.h"

// The valentine event's record, points and rankings, as its top page and tabs ask for them.
namespace tunora {
namespace {

constexpr char EVENT[] = "event_valentine_01";
/// The sample's valentine event: its start, its end and its countdown date.
constexpr int64_t START = 1832976000;
// START plus fourteen days less one second: 1832976000 + 1209599.
constexpr int64_t END = 1834185599;
// Thirteen days after START, so the countdown begins 86,399 seconds before END.
constexpr int64_t COUNTDOWN = 1834099200;

class EventValentineHandlerTest : public ProxyTest {
 protected:
  void SetUp() override {
    // One day in, well before both COUNTDOWN and END; the clock must stand there before the login,
    // so that the session begins with the event open.
    Server().SetTime(START + 86400);
    LogIn();
  }

  Shared<EventValentineDTO> Top() {
    const auto top = Proxy<EventValentineProxy>().RequestEventValentine(EVENT);
    return *Await(top);
  }

  // Overwrites the total instead of adding to it, and passes by whatever a real gain of points
  // would set off.
  void Gather(int points) {
    Server().WithPlayer([&](local::Player& me) { me.State<local::EventPointsState>().points[EVENT] = points; });
  }

  /// A cleared play or a failed one, as the play's end reports it to the other features.
  void EndPlay(bool isClear) {
    // The first song of the table will do, since the tests depend on whether the play was cleared
    // and not on which song it was. The answer is a local that nobody reads: the effect is looked
    // up afterwards through Top.
    Server().WithPlayer([&](local::Player& me) {
      const MusicMasterVO& music = me.world.masters.All<MusicMasterVO>().front();
      const local::Play play{.musicCode = music.code};
      const MusicalResultVO result;
      RhythmEndVO answer;
      local::Raise(me, local::SongPlayed{play, music, result, isClear, answer});
    });
  }
};

TEST_F(EventValentineHandlerTest, TheTopPageKnowsItsPointsDetailAndOwnStoriesAndTheCountWhenItEnds) {
  Gather(700);
  Server().WithPlayer([](local::Player& me) {
    // Spending is kept apart from the total, so Point stays 700 while UsablePoint is 700 - 200 =
    // 500.
    me.State<local::SpecialEventState>().spent[EVENT] = 200;
    local::UnlockStory(me, "story_70_0301_0101");  // Haru's story of the room
  });
  const auto top = Top();
  EXPECT_EQ(top->EventStatus(), EventStatus::OPEN);
  EXPECT_EQ(top->Point(), 700);
  EXPECT_EQ(top->UsablePoint(), 500);
  EXPECT_GT(top->Rank(), 1) << "behind a rival or more";
  ASSERT_TRUE(top->EventDetailMaster());
  EXPECT_EQ(top->EventDetailMaster()->CountdownTime(), COUNTDOWN);
  std::vector<std::string> stories;
  for (const auto& story : top->EventChapter()->StoryList()) stories.push_back(story->StoryMaster()->Code());
  EXPECT_EQ(stories, (std::vector<std::string>{"story_70_0302_0000", "story_70_0302_0001", "story_70_0302_0002",
                                               "story_70_0302_0003"}))
      << "the event's own chapter, without the characters' stories of the room";
  EXPECT_TRUE(top->StoryKeys().contains("STORY_KEY"));

  // An hour past END the status has to be COUNT, not closed.
  Server().SetTime(END + 3600);
  Restart();  // on the new day
  EXPECT_EQ(Top()->EventStatus(), EventStatus::COUNT);
}

TEST_F(EventValentineHandlerTest, ACharactersStoriesAreThoseOfTheEventThatNameIt) {
  Server().WithPlayer([](local::Player& me) { local::UnlockStory(me, "story_70_0301_0101"); });
  // Asks anew at each call and reduces the answer to story codes, which lets the two characters be
  // compared by value.
  const auto storiesOf = [this](const std::string& character) {
    const auto detail = Proxy<EventProxy>().RequestEventCharacterDetail(EVENT, character);
    std::vector<std::string> codes;
    for (const auto& story : (*Await(detail))->Stories()) codes.push_back(story->StoryMaster()->Code());
    return codes;
  };
  EXPECT_EQ(storiesOf("chara_0101"), std::vector<std::string>{"story_70_0301_0101"});
  EXPECT_TRUE(storiesOf("chara_0102").empty()) << "Milo's is still locked";
}

TEST_F(EventValentineHandlerTest, OnlyAClearedPlayWhileItIsOpenGathersChocolate) {
  EndPlay(true);
  EXPECT_EQ(Top()->Point(), 100);
  // The total is already 100 here, so a failed play that gathered anything would show as a larger
  // number.
  EndPlay(false);
  EXPECT_EQ(Top()->Point(), 100) << "a failed play gathers nothing";
  Server().SetTime(END + 3600);
  // The 100 points have to outlast the restart too, or the last check would fail.
  Restart();
  EndPlay(true);
  EXPECT_EQ(Top()->Point(), 100) << "nor one after the end";
}

TEST_F(EventValentineHandlerTest, AnyRankedPlayersCharacterRankingIsShown) {
  Gather(100);
  Server().WithPlayer([](local::Player& me) {
    // The shares add up to the 100 points gathered above: 60 + 40.
    me.State<local::SpecialEventState>().characters[EVENT] = {{"chara_0102", 60}, {"chara_0201", 40}};
  });
  const auto ranking = Proxy<EventProxy>().RequestEventRanking(EVENT, 0);
  const auto rows = Await(ranking)->EventRankingList();
  ASSERT_FALSE(rows.empty());
  std::string mine;
  // Sub-rankings are asked for by display code, so the player's own has to be read from the server
  // first.
  Server().WithPlayer([&](local::Player& me) { mine = local::DisplayCode(me); });

  const auto characters = Proxy<EventProxy>().RequestSubRanking(mine, EVENT);
  const auto own = *Await(characters);
  ASSERT_EQ(own.size(), 2u);
  // The character given the most comes first, 60 before 40.
  EXPECT_EQ(own[0]->CharacterMaster()->Code(), "chara_0102");

  const auto rivals = Proxy<EventProxy>().RequestSubRanking(rows.front()->User()->DisplayCode(), EVENT);
  EXPECT_FALSE(Await(rivals)->empty()) << "a rival gives its chocolate too";
}

}  // namespace
}  // namespace tunora
