#include "local_server/rules/rooms.h"
#include "local_server/rules/collection.h"
#include "proxies/room/camp_proxy.h"
#include "server/vo/room_master_vo.h"
#include "server/vo/room_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using local::RoomRules::ON_FLOOR;
namespace Default = local::DefaultRoom;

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
    Server().SetTable<RoomObjectMasterVO>({Piece(Default::BACKGROUND, TYPE_BACKGROUND),
                                           Piece(Default::PEDESTAL, TYPE_PEDESTAL), Piece(Default::FLOOR, TYPE_FLOOR),
                                           Piece(Default::WALL, TYPE_WALL), Piece("room_sofa", TYPE_OBJECT, 2, 1),
                                           Piece("room_lamp", TYPE_OBJECT), Piece("room_shelf", TYPE_OBJECT, 3, 1, 2)});
    LogIn();
  }

  CampProxy& Camp() { return Proxy<CampProxy>(); }

  Shared<CampDTO> Load(int roomIndex = 0) {
    Result<Shared<CampDTO>> camp;
    Camp().RequestCampData(roomIndex, camp.Setter());
    return Await(camp);
  }

  void Give(const std::string& code, int quantity) {
    Server().WithPlayer(
        [&](local::Player& player) { local::AddPossession(player, local::Category::ROOM_OBJECT, code, quantity); });
  }

  /// Sends room 1 of the last load, emptied of objects, with `edit` made to it, and tells whether the server took it.
  bool Save(const std::function<void(CampParamVO&)>& edit, bool expectTaken = true) {
    const auto room = Camp().GetCampData()->GetCampParamVO(0);
    auto layout = MakeShared<CampDataVO>(*room->room_data);
    layout->set_objects.clear();
    layout->set_areas.clear();
    for (const auto& area : room->room_data->set_areas) layout->set_areas.push_back(MakeShared<CampSetAreaVO>(*area));
    layout->set_bg = MakeShared<CampSetBGVO>(*room->room_data->set_bg);
    room->room_data = layout;
    edit(*room);
    Result<> saved;
    Camp().RequestSaveCampData(room->room_index, saved.Setter());
    if (expectTaken) {
      Await(saved);
      return true;
    }
    AwaitFailure();
    return saved.HasArrived();
  }

  static void Put(CampDataVO& layout, const std::string& code, int x, int y, int turns = 0) {
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{code, x, y, turns, 0}));
  }
};

TEST_F(RoomsHandlerTest, TheFirstLookMakesTheMainRoomOfTheDefaultPiecesWhichThePlayerThenOwns) {
  const auto camp = Load();
  EXPECT_EQ(camp->CurrentMySpaceIndex(), 1);
  EXPECT_EQ(camp->MainMySpaceIndex, 1);
  const CampDataDTO& layout = camp->GetCampParam(1)->CampDataDTO;
  EXPECT_EQ(layout.bgMasterCode, Default::BACKGROUND);
  EXPECT_EQ(layout.pedestalMasterCode, Default::PEDESTAL);
  ASSERT_EQ(layout.areas.size(), 1u);
  EXPECT_EQ(layout.areas[0].type, 3);
  EXPECT_EQ(layout.areas[0].cell, Vec2(0, 0));
  EXPECT_EQ(layout.areas[0].wall_master_code, Default::WALL);
  EXPECT_EQ(camp->GetCampParam(2)->Index(), 0) << "only one room is made";
  for (const char* code : {Default::BACKGROUND, Default::PEDESTAL, Default::FLOOR, Default::WALL}) {
    EXPECT_TRUE(camp->GetCampPossessionObjectDTO(code)) << code;
  }

  Load(7);  // a room that was never made
  EXPECT_EQ(Camp().GetCampData()->CurrentMySpaceIndex(), 1);
  EXPECT_EQ(Camp().GetCampData()->GetCampParamVO(0)->room_data->set_areas.size(), 1u) << "the room is made once";
}

TEST_F(RoomsHandlerTest, AFurnishedFirstRoomHoldsEveryObjectApartWhichThePlayerOwns) {
  Server().SetCondition(&local::Conditions::furnishedRoomWallpaper, Default::WALL);
  const auto camp = Load();
  std::vector<std::string> placed;
  for (const CampSetObjectDTO& object : camp->GetCampParam(1)->CampDataDTO.objects)
    placed.push_back(object.room_object_master_code);
  EXPECT_THAT(placed, testing::UnorderedElementsAre("room_sofa", "room_lamp", "room_shelf"));
  for (const std::string& code : placed) EXPECT_TRUE(camp->GetCampPossessionObjectDTO(code)) << code;
  Server().WithPlayer([](local::Player& player) {
    EXPECT_EQ(local::CheckLayout(player, 1, *local::FindRoom(player, 1)->room_data), "");
  });
}

TEST_F(RoomsHandlerTest, ASaveKeepsTheLayoutAndPictureButNeverTheSettings) {
  Give("room_sofa", 1);
  Give("room_shelf", 1);
  Load();
  ASSERT_TRUE(Save([](CampParamVO& room) {
    Put(*room.room_data, "room_sofa", 22, 3, 1);  // turned, it takes 1 x 2 cells
    Put(*room.room_data, "room_shelf", 24, 21);
    room.capture_data = "cGljdHVyZQ==";
    room.name = "Renamed";
    room.is_main = false;
    room.is_lock = true;
    room.public_status = 2;
  }));

  const auto camp = Load();
  const auto& stored = *camp->GetCampParamVO(0);
  EXPECT_EQ(stored.room_data->set_objects.size(), 2u);
  EXPECT_EQ(stored.capture_data, "cGljdHVyZQ==");
  EXPECT_EQ(stored.name, "Room 1");
  EXPECT_TRUE(stored.is_main);
  EXPECT_FALSE(stored.is_lock);
  EXPECT_EQ(stored.public_status, 0);
  EXPECT_EQ(camp->GetCampPossessionObjectDTO("room_sofa")->RoomObjectUseQuantity(1, false), 1);
}

TEST_F(RoomsHandlerTest, ALayoutThatCannotStandIsRefusedAndTheStoredOneStays) {
  Give("room_sofa", 2);
  Give("room_lamp", 101);
  Give("room_shelf", 2);
  Give(Default::FLOOR, 1);
  struct Case {
    const char* what;
    std::function<void(CampParamVO&)> edit;
  };
  const std::vector<Case> cases{
      {"more than owned",
       [](CampParamVO& r) {
         for (int x : {0, 4, 8}) Put(*r.room_data, "room_sofa", x, 0);
       }},
      {"shared cells",
       [](CampParamVO& r) { Put(*r.room_data, "room_sofa", 5, 5), Put(*r.room_data, "room_sofa", 6, 5); }},
      {"turned into another",
       [](CampParamVO& r) { Put(*r.room_data, "room_sofa", 5, 5), Put(*r.room_data, "room_sofa", 6, 4, 1); }},
      {"off the floor", [](CampParamVO& r) { Put(*r.room_data, "room_sofa", 23, 0); }},
      {"101 objects",
       [](CampParamVO& r) {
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
         r.room_data->set_areas[0]->type = 0;
         r.room_data->set_areas.push_back(MakeShared<CampSetAreaVO>(CampSetAreaVO{Default::FLOOR, 6, 6, 0}));
       }},
      {"a room never made", [](CampParamVO& r) { r.room_index = 2; }},
      {"an oversized picture",
       [](CampParamVO& r) { r.capture_data.assign(local::RoomRules::MAX_CAPTURE_LENGTH + 1, 'A'); }},
  };
  for (const Case& refused : cases) {
    Load();
    EXPECT_FALSE(Save(refused.edit, false)) << refused.what;
    const auto stored = Load()->GetCampParamVO(0)->room_data;
    EXPECT_TRUE(stored->set_objects.empty()) << refused.what;
    EXPECT_EQ(stored->set_areas.size(), 1u) << refused.what;
    EXPECT_EQ(stored->set_areas[0]->type, 3) << refused.what;
  }

  Load();  // and what is right is taken: two small areas side by side, every object owned once placed
  EXPECT_TRUE(Save([](CampParamVO& r) {
    r.room_data->set_areas[0]->type = 0;
    r.room_data->set_areas.push_back(MakeShared<CampSetAreaVO>(CampSetAreaVO{Default::FLOOR, 12, 0, 0}));
    Put(*r.room_data, "room_sofa", 5, 5), Put(*r.room_data, "room_sofa", 7, 5);
    Put(*r.room_data, "room_shelf", 24, 3), Put(*r.room_data, "room_shelf", 3, 24);
    for (int i = 0; i < 96; ++i) Put(*r.room_data, "room_lamp", 10 + i / 24, i % 24);
  }));
}

}  // namespace
}  // namespace tunora
