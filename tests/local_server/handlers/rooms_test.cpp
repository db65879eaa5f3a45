/*
 * Exercises the rooms from the first look to visits by others: default and furnished layouts,
 * saving, settings, the shop, pictures and copying. Requests go through CampProxy, while
 * possessions, funds and neighbours are written straight into the server. Saving works on the
 * rooms of the last load, so Load has to come before Save, and a new Load is needed to see what
 * the server kept. Refusals are checked twice, by the missing answer and by the stored state,
 * which must be as before.
 */
#include "local_server/rules/rooms.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/rivals.h"
#include "local_server/rules/room_shop.h"
#include "local_server/rules/user.h"
#include "proxies/room/camp_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/friend/friend_dto.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/room_master_vo.h"
#include "server/vo/room_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using local::RoomRules::ON_FLOOR;
namespace Default = local::DefaultRoom;

// A table row for a piece of w x h cells; the defaults give a floor object of one cell, and
// `target` says where it may be placed.
RoomObjectMasterVO Piece(std::string code, int type, int w = 1, int h = 1, int target = ON_FLOOR) {
  RoomObjectMasterVO row;
  row.code = std::move(code);
  row.object_type = type;
  row.size_x = w;
  row.size_y = h;
  row.target_type = target;
  return row;
}

class RoomsHandlerTest : public ProxyTest {
 protected:
  void SetUp() override {
    using namespace local::RoomRules;
    // The sofa and the lamp are sold for gold, the shelf for gems; the rug is not sold yet, the vase is locked.
    RoomObjectMasterVO sofa = Piece("room_sofa", TYPE_OBJECT, 2, 1);
    // Up to three can be owned. The sale price is half the buying price, so a purchase and a sale
    // can't be mistaken for each other in the gold.
    sofa.buy_gold_price = 300, sofa.sell_price = 150, sofa.limit_quantity = 3;
    RoomObjectMasterVO lamp = Piece("room_lamp", TYPE_OBJECT);
    // At one gold apiece its total price equals the quantity.
    lamp.buy_gold_price = 1, lamp.limit_quantity = 200;
    // Three cells long and placed on a wall, unlike the other pieces here; the layout tests rely
    // on both.
    RoomObjectMasterVO shelf = Piece("room_shelf", TYPE_OBJECT, 3, 1, 2);
    shelf.buy_pulse_gem_price = 40, shelf.limit_quantity = 1;
    RoomObjectMasterVO rug = Piece("room_rug", TYPE_OBJECT, 2, 2);
    // Sales begin in a day, so it is refused for its date and not for its price or limit.
    rug.buy_gold_price = 100, rug.limit_quantity = 5, rug.sales_start_at = Server().Now() + 86400;
    RoomObjectMasterVO vase = Piece("room_vase", TYPE_OBJECT);
    vase.buy_gold_price = 100, vase.limit_quantity = 5, vase.is_lock = true, vase.unlock_description = "At rank 10";
    // Replaces the table before the login. The four default pieces must stay in it, as the first
    // room is built from them.
    Server().SetTable<RoomObjectMasterVO>({Piece(Default::BACKGROUND, TYPE_BACKGROUND),
                                           Piece(Default::PEDESTAL, TYPE_PEDESTAL), Piece(Default::FLOOR, TYPE_FLOOR),
                                           Piece(Default::WALL, TYPE_WALL), sofa, lamp, shelf, rug, vase});
    LogIn();
  }

  CampProxy& Camp() { return Proxy<CampProxy>(); }

  // Keeps the result as well as giving it, because Save edits and sends the rooms of the last
  // load. An index of 0 asks for no particular room.
  Shared<CampDTO> Load(int roomIndex = 0) {
    m_loaded = *Await(Camp().RequestCampData(roomIndex));
    return m_loaded;
  }

  void Give(const std::string& code, int quantity) {
    Server().WithPlayer(
        [&](local::Player& player) { local::AddPossession(player, local::Category::ROOM_OBJECT, code, quantity); });
  }

  /// Sends room 1 of the last load, emptied of objects, with `edit` made to it, and tells whether the server took it.
  bool Save(const std::function<void(CampParamVO&)>& edit, bool expectTaken = true) {
    // Position 0 holds room 1: the list counts from zero, the rooms from one.
    const auto room = m_loaded->GetCampParamVO(0);
    // Copying the layout copies its pointers, so the areas and the background are copied one by
    // one below. Otherwise an edit would write through to the objects of the loaded layout.
    auto layout = MakeShared<CampDataVO>(*room->room_data);
    layout->set_objects.clear();
    layout->set_areas.clear();
    for (const auto& area : room->room_data->set_areas) layout->set_areas.push_back(MakeShared<CampSetAreaVO>(*area));
    layout->set_bg = MakeShared<CampSetBGVO>(*room->room_data->set_bg);
    // The new layout goes into the loaded rooms themselves, since the proxy sends from those and
    // is given nothing but an index.
    room->room_data = layout;
    edit(*room);
    // The index is read after the edit, which lets a case name a room that was never made.
    const auto saved = Camp().RequestSaveCampData(room->room_index);
    if (expectTaken) return Await(saved);
    // The failure is awaited first, so that an answer still on its way is not taken for a refusal.
    AwaitFailure();
    return HasArrived(saved);
  }

  // Read from the server, not from the client's login record, so it shows a charge even if the
  // answer failed to arrive.
  int StoredGold() {
    int gold = 0;
    Server().WithPlayer([&](local::Player& player) { gold = player.State<local::UserState>().gold; });
    return gold;
  }
  /// And no gems.
  void SetGold(int gold) {
    Server().WithPlayer([&](local::Player& player) {
      local::UserState& user = player.State<local::UserState>();
      user.gold = gold;
      user.freeGems = user.paidGems = 0;
    });
  }
  // Zero for a code that the player has none of, which the refused purchases rely on.
  int Owned(const std::string& code) {
    int owned = 0;
    Server().WithPlayer([&](local::Player& player) { owned = local::OwnedCount(player, code); });
    return owned;
  }

  Answer<Shared<CampShopBuyDTO>> Buy(const std::string& code, int quantity, CampProxy::BuyType type) {
    return Camp().RequestBuyCampObject(code, quantity, type, Login());
  }
  Answer<Shared<CampShopBuyDTO>> Sell(const std::string& code, int quantity) {
    // A sale names the possession by its id, so the id is looked up first; the player must own at
    // least one, because the result of the search is dereferenced.
    int64_t id = 0;
    Server().WithPlayer(
        [&](local::Player& player) { id = local::FindPossession(player, local::Category::ROOM_OBJECT, code)->id; });
    return Camp().RequestSellCampObject(static_cast<int>(id), quantity, Login());
  }

  /// Another player whose main room has that public status, friends with this one or not; gives their display code.
  std::string AddNeighbour(int publicStatus, bool friends, const std::string& picture = "") {
    // The id is fetched before the world is entered, for the friendship link below needs both
    // players.
    int64_t me = 0;
    Server().WithPlayer([&](local::Player& player) { me = player.id; });
    std::string code;
    Server().WithWorld([&](local::World& world) {
      local::Player& other = world.AddPlayer();
      // RoomsOf makes the main room if there is none yet, so a player just added has one to
      // change.
      CampParamVO& room = *local::RoomsOf(other).rooms.front();
      room.public_status = publicStatus;
      room.capture_data = picture;
      if (friends) world.State<local::FriendLinksState>().links.push_back({me, other.id, world.now, world.now});
      code = local::DisplayCode(other);
    });
    return code;
  }

  // `turns` counts quarter turns: one makes a piece of 2 x 1 cells take 1 x 2.
  static void Put(CampDataVO& layout, const std::string& code, int x, int y, int turns = 0) {
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{code, x, y, turns, 0}));
  }

 private:
  /// The rooms of the last load, which the proxy saves from.
  Shared<CampDTO> m_loaded;
};

TEST_F(RoomsHandlerTest, TheFirstLookMakesTheMainRoomOfTheDefaultPiecesWhichThePlayerThenOwns) {
  const auto camp = Load();
  // No index was asked for, and the answer settles on the main room.
  EXPECT_EQ(camp->CurrentMySpaceIndex(), 1);
  EXPECT_EQ(camp->MainMySpaceIndex, 1);
  const CampDataDTO& layout = camp->GetCampParam(1)->CampDataDTO;
  EXPECT_EQ(layout.bgMasterCode, Default::BACKGROUND);
  EXPECT_EQ(layout.pedestalMasterCode, Default::PEDESTAL);
  ASSERT_EQ(layout.areas.size(), 1u);
  // One area of type 3 at the corner covers the floor; elsewhere, moving it by a single cell is
  // refused.
  EXPECT_EQ(layout.areas[0].type, 3);
  EXPECT_EQ(layout.areas[0].cell, Vec2(0, 0));
  EXPECT_EQ(layout.areas[0].wall_master_code, Default::WALL);
  // A room that does not exist comes back as an entry with index 0, not as null, so callers have
  // to look at the index.
  EXPECT_EQ(camp->GetCampParam(2)->Index(), 0) << "only one room is made";
  // The pieces are given to the player along with the room, otherwise saving the untouched layout
  // would use things not owned.
  for (const char* code : {Default::BACKGROUND, Default::PEDESTAL, Default::FLOOR, Default::WALL}) {
    EXPECT_TRUE(camp->GetCampPossessionObjectDTO(code)) << code;
  }

  // An index without a room falls back to the main one and makes no new room.
  const auto again = Load(7);  // a room that was never made
  EXPECT_EQ(again->CurrentMySpaceIndex(), 1);
  EXPECT_EQ(again->GetCampParamVO(0)->room_data->set_areas.size(), 1u) << "the room is made once";
}

TEST_F(RoomsHandlerTest, AFurnishedFirstRoomHoldsEveryObjectApartWhichThePlayerOwns) {
  // Set before the first Load, because the room is made at that moment and not furnished later.
  Server().SetCondition(&local::Conditions::furnishedRoomWallpaper, Default::WALL);
  const auto camp = Load();
  std::vector<std::string> placed;
  for (const CampSetObjectDTO& object : camp->GetCampParam(1)->CampDataDTO.objects)
    placed.push_back(object.room_object_master_code);
  // The rug and the vase are among them although the shop would refuse both, so furnishing goes by
  // the table and not by what is for sale.
  EXPECT_THAT(placed, testing::UnorderedElementsAre("room_sofa", "room_lamp", "room_shelf", "room_rug", "room_vase"));
  for (const std::string& code : placed) EXPECT_TRUE(camp->GetCampPossessionObjectDTO(code)) << code;
  Server().WithPlayer([](local::Player& player) {
    // The furnished room has to pass the same check as a layout that a player saves, which covers
    // overlaps and ownership at once.
    EXPECT_EQ(local::CheckLayout(player, 1, *local::FindRoom(player, 1)->room_data), "");
  });
}

TEST_F(RoomsHandlerTest, ARivalsRoomIsFurnishedAsTheyArrangedItTheSameEachTime) {
  using namespace local::RoomRules;
  // Target 2 again, an object for the wall.
  RoomObjectMasterVO clock = Piece("room_clock", TYPE_OBJECT, 1, 1, 2);
  // Two floors, two wallpapers and more objects than one room needs give the arrangement something
  // to choose from; with a single choice the rooms of two rivals might not differ.
  Server().SetTable<RoomObjectMasterVO>(
      {Piece(Default::BACKGROUND, TYPE_BACKGROUND), Piece(Default::PEDESTAL, TYPE_PEDESTAL),
       Piece(Default::FLOOR, TYPE_FLOOR), Piece("room_tiles", TYPE_FLOOR), Piece(Default::WALL, TYPE_WALL),
       Piece("room_stripes", TYPE_WALL), Piece("room_sofa", TYPE_OBJECT, 2, 1), Piece("room_lamp", TYPE_OBJECT),
       Piece("room_rug", TYPE_OBJECT, 2, 2), Piece("room_desk", TYPE_OBJECT, 3, 2), Piece("room_vase", TYPE_OBJECT),
       Piece("room_chair", TYPE_OBJECT), clock, Piece("room_board", TYPE_OBJECT, 2, 1, 2)});
  Server().SetTable<local::RankingRivalMasterVO>(
      {{.code = "ace", .name = "Baseline Bea", .card_master_code = "card_4201"},
       {.code = "lob", .name = "Lobster", .card_master_code = "card_2101"}});
  Server().WithWorld([](local::World& world) {
    std::vector<std::string> layouts;
    for (const auto& row : world.masters.All<local::RankingRivalMasterVO>()) {
      // Gives the player that stands for the row, with a room already arranged.
      local::Player& rival = local::RivalPlayer(world, row);
      const CampDataVO& room = *local::FindRoom(rival, 1)->room_data;
      EXPECT_GE(room.set_objects.size(), 5u) << row.name << "'s room is furnished";
      EXPECT_EQ(local::CheckLayout(rival, 1, room), "") << row.name << "'s room could be saved as it stands";
      // Written out as text, a whole layout can be compared with a single check.
      layouts.push_back(SerializeJson(ToJson(room)));
      // Two runs with the same seed, 7, must agree to the last object, or a room would look
      // different at the next visit.
      EXPECT_EQ(SerializeJson(ToJson(local::ArrangedLayout(world.masters, 7))),
                SerializeJson(ToJson(local::ArrangedLayout(world.masters, 7))));
    }
    EXPECT_NE(layouts[0], layouts[1]) << "each rival arranges a room of their own";
    // A player added in the ordinary way gets the plain default room, so the furnishing belongs to
    // rivals and does not leak into new accounts.
    EXPECT_TRUE(local::FindRoom(world.AddPlayer(), 1)->room_data->set_objects.empty()) << "a new player's is empty";
  });
}

TEST_F(RoomsHandlerTest, ASaveKeepsTheLayoutAndPictureButNeverTheSettings) {
  // Without owning the pieces the save would be refused, and the test would say nothing about the
  // settings.
  Give("room_sofa", 1);
  Give("room_shelf", 1);
  Load();
  ASSERT_TRUE(Save([](CampParamVO& room) {
    Put(*room.room_data, "room_sofa", 22, 3, 1);  // turned, it takes 1 x 2 cells
    // On the wall at x = 24 its three cells run from 21 to 23, the last that fit; one further
    // would be past the end.
    Put(*room.room_data, "room_shelf", 24, 21);
    room.capture_data = "cGljdHVyZQ==";
    // These four fields travel with the save but belong to the settings request, so the server has
    // to leave them as they were.
    room.name = "Renamed";
    room.is_main = false;
    room.is_lock = true;
    room.public_status = 2;
  }));

  const auto camp = Load();
  const auto& stored = *camp->GetCampParamVO(0);
  EXPECT_EQ(stored.room_data->set_objects.size(), 2u);
  EXPECT_EQ(stored.capture_data, "cGljdHVyZQ==");
  // The name, main room, lock and public status still have their first values, though the save was
  // taken and stored the layout and the picture.
  EXPECT_EQ(stored.name, "Room 1");
  EXPECT_TRUE(stored.is_main);
  EXPECT_FALSE(stored.is_lock);
  EXPECT_EQ(stored.public_status, 0);
  EXPECT_EQ(camp->GetCampPossessionObjectDTO("room_sofa")->RoomObjectUseQuantity(1, false), 1);
}

TEST_F(RoomsHandlerTest, ALayoutThatCannotStandIsRefusedAndTheStoredOneStays) {
  Give("room_sofa", 2);
  // Enough lamps for the case of 101 objects, so that it is refused for the count and not for want
  // of lamps.
  Give("room_lamp", 101);
  Give("room_shelf", 2);
  // A second area needs a second floor piece beside the default one; with it the overlapping areas
  // are refused for their place, and the two side by side can be taken.
  Give(Default::FLOOR, 1);
  struct Case {
    const char* what;
    std::function<void(CampParamVO&)> edit;
  };
  // The grid is 24 cells wide, 0 to 23, and 24 in a coordinate means a wall. A sofa at 5,5 takes 5
  // and 6, so one at 6,5 shares a cell; turned at 6,4 it takes 6,4 and 6,5 and meets the first
  // again. At 23,0 its second cell would be 24. Shelves at 24,3 and 24,5 share cell 5 of the wall.
  const std::vector<Case> cases{
      {"more than owned",
       [](CampParamVO& r) {
         // Three sofas that do not touch, with two owned: the number is the sole mistake.
         for (int x : {0, 4, 8}) Put(*r.room_data, "room_sofa", x, 0);
       }},
      {"shared cells",
       [](CampParamVO& r) { Put(*r.room_data, "room_sofa", 5, 5), Put(*r.room_data, "room_sofa", 6, 5); }},
      {"turned into another",
       [](CampParamVO& r) { Put(*r.room_data, "room_sofa", 5, 5), Put(*r.room_data, "room_sofa", 6, 4, 1); }},
      {"off the floor", [](CampParamVO& r) { Put(*r.room_data, "room_sofa", 23, 0); }},
      {"101 objects",
       [](CampParamVO& r) {
         // Spreads the lamps over every other column, 24 to a column, so that none overlap: number
         // 100, the last, lands at 8,4.
         for (int i = 0; i < 101; ++i) Put(*r.room_data, "room_lamp", i / 24 * 2, i % 24);
       }},
      {"floor object on a wall", [](CampParamVO& r) { Put(*r.room_data, "room_lamp", 24, 3); }},
      {"wall object on the floor", [](CampParamVO& r) { Put(*r.room_data, "room_shelf", 3, 3); }},
      {"wall objects overlapping",
       [](CampParamVO& r) { Put(*r.room_data, "room_shelf", 24, 3), Put(*r.room_data, "room_shelf", 24, 5); }},
      {"past the wall's end", [](CampParamVO& r) { Put(*r.room_data, "room_shelf", 22, 24); }},
      {"an unknown code", [](CampParamVO& r) { Put(*r.room_data, "room_ghost", 1, 1); }},
      {"a floor as an object", [](CampParamVO& r) { Put(*r.room_data, Default::FLOOR, 1, 1); }},
      {"a wallpaper as background",
       [](CampParamVO& r) { r.room_data->set_bg->room_object_master_code = Default::WALL; }},
      {"an area beyond the grid", [](CampParamVO& r) { r.room_data->set_areas[0]->x = 1; }},
      {"an unknown area kind", [](CampParamVO& r) { r.room_data->set_areas[0]->type = 4; }},
      {"areas overlapping",
       [](CampParamVO& r) {
         // The first area is made small so that two could fit, and the second is then set at 6,6,
         // inside the first.
         r.room_data->set_areas[0]->type = 0;
         r.room_data->set_areas.push_back(MakeShared<CampSetAreaVO>(CampSetAreaVO{Default::FLOOR, 6, 6, 0}));
       }},
      {"a room never made", [](CampParamVO& r) { r.room_index = 2; }},
      {"an oversized picture",
       [](CampParamVO& r) { r.capture_data.assign(local::RoomRules::MAX_CAPTURE_LENGTH + 1, 'A'); }},
  };
  for (const Case& refused : cases) {
    // A fresh load for each case throws away the edit of the one before, which is still in the
    // loaded rooms.
    Load();
    EXPECT_FALSE(Save(refused.edit, false)) << refused.what;
    // Loaded again, so this is what the server holds and not the edited copy that was sent.
    const auto stored = Load()->GetCampParamVO(0)->room_data;
    EXPECT_TRUE(stored->set_objects.empty()) << refused.what;
    EXPECT_EQ(stored->set_areas.size(), 1u) << refused.what;
    EXPECT_EQ(stored->set_areas[0]->type, 3) << refused.what;
  }

  Load();  // and what is right is taken: two small areas side by side, every object owned once placed
  EXPECT_TRUE(Save([](CampParamVO& r) {
    // The same small areas as in the refused case, with the second at 12,0 instead of 6,6, where
    // it clears the first.
    r.room_data->set_areas[0]->type = 0;
    r.room_data->set_areas.push_back(MakeShared<CampSetAreaVO>(CampSetAreaVO{Default::FLOOR, 12, 0, 0}));
    // Neighbours may touch: cells 5 and 6, then 7 and 8.
    Put(*r.room_data, "room_sofa", 5, 5), Put(*r.room_data, "room_sofa", 7, 5);
    // One shelf on each of the two walls: the first runs along y at x = 24, the second along x at
    // y = 24.
    Put(*r.room_data, "room_shelf", 24, 3), Put(*r.room_data, "room_shelf", 3, 24);
    // Four full columns, 10 to 13, of 24 lamps. With two sofas and two shelves that makes 100
    // objects, the most that is taken.
    for (int i = 0; i < 96; ++i) Put(*r.room_data, "room_lamp", 10 + i / 24, i % 24);
  }));
}

TEST_F(RoomsHandlerTest, ASaveChangesOnlyTheCallersOwnRoom) {
  const std::string neighbour = AddNeighbour(local::RoomRules::PUBLIC_ALL, false);
  std::string before;
  // Looks the neighbour up again at each call, so the layout is read from the world as it then is.
  const auto neighboursLayout = [&] {
    std::string layout;
    Server().WithWorld([&](local::World& world) {
      layout = SerializeJson(ToJson(*local::FindRoom(*local::FindByDisplayCode(world, neighbour), 1)->room_data));
    });
    return layout;
  };
  before = neighboursLayout();
  Give("room_lamp", 1);
  Load();
  // Both players have a room 1, so a save that found its room by index without regard to the owner
  // would show up here.
  ASSERT_TRUE(Save([](CampParamVO& room) { Put(*room.room_data, "room_lamp", 4, 4); }));
  EXPECT_EQ(neighboursLayout(), before);
  EXPECT_EQ(Load()->GetCampParamVO(0)->room_data->set_objects.size(), 1u);
}

TEST_F(RoomsHandlerTest, ARoomsNameMustBeOneToTwelveUnitsThatANameMayHaveAndARefusalChangesNothing) {
  Load();
  // Gives the server's message, which is empty when the change was taken. A refused name is thus
  // an ordinary answer and not a failed request.
  const auto change = [&](const std::string& name, int range = 1) {
    return *Await(Camp().RequestChangeCampSetting(1, name, range, false));
  };
  struct Case {
    const char* name;
    bool taken;
  };
  // "🎹" is two UTF-16 units, "é" one: "Music Rooms🎹" has twelve letters but thirteen units.
  const Case cases[] = {{"", false},
                        {"   ", false},
                        {"Practice Hal", true},
                        {"Practice Hall", false},
                        {"Café Corner!", true},
                        {"Music Rooms🎹", false},
                        {"Music Room🎹", true}};
  for (const Case& tried : cases) {
    // Resets the name before each case, so that a name left over from the last one can't pass for
    // this one's result.
    ASSERT_TRUE(change("Before").empty());
    const std::string error = change(tried.name);
    const auto stored = Load()->GetCampParamVO(0);
    if (tried.taken) {
      EXPECT_EQ(error, "") << tried.name;
      EXPECT_EQ(stored->name, tried.name);
      // The public status is sent with the name and stored along with it.
      EXPECT_EQ(stored->public_status, 1);
    } else {
      EXPECT_NE(error, "") << "the server says why: " << tried.name;
      EXPECT_EQ(stored->name, "Before") << tried.name;
    }
  }

  ASSERT_TRUE(change("Before").empty());
  // A range of 3 is no known public status. Unlike a bad name it fails the request as a whole, and
  // the good name sent with it must not be stored.
  std::ignore = Camp().RequestChangeCampSetting(1, "Fine", 3, false);
  AwaitFailure();
  EXPECT_EQ(Load()->GetCampParamVO(0)->name, "Before");
}

TEST_F(RoomsHandlerTest, ABuyPaysThePriceAndIsRefusedOffSalePastTheLimitLockedOrShortWithoutCharging) {
  using enum CampProxy::BuyType;
  SetGold(1000);
  // Two sofas at 300 leave 1000 - 600 = 400 gold.
  const Shared<CampShopBuyDTO> bought = *Await(Buy("room_sofa", 2, Gold));
  EXPECT_EQ(StoredGold(), 400);
  EXPECT_EQ(Owned("room_sofa"), 2);
  // The client's own record is brought up to date by the purchase, without another login.
  EXPECT_EQ(Login()->User()->Gold(), 400) << "the answer brings the funds";
  ASSERT_TRUE(bought);

  struct Case {
    const char* what;
    std::string code;
    int quantity;
    CampProxy::BuyType type;
  };
  // The rug and the vase cost 100 each with 400 in hand and none owned, so neither funds nor limit
  // explain their refusal. SetGold left no gems for the shelf, and the sofa has no price in gems
  // at all.
  const std::vector<Case> cases{
      {"past the limit", "room_sofa", 2, Gold},
      {"not on sale yet", "room_rug", 1, Gold},
      {"locked", "room_vase", 1, Gold},
      {"short of gold", "room_lamp", 401, Gold},
      {"not sold for gems", "room_sofa", 1, PulseGem},
      {"short of gems", "room_shelf", 1, PulseGem},
      {"none", "room_lamp", 0, Gold},
  };
  for (const Case& refused : cases) {
    const auto answer = Buy(refused.code, refused.quantity, refused.type);
    AwaitFailure();
    EXPECT_FALSE(HasArrived(answer)) << refused.what;
    EXPECT_EQ(StoredGold(), 400) << refused.what;
    // The sofas bought above must still be two; of the other pieces none may have been handed
    // over.
    EXPECT_EQ(Owned(refused.code), refused.code == "room_sofa" ? 2 : 0) << refused.what;
  }

  // The third sofa reaches the limit of three exactly, and the 400 gold left cover its 300.
  ASSERT_TRUE(Await(Buy("room_sofa", 1, Gold)));
  EXPECT_EQ(Owned("room_sofa"), 3) << "up to the limit";
}

TEST_F(RoomsHandlerTest, ASalePaysForThePiecesThatNoRoomUsesAndNoMore) {
  Give("room_sofa", 3);
  SetGold(0);
  Load();
  // One of the three sofas now stands in room 1, which leaves two that may be sold.
  ASSERT_TRUE(Save([](CampParamVO& room) { Put(*room.room_data, "room_sofa", 4, 4); }));
  // Three would take the placed one too. Zero and a negative number must be refused as well: a
  // sale of -1 could otherwise add a piece and take gold.
  for (const int quantity : {3, 0, -1}) {
    const auto answer = Sell("room_sofa", quantity);
    AwaitFailure();
    EXPECT_FALSE(HasArrived(answer)) << quantity;
    EXPECT_EQ(Owned("room_sofa"), 3) << quantity;
    EXPECT_EQ(StoredGold(), 0) << quantity;
  }
  ASSERT_TRUE(Await(Sell("room_sofa", 2)));
  EXPECT_EQ(Owned("room_sofa"), 1);
  // Two sofas at the sale price of 150.
  EXPECT_EQ(StoredGold(), 300);
  EXPECT_EQ(Login()->User()->Gold(), 300);
  // It is owned but in use, so the count of owned pieces alone does not decide.
  const auto answer = Sell("room_sofa", 1);
  AwaitFailure();
  EXPECT_FALSE(HasArrived(answer)) << "the last one stands in the room";
}

TEST_F(RoomsHandlerTest, AVisitAndTheRoomsPicturesOpenOnlyWhatThePublicStatusAdmits) {
  using namespace local::RoomRules;
  // Four neighbours cover the outcomes: open to anybody, open to friends without and with a
  // friendship, and closed even to a friend. Each has a picture of its own, so a mix-up would be
  // noticed.
  const std::string open = AddNeighbour(PUBLIC_ALL, false, "b3Blbg==");
  const std::string friendsOnly = AddNeighbour(PUBLIC_FRIENDS, false, "ZnJpZW5kcw==");
  const std::string friendly = AddNeighbour(PUBLIC_FRIENDS, true, "bWluZQ==");
  const std::string closed = AddNeighbour(PUBLIC_NOBODY, true, "Y2xvc2Vk");
  const auto visit = [&](const std::string& code) { return Camp().RequestVisitCampData(code); };

  for (const std::string& admitted : {open, friendly}) {
    const Shared<CampDTO> camp = *Await(visit(admitted));
    ASSERT_TRUE(camp->GetFriendDTO());
    EXPECT_EQ(camp->GetFriendDTO()->DisplayCode(), admitted);
    // The open room belongs to a stranger, so the visitor is told which of the two hosts is a
    // friend.
    EXPECT_EQ(camp->GetFriendDTO()->IsFriend(), admitted == friendly);
    EXPECT_EQ(camp->MainMySpaceIndex, 1);
    EXPECT_EQ(camp->GetCampParam(1)->CampDataDTO.bgMasterCode, Default::BACKGROUND);
    EXPECT_EQ(camp->GetCampParam(2)->Index(), 0) << "only the main room is shown";
  }
  // An unknown code is refused in the same way as a room that is not open to the visitor.
  for (const std::string& refused : {friendsOnly, closed, std::string("no such player")}) {
    const auto camp = visit(refused);
    AwaitFailure();
    EXPECT_FALSE(HasArrived(camp));
  }
  // An empty code asks for a random room. Several rounds make a wrong pick likely to show, though
  // a single run can't prove that none is possible.
  for (int round = 0; round < 12; ++round) {
    const std::string owner = Await(visit(""))->GetFriendDTO()->DisplayCode();
    EXPECT_THAT(owner, testing::Not(testing::AnyOf(friendsOnly, closed, Login()->User()->DisplayCode())))
        << "a random visit picks another's room that is open to the visitor";
  }

  const auto captures = Camp().RequestGetAllCapture({1}, open);
  EXPECT_EQ(Await(captures)->room_captures.at(0)->capture_data, "b3Blbg==");
  // Asking for a list of pictures succeeds even where the visitor is not admitted; the entry is
  // there, but its picture is empty.
  for (const auto& [owner, picture] : {std::pair{friendsOnly, ""}, {friendly, "bWluZQ=="}, {closed, ""}}) {
    const auto shown = Camp().RequestGetAllCapture({1}, owner);
    EXPECT_EQ(Await(shown)->room_captures.at(0)->capture_data, picture) << owner;
  }
  // The request for a single picture has no such empty entry and is refused outright.
  const auto one = Camp().RequestGetCapture(1, closed);
  AwaitFailure();
  EXPECT_FALSE(HasArrived(one));
}

TEST_F(RoomsHandlerTest, ACopyTakesOnlyFreePiecesUnlessTheObjectsMoveWithIt) {
  Server().WithPlayer([](local::Player& player) { player.State<local::UserState>().rank = 50; });
  Give("room_sofa", 1);
  Load();
  ASSERT_TRUE(Save([](CampParamVO& room) { Put(*room.room_data, "room_sofa", 4, 4); }));
  // A copy needs a room to copy into, so both targets are made first.
  for (const int index : {2, 3}) {
    ASSERT_TRUE(Await(Camp().RequestCreateNewCampData(index, "default")));
  }
  // Loads anew for each question, as a copy may change the source as well as the target.
  const auto objectsOf = [&](int index) {
    return Load(index)->GetCampParamVO(index - 1)->room_data->set_objects.size();
  };
  // A failed ASSERT_TRUE leaves this lambda but not the test, so the checks after it still run.
  const auto copy = [&](int from, int to, bool move) {
    ASSERT_TRUE(Await(Camp().RequestCpoyCampData(from, to, move)));
  };
  // The copy itself succeeds; the sofa is left out because its one piece is in use.
  copy(1, 2, false);
  EXPECT_EQ(objectsOf(2), 0u) << "the only sofa stands in room 1";
  EXPECT_EQ(objectsOf(1), 1u);
  // With `move` set the sofa is taken out of room 1 and is free for room 3.
  copy(1, 3, true);
  EXPECT_EQ(objectsOf(3), 1u) << "moved with the copy";
  EXPECT_EQ(objectsOf(1), 0u);
  // The moved layout has to stand up to the check of a save, which would fail if the sofa were
  // counted in both rooms.
  Server().WithPlayer(
      [](local::Player& me) { EXPECT_EQ(local::CheckLayout(me, 3, *local::FindRoom(me, 3)->room_data), ""); });
}

}  // namespace
}  // namespace tunora
