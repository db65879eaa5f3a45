#include "local_server/rules/collection.h"
#include "local_server/rules/event_characters.h"
#include "local_server/rules/event_points.h"
#include "proxies/event/event_proxy.h"
#include "proxies/event/event_room_proxy.h"
#include "proxies/event/event_valentine_proxy.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_shop_dto.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

constexpr char EVENT[] = "event_valentine_01";
constexpr char MEMBER[] = "chara_0101";
constexpr char STORY[] = "story_70_0301_0101";
/// The sample's valentine event: its start, the day its countdown runs out, and the end of its results.
constexpr int64_t START = 1832976000;
constexpr int64_t COUNTDOWN = 1834099200;
constexpr int64_t RESULT_END = 1834790399;
/// Experience at which the sample's ranks 3 (the first grade that acts in the room) and 2 begin.
constexpr int RANK_3 = 300;
constexpr int RANK_2 = 100;

class EventRoomHandlerTest : public ProxyTest {
 protected:
  /// Each test logs in at its own time.
  void SetUp() override {}

  EventRoomProxy& Room() { return Proxy<EventRoomProxy>(); }

  /// A new run of the client on that day.
  void AtTime(int64_t now) {
    Server().SetTime(now);
    Restart();
  }

  void GiveExp(const std::string& character, int exp) {
    Server().WithPlayer(
        [&](local::Player& me) { me.State<local::SpecialEventState>().characters[EVENT].push_back({character, exp}); });
  }

  /// Whether the offer is due, and for which event.
  std::pair<bool, std::string> Countdown() {
    EXPECT_TRUE(Await(Room().RequestCountdownEventInfo()));
    return {Room().IsInitialAction(), Room().EventMasterCode()};
  }

  std::vector<Shared<EventCharacterListWithExchangeRewardDTO>> Characters() {
    const auto list = Proxy<EventValentineProxy>().RequestEventCharacterListWithExchangeReward(EVENT);
    return *Await(list);
  }

  Shared<EventCharacterListWithExchangeRewardDTO> Character(const std::string& code) {
    for (auto& character : Characters()) {
      if (character->CharacterMasterCode() == code) return character;
    }
    return nullptr;
  }

  bool OwnsStory() {
    bool owns = false;
    Server().WithPlayer([&](local::Player& player) { owns = local::Owns(player, "StoryMaster", STORY); });
    return owns;
  }
};

TEST_F(EventRoomHandlerTest, TheOfferIsDueFromTheCountdownUntilTheEventEndsOrIsFinished) {
  const struct {
    int64_t now;
    bool due;
  } cases[] = {{START + 86400, false},
               {COUNTDOWN - 3600, false},
               {COUNTDOWN, true},
               {RESULT_END, true},
               {RESULT_END + 1, false}};
  for (const auto& moment : cases) {
    AtTime(moment.now);
    const auto [due, code] = Countdown();
    EXPECT_EQ(due, moment.due) << moment.now;
    EXPECT_EQ(code, moment.due ? EVENT : "") << moment.now;
  }

  AtTime(COUNTDOWN + 3600);
  ASSERT_TRUE(Countdown().first);
  EXPECT_TRUE(Await(Room().SendFinishEvent()));
  // A second finish changes nothing and is no error; the offer is not made again.
  EXPECT_TRUE(Await(Room().SendFinishEvent()));
  EXPECT_FALSE(Countdown().first);
}

TEST_F(EventRoomHandlerTest, OnlyTheDueEventCanBeFinished) {
  AtTime(COUNTDOWN - 3600);
  ASSERT_FALSE(Countdown().first);
  // The proxy sends the code of the event that it was told of; before the countdown it has none.
  const auto finished = Room().SendFinishEvent();
  AwaitFailure();
  EXPECT_FALSE(Await(finished));
  AtTime(COUNTDOWN);
  EXPECT_TRUE(Countdown().first);
}

TEST_F(EventRoomHandlerTest, TheListCarriesEachMembersRankAndExchangeReward) {
  AtTime(START + 86400);
  GiveExp(MEMBER, RANK_3 + 5);
  const auto characters = Characters();
  ASSERT_EQ(characters.size(), 6u);
  for (const auto& character : characters) {
    const bool given = character->CharacterMasterCode() == MEMBER;
    EXPECT_EQ(character->Rank(), given ? 3 : 1) << character->CharacterMasterCode();
    EXPECT_EQ(character->RankExp(), given ? 5 : 0) << character->CharacterMasterCode();
    EXPECT_EQ(character->ExchangeRewardMasterCode(),
              "event_valentine_01_exchange_" + character->CharacterMasterCode().substr(6));
  }
}

TEST_F(EventRoomHandlerTest, TheRoomGivesTheStoryOnceToACharacterWhoseGradeActs) {
  AtTime(START + 86400);
  GiveExp(MEMBER, RANK_3);
  Room().SetRoomCharacter(Character(MEMBER));
  const auto first = Await(Room().RequestExchangeRewardInfo());
  ASSERT_TRUE(first);
  EXPECT_TRUE((*first)->IsNew);
  EXPECT_EQ((*first)->GainMasterCode(), STORY);
  EXPECT_TRUE(OwnsStory());

  const auto again = Await(Room().RequestExchangeRewardInfo());
  ASSERT_TRUE(again);
  EXPECT_FALSE((*again)->IsNew);
  EXPECT_EQ((*again)->GainMasterCode(), STORY);
}

TEST_F(EventRoomHandlerTest, ACharacterBelowTheActingGradeIsRefused) {
  AtTime(START + 86400);
  GiveExp(MEMBER, RANK_2);
  Room().SetRoomCharacter(Character(MEMBER));
  const auto refused = Room().RequestExchangeRewardInfo();
  AwaitFailure();
  EXPECT_FALSE(Await(refused));
  EXPECT_FALSE(OwnsStory());
}

// The character's page takes the highest grade that the rank reaches, whatever the order of their reach ranks.
TEST_F(EventRoomHandlerTest, TheGradeThatActsIsTheHighestThatTheRankReachesAsThePageCountsIt) {
  Server().SetTable<EventCharacterGradeMasterVO>({
      {.code = "g1", .event_master_code = EVENT, .grade = 1, .reach_rank = 1, .is_action = 0},
      {.code = "g2", .event_master_code = EVENT, .grade = 2, .reach_rank = 3, .is_action = 1},
      {.code = "g3", .event_master_code = EVENT, .grade = 3, .reach_rank = 2, .is_action = 0},
  });
  AtTime(START + 86400);
  GiveExp(MEMBER, RANK_3);
  Room().SetRoomCharacter(Character(MEMBER));
  const auto refused = Room().RequestExchangeRewardInfo();
  AwaitFailure();
  EXPECT_FALSE(Await(refused));
  EXPECT_FALSE(OwnsStory());
}

TEST_F(EventRoomHandlerTest, ChocolateGoesPastTheHighestLevelButOnlyAsMuchAsIsHeld) {
  AtTime(START + 86400);
  Server().WithPlayer([](local::Player& me) { me.State<local::EventPointsState>().points[EVENT] = 2000; });
  const auto give = [&](int points, bool isTaken) {
    const auto given = Proxy<EventProxy>().RequestUsePoint(EVENT, MEMBER, points);
    if (!isTaken) AwaitFailure();
    return Await(given);
  };
  EXPECT_FALSE(give(0, false));
  EXPECT_FALSE(give(2001, false)) << "more than held";
  // The sample's highest level, 6, begins at 1,500.
  const auto given = give(1800, true);
  ASSERT_TRUE(given);
  EXPECT_EQ((*given)->EventCharacterListDTO()->Rank(), 6);
  EXPECT_EQ((*given)->EventCharacterListDTO()->RankExp(), 300) << "what lies past the highest level is kept";
  EXPECT_EQ((*given)->UsablePoint(), 200);
  ASSERT_TRUE(give(200, true)) << "and more goes on at the highest level";
  EXPECT_EQ(Character(MEMBER)->RankExp(), 500);
}

}  // namespace
}  // namespace tunora
