/*
 * Tests an event in which gathered points are given to characters to raise their rank, through the
 * event proxy and against the local server. Points are written straight into the server's player,
 * spent by a request, and read back from the event's top page. The gathered total and the usable
 * rest are separate figures, and giving lowers only the rest. The clock is set before the login
 * and stays inside the event, except where a test moves it past the end.
 */
#include "local_server/rules/event_points.h"
#include "local_server/rules/items.h"
#include "proxies/event/event_proxy.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_special_dto.h"
#include "records/story/story_chapter_dto.h"
#include "records/story/story_dto.h"
#include "records/story/story_master_dto.h"
#include "server/vo/story_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

constexpr char EVENT[] = "event_special_01";
constexpr char MEMBER[] = "chara_0201";
/// The sample's special event: its start and end.
constexpr int64_t START = 1804636800;
// One second short of 32 days after START, so END is the last second of a day.
constexpr int64_t END = 1807401599;

class EventSpecialHandlerTest : public ProxyTest {
 protected:
  void SetUp() override {
    Server().SetTime(START + 86400);
    LogIn();
  }

  EventProxy& Events() { return Proxy<EventProxy>(); }

  // Sets the gathered total and does not add to it, so a second call would replace the first.
  void Gather(int points) {
    Server().WithPlayer([&](local::Player& me) { me.State<local::EventPointsState>().points[EVENT] = points; });
  }

  // Pass false for isTaken when a refusal is expected: the reported failure is then awaited first,
  // and the returned outcome is empty and tests as false.
  Outcome<Shared<EventUsePointDTO>> Give(const std::string& character, int points, bool isTaken = true) {
    const auto given = Events().RequestUsePoint(EVENT, character, points);
    if (!isTaken) AwaitFailure();
    return Await(given);
  }

  Shared<EventSpecialDTO> Top() {
    const auto top = Events().RequestEventSpecial(EVENT);
    return *Await(top);
  }

  int Gems() {
    int gems = 0;
    Server().WithPlayer([&](local::Player& me) { gems = local::ItemCount(me, "PULSE_GEM"); });
    return gems;
  }
};

TEST_F(EventSpecialHandlerTest, TheListHoldsTheGroupAtRankOneAndTheTopPageKnowsTheDetailAndUsablePoints) {
  const auto list = Events().RequestEventCharacterList(EVENT);
  const auto characters = *Await(list);
  ASSERT_EQ(characters.size(), 6u);
  for (const auto& character : characters) {
    EXPECT_EQ(character->Rank(), 1);
    EXPECT_EQ(character->RankExp(), 0);
    EXPECT_EQ(character->RankCap(), 6);
  }
  // Nothing has been given yet, so all 700 gathered points are still usable.
  Gather(700);
  const auto top = Top();
  EXPECT_EQ(top->UsablePoint(), 700);
  ASSERT_TRUE(top->EventDetailMaster());
  EXPECT_EQ(top->EventDetailMaster()->ActionName(), "Cheer");
}

TEST_F(EventSpecialHandlerTest, GivingSpendsThePointsOnceAndPaysEveryRankPassed) {
  Gather(1000);
  // The reward is measured as a difference, so the gems that the player starts with do not matter.
  const int gemsBefore = Gems();
  // One gift passes ranks 2, 3 and 4 at once, so the rewards of the ranks in between have to be
  // paid along with it. Of the 650 points, 600 reach rank 4 and 50 remain as experience within it.
  const auto given = Give(MEMBER, 650);
  ASSERT_TRUE(given);
  EXPECT_EQ((*given)->UsablePoint(), 350);
  EXPECT_EQ((*given)->EventCharacterListDTO()->Rank(), 4) << "650 lies past rank 4's 600";
  EXPECT_EQ((*given)->EventCharacterListDTO()->RankExp(), 50);
  EXPECT_EQ(Gems(), gemsBefore + 10) << "rank 2 pays gems, rank 3 gold and rank 4 nothing";
  EXPECT_EQ(Top()->UsablePoint(), 350);
  EXPECT_EQ(Top()->Point(), 1000) << "the points gathered, which rank the player, stay";
}

TEST_F(EventSpecialHandlerTest, RefusesWhatCannotBeGivenAndChangesNothing) {
  Gather(5000);
  struct Case {
    const char* what;
    std::string character;
    int points;
  };
  // No case succeeds, so each one meets the same 5,000 points and a character still at rank 1.
  // 1,501 is well within what is held, which leaves the highest rank, reached at 1,500, as the
  // reason to refuse it.
  for (const Case& refused :
       {Case{"no points", MEMBER, 0}, Case{"fewer than none", MEMBER, -5}, Case{"more than held", MEMBER, 5001},
        Case{"past the highest rank", MEMBER, 1501}, Case{"no character of the event", "chara_0999", 10}}) {
    SCOPED_TRACE(refused.what);
    EXPECT_FALSE(Give(refused.character, refused.points, false));
  }
  EXPECT_EQ(Top()->UsablePoint(), 5000);
  ASSERT_TRUE(Give(MEMBER, 1500)) << "exactly to the highest rank";
  // 3,500 points are still usable here, so it is the rank and not the balance that refuses.
  EXPECT_FALSE(Give(MEMBER, 1, false)) << "nothing more once there";
}

TEST_F(EventSpecialHandlerTest, NothingIsGivenOnceTheEventHasEnded) {
  Gather(100);
  Server().SetTime(END + 60);
  EXPECT_FALSE(Give(MEMBER, 10, false));
  // The top page still answers after the end, and the refused gift has cost nothing.
  EXPECT_EQ(Top()->UsablePoint(), 100);
}

TEST_F(EventSpecialHandlerTest, ACharactersStoriesAreThoseOfTheEventThatNameTheCharacterAndNotTheEventsOwn) {
  std::vector<StoryMasterVO> stories;
  // The whole table is copied, added to and set again, so the sample's own stories remain beside
  // the new ones.
  Server().WithWorld([&](local::World& world) { stories = world.masters.All<StoryMasterVO>(); });
  const auto story = [](std::string code, std::string target, std::string subCategory, std::string sub) {
    // Members are initialised in the order written, so target is compared with EVENT before the
    // next line moves it away. A swap of the two would compare a moved-from string.
    return StoryMasterVO{.code = std::move(code),
                         .target_category = target == EVENT ? "EventMaster" : "CharacterMaster",
                         .target_master_code = std::move(target),
                         .target_sub_category = std::move(subCategory),
                         .target_sub_master_code = std::move(sub),
                         .story_type = 7};
  };
  stories.push_back(story("story_70_9000_0001", EVENT, "CharacterMaster", MEMBER));
  stories.push_back(story("story_70_9000_0002", MEMBER, "EventMaster", EVENT));  // the other way round
  // The right event but another character, so it must not be listed for MEMBER.
  stories.push_back(story("story_70_9000_0003", EVENT, "CharacterMaster", "chara_0101"));
  Server().SetTable(stories);
  LogIn();

  const auto detail = Events().RequestEventCharacterDetail(EVENT, MEMBER);
  std::vector<std::string> listed;
  for (const auto& shown : (*Await(detail))->Stories()) listed.push_back(shown->StoryMaster()->Code());
  EXPECT_EQ(listed, std::vector<std::string>{"story_70_9000_0001"});

  std::vector<std::string> own;
  for (const auto& shown : Top()->EventChapter()->StoryList()) own.push_back(shown->StoryMaster()->Code());
  EXPECT_EQ(std::ranges::count(own, "story_70_9000_0001"), 0) << "the event's own chapter leaves it out";
}

}  // namespace
}  // namespace tunora
