/*
 * Sends the camp proxy's requests to the local server and checks both the client's answer and what
 * the server then keeps. The fixture fills the goods and rank tables; tests may then write
 * straight into the server's player or world to arrange rooms, gold and friends without the
 * requests that would lead there. A request that should succeed is awaited, while one that should
 * fail has its result dropped and is picked up by AwaitFailure. Rooms are numbered from 1 in
 * requests but sit from 0 in the server's list, so room 1 is rooms[0].
 */
#include "local_server/rules/collection.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "proxies/room/camp_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "server/vo/room_master_vo.h"
#include "server/vo/system_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

// Above the largest signed 32-bit number, 2'147'483'647, hence the 64-bit type. It stands for a
// sale start that the server's clock has not reached.
constexpr int64_t LATER = 4'000'000'000;

// The shop's goods, the player's objects and their rooms, as the local server keeps them.
class RoomHandlersTest : public ProxyTest {
 protected:
  // The tables go in before the base class's SetUp, so whatever that starts already meets these
  // goods and this rank. Sofa has only a gold price and lamp only a gem price; vase, snow and old
  // each have one property that keeps them from being bought.
  void SetUp() override {
    Server().SetTable<RoomObjectMasterVO>({
        {.code = "sofa",
         .object_type = 5,
         .target_type = 1,
         .size_x = 2,
         .size_y = 2,
         .buy_gold_price = 300,
         .sell_price = 100,
         .limit_quantity = 3,
         .recommended_index = 2},
        {.code = "lamp",
         .object_type = 5,
         .target_type = 1,
         .size_x = 1,
         .size_y = 1,
         .buy_pulse_gem_price = 5,
         .sell_price = 40,
         .limit_quantity = 2,
         .recommended_index = 1},
        {.code = "vase", .object_type = 5, .buy_gold_price = 10, .limit_quantity = 1, .is_lock = true},
        {.code = "snow", .object_type = 5, .buy_gold_price = 10, .limit_quantity = 1, .sales_start_at = LATER},
        {.code = "old", .object_type = 5, .buy_gold_price = 10, .limit_quantity = 1, .sales_end_at = 1},
        {.code = "tiles", .object_type = 4, .buy_gold_price = 50, .sell_price = 20, .limit_quantity = 2},
    });
    // Two rooms at most at this rank, which is why making room 3 is refused further down.
    Server().SetTable<UserRankMasterVO>({{.code = "1", .rank = 1, .room_character_max = 2, .room_index_max = 2}});
    ProxyTest::SetUp();
  }

  CampProxy& Camp() { return Proxy<CampProxy>(); }

  // Passes the server's own player and rooms by reference, so what the change writes is what the
  // next request meets.
  void WithRooms(const Action<local::Player&, local::RoomsState&>& change) {
    Server().WithPlayer([&](local::Player& player) { change(player, local::RoomsOf(player)); });
  }
  // Appends the piece without asking whether the player owns it or whether the spot is free; a
  // test has to add the possessions itself.
  static void Place(CampParamVO& room, const std::string& code, int x, int y) {
    room.room_data->set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{code, x, y}));
  }
  // Reads the server's count, not the client's. A player without a record of the good owns 0.
  int Owned(const std::string& code) {
    int quantity = 0;
    Server().WithPlayer([&](local::Player& player) {
      const auto* owned = local::FindPossession(player, local::Category::ROOM_OBJECT, code);
      quantity = owned ? owned->quantity : 0;
    });
    return quantity;
  }
  // Adding a quantity of 0 gives back the possession record without changing the count, and with
  // it the id that a sale needs. The id still fits after more of the same good are added.
  int64_t IdOf(const std::string& code) {
    int64_t id = 0;
    Server().WithPlayer(
        [&](local::Player& player) { id = local::AddPossession(player, local::Category::ROOM_OBJECT, code, 0).id; });
    return id;
  }
  // Changes the server's count alone. The client's user keeps its old number until an answer
  // brings a new one.
  void SetGold(int gold) {
    Server().WithPlayer([&](local::Player& player) { player.State<local::UserState>().gold = gold; });
  }

  // Dereferences the answer at once, so it is for buys that must succeed; refusals go through
  // RefusalOfBuy.
  Shared<CampShopBuyDTO> Buy(const std::string& code, int quantity, CampProxy::BuyType type) {
    const auto bought = Camp().RequestBuyCampObject(code, quantity, type, Login());
    return *Await(bought);
  }
  std::string RefusalOfBuy(const std::string& code, int quantity, CampProxy::BuyType type) {
    std::ignore = Camp().RequestBuyCampObject(code, quantity, type, Login());
    return AwaitFailure().message;
  }
  // An objection to the name comes back as the text of a successful answer, and an empty text
  // means that the change was accepted. A bad range or an unknown room fails the request instead,
  // so those cases call the proxy directly.
  std::string Rename(int room, const std::string& name, int range = 0) {
    const auto objection = Camp().RequestChangeCampSetting(room, name, range, false);
    return *Await(objection);
  }
};

// Keeps the order of the contents, so the comparisons check the sorting as well as the selection.
std::vector<std::string> Codes(const std::vector<Shared<CampShopContentVO>>& contents) {
  std::vector<std::string> codes;
  for (const auto& content : contents) codes.push_back(content->code);
  return codes;
}

TEST_F(RoomHandlersTest, TheShopListsWhatIsOnSaleByTheServersClockWithRecommendationsAndFavourites) {
  const auto added = Camp().RequestRegistrationFavoriteCampObject("lamp");
  ASSERT_TRUE(Await(added));
  std::ignore = Camp().RequestRegistrationFavoriteCampObject("snow");
  EXPECT_FALSE(AwaitFailure().message.empty()) << "a good that is not on sale cannot be a favourite";

  const auto goods = *Await(Camp().RequestGetShopContents());
  // The locked vase is listed although it cannot be bought: a lock stops the purchase, not the
  // display.
  EXPECT_EQ(Codes(goods->GetListContents()), (std::vector<std::string>{"sofa", "lamp", "vase", "tiles"}))
      << "a sale to come and a sale that ended are absent; one without an end stays";
  // Sorted by recommended_index, lamp with 1 before sofa with 2, against their order in the table.
  // Goods that leave the index at its default are not recommended.
  EXPECT_EQ(Codes(goods->GetRecommendContents()), (std::vector<std::string>{"lamp", "sofa"}));
  EXPECT_EQ(Codes(goods->GetFavoriteContents()), (std::vector<std::string>{"lamp"}));

  const auto removed = Camp().RequestRemoveFavoriteCampObject("lamp");
  ASSERT_TRUE(Await(removed));
  EXPECT_TRUE(Await(Camp().RequestGetShopContents())->GetFavoriteContents().empty());
}

TEST_F(RoomHandlersTest, ABuyPaysPriceTimesQuantityAndRefusesWhatTheShopDoesNotAllow) {
  SetGold(1000);
  // Two sofas at 300 cost 600, which leaves 400 of the 1000 gold.
  const auto sofas = Buy("sofa", 2, CampProxy::BuyType::Gold);
  EXPECT_EQ(sofas->RoomObjectQuantity(), 2);
  EXPECT_EQ(sofas->RoomObjectPurchaseQuantity(), 2);
  EXPECT_EQ(Login()->User()->Gold(), 400);
  EXPECT_EQ(Owned("sofa"), 2);

  const int gems = Login()->User()->PulseGemNum();
  EXPECT_EQ(Buy("lamp", 1, CampProxy::BuyType::PulseGem)->RoomObjectQuantity(), 1);
  EXPECT_EQ(Login()->User()->PulseGemNum(), gems - 5);

  // A good that leaves a price at its default is not sold in that currency: lamp names no gold
  // price and tiles no gem price. Limits count what is already owned, so with two sofas held, two
  // more would make four.
  const struct {
    std::string code;
    int quantity;
    CampProxy::BuyType type;
    const char* why;
  } refused[] = {
      {"snow", 1, CampProxy::BuyType::Gold, "off sale"},
      {"old", 1, CampProxy::BuyType::Gold, "its sale ended"},
      {"sofa", 2, CampProxy::BuyType::Gold, "past the limit of 3"},
      {"vase", 1, CampProxy::BuyType::Gold, "locked"},
      {"sofa", 0, CampProxy::BuyType::Gold, "nothing"},
      {"lamp", 1, CampProxy::BuyType::Gold, "not sold for gold"},
      {"tiles", 1, CampProxy::BuyType::PulseGem, "not sold for gems"},
  };
  for (const auto& buy : refused) EXPECT_FALSE(RefusalOfBuy(buy.code, buy.quantity, buy.type).empty()) << buy.why;
  // One gold short of a single sofa. A third sofa is still within the limit of 3, so the money
  // alone decides here.
  SetGold(299);
  EXPECT_FALSE(RefusalOfBuy("sofa", 1, CampProxy::BuyType::Gold).empty()) << "unfunded";
  EXPECT_EQ(Owned("sofa"), 2);
  EXPECT_EQ(Login()->User()->Gold(), 400) << "no refusal paid anything";
}

TEST_F(RoomHandlersTest, OnlyPiecesThatNoRoomUsesCanBeSold) {
  const int64_t sofa = IdOf("sofa");
  const int64_t floor = IdOf(local::DefaultRoom::FLOOR);
  // Three sofas are owned and two are placed, one in each room, which leaves one free to sell.
  // Gold is set to 0 so that the proceeds can be read off directly.
  WithRooms([](local::Player& player, local::RoomsState& rooms) {
    local::AddPossession(player, local::Category::ROOM_OBJECT, "sofa", 3);
    Place(*rooms.rooms[0], "sofa", 0, 0);
    // The second room is put into the list by hand, so its room_index must be given to match its
    // place: index 2 at position 1.
    rooms.rooms.push_back(MakeShared<CampParamVO>(
        CampParamVO{.room_index = 2, .room_data = MakeShared<CampDataVO>(local::DefaultLayout())}));
    Place(*rooms.rooms[1], "sofa", 4, 4);
    player.State<local::UserState>().gold = 0;
  });
  const auto sell = [&](int64_t id, int quantity) {
    std::ignore = Camp().RequestSellCampObject(static_cast<int>(id), quantity, Login());
  };
  sell(sofa, 2);
  EXPECT_FALSE(AwaitFailure().message.empty()) << "two of the three stand in rooms";
  sell(floor, 1);
  EXPECT_FALSE(AwaitFailure().message.empty()) << "the only floor covers both rooms";
  sell(sofa, 0);
  EXPECT_FALSE(AwaitFailure().message.empty());

  // The one free sofa can go. The answer counts what remains, 3 - 1 = 2, and the gold rises from 0
  // by the sell_price of 100.
  const auto sold = Camp().RequestSellCampObject(static_cast<int>(sofa), 1, Login());
  EXPECT_EQ(Await(sold)->RoomObjectQuantity(), 2);
  EXPECT_EQ(Login()->User()->Gold(), 100);
}

TEST_F(RoomHandlersTest, ARoomsNameMustBeOneThatAPlayerCouldTakeAndTheRangeOneOfThree) {
  // Spaces alone count as no name. "Thirteen char" is 13 characters long, one too many, while
  // "Admin's den" has only 11 and is refused for its content.
  for (const std::string name : {"", "   ", "Thirteen char", "Admin's den"}) {
    EXPECT_FALSE(Rename(1, name).empty()) << '"' << name << '"';
  }
  // Exactly 12 characters, the longest name that passes, together with 2, the highest range.
  EXPECT_EQ(Rename(1, "Twelve chars", 2), "");
  EXPECT_EQ(Rename(1, "ルームルームルームルームルーム").empty(), false) << "fifteen units";
  // The name is acceptable in both of the next calls, so the range of 3 and the missing room are
  // what fail them.
  std::ignore = Camp().RequestChangeCampSetting(1, "Den", 3, false);
  EXPECT_FALSE(AwaitFailure().message.empty());
  std::ignore = Camp().RequestChangeCampSetting(2, "Den", 0, false);
  EXPECT_FALSE(AwaitFailure().message.empty()) << "room 2 has not been made";

  // Room 1 still has the name and range of the one accepted call, so none of the refused ones
  // wrote anything.
  WithRooms([](local::Player&, local::RoomsState& rooms) {
    EXPECT_EQ(rooms.rooms.at(0)->name, "Twelve chars");
    EXPECT_EQ(rooms.rooms.at(0)->public_status, 2);
  });
}

TEST_F(RoomHandlersTest, RoomsAreMadeWithinTheRankAndCopiedResetAndMadeMainAmongTheOwnOnes) {
  // One sofa and two lamps are owned, and one of each is placed in room 1. That leaves no sofa and
  // one lamp for any other room, which decides what the copy below can carry.
  WithRooms([](local::Player& player, local::RoomsState& rooms) {
    local::AddPossession(player, local::Category::ROOM_OBJECT, "sofa", 1);
    local::AddPossession(player, local::Category::ROOM_OBJECT, "lamp", 2);
    Place(*rooms.rooms[0], "sofa", 0, 0);
    Place(*rooms.rooms[0], "lamp", 5, 5);
    rooms.rooms[0]->public_status = 1;
  });
  const auto made = Camp().RequestCreateNewCampData(2, "pic");
  ASSERT_TRUE(Await(made));
  std::ignore = Camp().RequestCreateNewCampData(2, "");
  EXPECT_FALSE(AwaitFailure().message.empty()) << "made already";
  std::ignore = Camp().RequestCreateNewCampData(3, "");
  EXPECT_FALSE(AwaitFailure().message.empty()) << "the rank allows two";

  // The source comes first and the target second. Pieces already in use elsewhere are left out
  // rather than failing the copy: sofa 1 - 1 = 0 is dropped, lamp 2 - 1 = 1 is placed.
  const auto copied = Camp().RequestCpoyCampData(1, 2, false);
  ASSERT_TRUE(Await(copied));
  // Making room 2 the main one must also take the mark from room 1; both are checked below.
  const auto main = Camp().RequestChangeMainCamp(2);
  ASSERT_TRUE(Await(main));
  WithRooms([](local::Player&, local::RoomsState& rooms) {
    ASSERT_EQ(rooms.rooms.size(), 2u);
    const auto& copy = rooms.rooms[1]->room_data->set_objects;
    ASSERT_EQ(copy.size(), 1u) << "the one sofa stands in room 1 already";
    EXPECT_EQ(copy[0]->room_object_master_code, "lamp");
    EXPECT_FALSE(rooms.rooms[0]->is_main);
    EXPECT_TRUE(rooms.rooms[1]->is_main);
  });

  // A reset empties the room and puts back the default background, but leaves the range it was
  // given, here 1.
  const auto reset = Camp().RequestResetCampData(1, "");
  ASSERT_TRUE(Await(reset));
  WithRooms([](local::Player&, local::RoomsState& rooms) {
    EXPECT_TRUE(rooms.rooms[0]->room_data->set_objects.empty());
    EXPECT_EQ(rooms.rooms[0]->room_data->set_bg->room_object_master_code, local::DefaultRoom::BACKGROUND);
    EXPECT_EQ(rooms.rooms[0]->public_status, 1);
    // Set on the server only now, because the reset above needed room 1 unlocked. A locked room
    // can be neither the target of a copy nor the main room.
    rooms.rooms[0]->is_lock = true;
  });
  std::ignore = Camp().RequestCpoyCampData(2, 1, false);
  EXPECT_FALSE(AwaitFailure().message.empty()) << "into a locked room";
  std::ignore = Camp().RequestChangeMainCamp(1);
  EXPECT_FALSE(AwaitFailure().message.empty());
}

TEST_F(RoomHandlersTest, APictureIsShownOnlyToThoseWhomTheRoomsRangeAdmits) {
  std::string owner;
  int64_t ownerId = 0;
  // Only the id and the display code leave this block. The server's player is looked up again by
  // id whenever it is changed, and the requests name the owner by the code.
  Server().WithWorld([&](local::World& world) {
    local::Player& other = world.AddPlayer();
    ownerId = other.id;
    owner = local::DisplayCode(other);
    local::RoomsOf(other).rooms[0]->capture_data = "picture";
  });
  const auto setRange = [&](int range) {
    Server().WithWorld(
        [&](local::World& world) { local::RoomsOf(*world.FindPlayer(ownerId)).rooms[0]->public_status = range; });
  };
  const auto show = [&] {
    const auto capture = Camp().RequestGetCapture(1, owner);
    return *Await(capture);
  };
  // Asks for two rooms although only room 1 was given a picture, so the second text stays empty
  // even when the viewer is admitted.
  const auto showAll = [&] {
    const auto captures = Camp().RequestGetAllCapture({1, 2}, owner);
    const auto all = Await(captures);
    return std::pair(all->room_captures.at(0)->capture_data, all->room_captures.at(1)->capture_data);
  };

  // No range has been set and the two players are not linked yet, so a new room is open to
  // everyone.
  EXPECT_EQ(show(), "picture");
  setRange(1);
  std::ignore = Camp().RequestGetCapture(1, owner);
  EXPECT_FALSE(AwaitFailure().message.empty()) << "friends only";
  // The request for several rooms does not fail where the single one does; a picture that may not
  // be seen comes back as an empty text.
  EXPECT_EQ(showAll(), std::pair(std::string(), std::string()));

  // Links the two players directly in the server's state. The range stays 1, so the link alone
  // turns the refusal above into an answer.
  Server().WithWorld([&](local::World& world) {
    local::Player& me = *world.Players().front();
    world.State<local::FriendLinksState>().links.push_back({me.id, ownerId, 1, 2});
  });
  EXPECT_EQ(show(), "picture");
  EXPECT_EQ(showAll(), std::pair(std::string("picture"), std::string()));
  // Range 2 shuts out even the friend who was admitted a moment ago.
  setRange(2);
  std::ignore = Camp().RequestGetCapture(1, owner);
  EXPECT_FALSE(AwaitFailure().message.empty()) << "the owner's alone";

  const auto updated = Camp().RequestUpdateCapture(1, "mine");
  ASSERT_TRUE(Await(updated));
  // An empty owner code asks for the player's own room.
  const auto mine = Camp().RequestGetCapture(1, "");
  EXPECT_EQ(*Await(mine), "mine");
  // One character past the longest picture that the rules allow.
  std::ignore = Camp().RequestUpdateCapture(1, std::string(local::RoomRules::MAX_CAPTURE_LENGTH + 1, 'A'));
  EXPECT_FALSE(AwaitFailure().message.empty());
}

}  // namespace
}  // namespace tunora
