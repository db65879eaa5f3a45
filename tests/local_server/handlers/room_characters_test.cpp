/*
 * Checks who may stand in a player's room, in what costume and with which voice lines. The tests
 * send a list of characters through CampProxy and read the room back, so that a refusal is judged
 * by what stayed in the room and not by the error alone. A room has to be looked at once before it
 * can be set, which is why Put begins with Get.
 */
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "proxies/room/camp_proxy.h"
#include "server/vo/room_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

// From the sample's tables: a character's first figure costume is free, its second is locked until earned.
constexpr char CHARACTER[] = "chara_0101";
// The middle number of a figure's costume code is that of its character, here 0101, and the last
// one tells the costumes of one character apart.
constexpr char FREE_COSTUME[] = "costume_38_0101_0001";
constexpr char LOCKED_COSTUME[] = "costume_38_0101_0002";
// Free like FREE_COSTUME, but made for chara_0102, so that its owner is the one ground for
// refusing it.
constexpr char OTHERS_COSTUME[] = "costume_38_0102_0001";
/// Unlocked at character rank 2.
constexpr char LOCKED_LINE[] = "cv_26_0101_0004";

class RoomCharactersHandlerTest : public ProxyTest {
 protected:
  CampProxy& Camp() { return Proxy<CampProxy>(); }

  std::vector<Shared<CampCharaterGetDTO>> Get() { return *Await(Camp().RequestGetCampCharacter(1)); }

  /// Whether the server took it, when it is expected to; a refusal is awaited otherwise.
  bool Put(const std::string& costume, bool expectTaken) {
    Get();  // the first look makes room 1
    const auto answer =
        Camp().RequestSetCampCharacter(1, {{.character_master_code = CHARACTER, .costume_master_code = costume}});
    // The two outcomes are awaited differently: a taken request brings its answer, a refused one
    // reports a failure and leaves the answer empty. A wrong `expectTaken` would wait for the
    // wrong one.
    if (expectTaken) return static_cast<bool>(Await(answer));
    AwaitFailure();
    return HasArrived(answer);
  }
};

TEST_F(RoomCharactersHandlerTest, AFigureWearsOnlyACostumeOfItsOwnThatIsFreeOrOwned) {
  EXPECT_TRUE(Put(FREE_COSTUME, true));
  EXPECT_FALSE(Put(LOCKED_COSTUME, false)) << "not earned yet";
  EXPECT_FALSE(Put(OTHERS_COSTUME, false)) << "another character's";
  EXPECT_FALSE(Put("costume_0101_01", false)) << "the costume of the character model, not of the figure";
  // Read after three refusals in a row, so none of them may have replaced the costume that was
  // taken first.
  EXPECT_EQ(Get().front()->costume_master_code, FREE_COSTUME) << "a refusal changes nothing";
  Server().WithPlayer([](local::Player& me) { local::AddPossession(me, local::Category::COSTUME, LOCKED_COSTUME); });
  EXPECT_TRUE(Put(LOCKED_COSTUME, true)) << "once earned";
  const auto placed = Get();
  // What is sent replaces the room's whole list, so the characters that stood there from the start
  // are gone and one is left.
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed.front()->costume_master_code, LOCKED_COSTUME);
}

TEST_F(RoomCharactersHandlerTest, ThePlacedCharactersCarryTheRoomLinesThatThePlayerHasUnlocked) {
  ASSERT_TRUE(Put(FREE_COSTUME, true));
  // Reads the room afresh on each call, which lets the same check be made before and after the
  // unlocking.
  const auto lines = [this] {
    const auto placed = Get();
    return placed.empty() ? std::vector<std::string>{}
                          : std::vector<std::string>(placed.front()->voice_master_codes.begin(),
                                                     placed.front()->voice_master_codes.end());
  };
  EXPECT_THAT(lines(), testing::Not(testing::Contains(LOCKED_LINE)));
  // No Put follows, so the line has to appear from reading the room alone, without placing the
  // character again.
  Server().WithPlayer([](local::Player& me) { local::AddPossession(me, local::Category::VOICE, LOCKED_LINE); });
  EXPECT_THAT(lines(), testing::Contains(LOCKED_LINE));
}

TEST_F(RoomCharactersHandlerTest, ARoomTakesOnlyMetCharactersOnceEachAndNoMoreThanTheRankAllows) {
  Get();  // the first look makes room 1, with the first characters in it
  // Builds both codes from one number: "0101" gives chara_0101 in costume_38_0101_0001, the
  // character's free costume.
  const auto entry = [](const std::string& id) {
    return CampCharacterSetVO{.character_master_code = "chara_" + id,
                              .costume_master_code = "costume_38_" + id + "_0001"};
  };
  std::vector<std::string> met;
  // The codes are cut after "chara_", six letters, which leaves the number that `entry` expects.
  Server().WithPlayer([&](local::Player& me) {
    me.State<local::UserState>().rank = 1;  // three to a room
    for (const auto& character : me.State<local::CharactersState>().characters)
      met.push_back(character->character_master_code.substr(6));
  });
  // The cases index up to met[3], so the test must stop here if fewer characters are known.
  ASSERT_GE(met.size(), 4u);
  const std::vector<std::string> stored = [&] {
    std::vector<std::string> codes;
    for (const auto& placed : Get()) codes.push_back(placed->character_master_code);
    return codes;
  }();
  struct Case {
    const char* what;
    std::vector<CampCharacterSetVO> sent;
  };
  // Each list breaks one rule and keeps the others: the doubled character makes only two entries,
  // within the three allowed, and the stranger is alone.
  const Case refused[] = {
      {"four at rank 1", {entry(met[0]), entry(met[1]), entry(met[2]), entry(met[3])}},
      {"one twice", {entry(met[0]), entry(met[0])}},
      {"a character not met", {entry("9999")}},
  };
  for (const Case& c : refused) {
    std::ignore = Camp().RequestSetCampCharacter(1, c.sent);
    AwaitFailure();
    std::vector<std::string> now;
    for (const auto& placed : Get()) now.push_back(placed->character_master_code);
    EXPECT_EQ(now, stored) << c.what << ": a refusal changes nothing";
  }
  // Three is the most that rank 1 allows. They are sent in another order than they were met, which
  // shows that the order sent is kept.
  const auto placed = *Await(Camp().RequestSetCampCharacter(1, {entry(met[2]), entry(met[0]), entry(met[1])}));
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0]->character_master_code, "chara_" + met[2]) << "in the order sent";
}

}  // namespace
}  // namespace tunora
