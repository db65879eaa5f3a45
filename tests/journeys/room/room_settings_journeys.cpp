#include "engine/graphics/bitmap.h"
#include "foundation/codecs/base64.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_param_dto.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/scene/camp_rooms.h"
#include "screens/room/scene/camp_thumbnails.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

constexpr char SOFA[] = "room_12_222010_00";
constexpr char LANTERN[] = "room_12_222020_00";

/// Of the player's room with that index, as the server keeps it: the codes of the objects that stand in it.
std::vector<std::string> StoredObjects(Player& player, int roomIndex) {
  return player.OnServer(
      [](local::LocalServer& server, int roomIndex) {
        std::vector<std::string> codes;
        server.WithPlayer([&](local::Player& me) {
          const CampParamVO* room = local::FindRoom(me, roomIndex);
          if (!room) return;
          for (const auto& object : room->room_data->set_objects) codes.push_back(object->room_object_master_code);
        });
        return codes;
      },
      roomIndex);
}

/// That room as the server keeps it.
CampParamVO Stored(Player& player, int roomIndex) {
  return player.OnServer(
      [](local::LocalServer& server, int roomIndex) {
        CampParamVO room;
        server.WithPlayer([&](local::Player& me) { room = *local::FindRoom(me, roomIndex); });
        return room;
      },
      roomIndex);
}

/// Runs a request of the room and waits for its callback.
void Await(Player& player, const std::string& what, const std::function<void(Action<>)>& request) {
  bool done = false;
  request([&done] { done = true; });
  player.WaitUntil(what, [&done] { return done; });
}

}  // namespace

JOURNEY(room_gallery, the_player_makes_copies_resets_and_names_rooms_which_the_server_keeps) {
  Play(EnterRoomFromHome);
  // A rank that opens three rooms, with a sofa and a lantern in the first of them and one more sofa to spare.
  Server().WithPlayer([](local::Player& me) {
    me.State<local::UserState>().rank = 50;
    local::AddPossession(me, local::Category::ROOM_OBJECT, SOFA, 2);
    local::AddPossession(me, local::Category::ROOM_OBJECT, LANTERN, 1);
    auto& objects = local::FindRoom(me, 1)->room_data->set_objects;
    objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{SOFA, 4, 4, 0, 0}));
    objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{LANTERN, 8, 4, 0, 0}));
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    Ref<CampManager> room = Room();
    const Ref<CampRooms> rooms = RoomPart<CampRooms>();
    Await(player, "room 2", [&](Action<> done) { rooms->RequestCreateNewCamp(2, done); });
    Await(player, "room 3", [&](Action<> done) { rooms->RequestCreateNewCamp(3, done); });
    const std::string made = RoomPart<CampThumbnails>()->TextOf(2);
    EXPECT_TRUE(Bitmap::Measure(Base64::Decode(made)).has_value()) << "a new room has the default picture";
    EXPECT_EQ(Stored(player, 2).capture_data, made);

    // A copy without moving takes what no room uses: the spare sofa, not the only lantern.
    Await(player, "the copy", [&](Action<> done) { rooms->RequestCopyCamp({1, 2}, false, done); });
    EXPECT_THAT(StoredObjects(player, 2), testing::ElementsAre(SOFA));
    EXPECT_THAT(StoredObjects(player, 1), testing::UnorderedElementsAre(SOFA, LANTERN));
    EXPECT_EQ(room->ObjectManager()->GetAllCampObject(true).size(), 2u) << "the shown room keeps its objects";

    // Moving takes the shown room's objects over.
    Await(player, "the move", [&](Action<> done) { rooms->RequestCopyCamp({1, 3}, true, done); });
    EXPECT_THAT(StoredObjects(player, 3), testing::UnorderedElementsAre(SOFA, LANTERN));
    EXPECT_TRUE(StoredObjects(player, 1).empty());
    EXPECT_TRUE(room->ObjectManager()->GetAllCampObject(true).empty());
    player.Shot("emptied_by_the_move");

    Await(player, "the reset", [&](Action<> done) { rooms->RequestResetCamp(2, done); });
    EXPECT_TRUE(StoredObjects(player, 2).empty());
    const std::string reset = RoomPart<CampThumbnails>()->TextOf(2);
    EXPECT_TRUE(Bitmap::Measure(Base64::Decode(reset)).has_value()) << "a reset room has the reset picture";
    EXPECT_NE(reset, made);
    EXPECT_EQ(Stored(player, 2).capture_data, reset);
    Await(player, "the main room", [&](Action<> done) { rooms->RequestChangeMainCamp(3, done); });
    EXPECT_TRUE(Stored(player, 3).is_main);
    EXPECT_FALSE(Stored(player, 1).is_main);

    // The settings send what the room's record holds; a refused name comes back as the server's text.
    const Shared<CampParamDTO> first = Room()->Camp()->GetCampParam(1);
    std::string said = "unanswered";
    const auto settle = [&] {
      const auto objection = AwaitRoomAnswer(player, "the settings", rooms->RequestChangeCampSetting(1));
      said = objection ? *objection : "unanswered";
    };
    first->SetName("Practice Hall!");
    settle();
    EXPECT_NE(said, "");
    room->OpenOkDialog("", said, {});
    player.WaitFor("SystemDialog/Ok");
    player.Shot("a_name_too_long");
    player.Tap("SystemDialog/Ok");
    first->SetName("Court Side");
    first->SetPublicStatus(local::RoomRules::PUBLIC_FRIENDS);
    settle();
    EXPECT_EQ(said, "");
    EXPECT_EQ(Stored(player, 1).name, "Court Side");
    EXPECT_EQ(Stored(player, 1).public_status, local::RoomRules::PUBLIC_FRIENDS);

    room->SwitchMySpace(3);
    WaitForRoom(player);
    EXPECT_EQ(Room()->RoomIndex(), 3);
    EXPECT_EQ(Room()->ObjectManager()->GetAllCampObject(true).size(), 2u);
    player.ShotAsItIs("the_moved_room");
  });
}

}  // namespace tunora::journey
