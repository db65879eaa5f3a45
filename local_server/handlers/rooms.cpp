#include "local_server/rules/rooms.h"
#include "local_server/core/routes.h"
#include "local_server/rules/room_layout.h"
#include "local_server/rules/user.h"
#include "server/vo/event_vo.h"
#include "server/vo/profile_vo.h"
#include "server/vo/room_vo.h"
#include "server/vo/system_master_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

/// The highest room index that the player's rank opens.
int UnlockedRoomCount(Player& player) {
  const auto* row = player.world.masters.Find<UserRankMasterVO>(std::to_string(player.State<UserState>().rank));
  return row ? row->room_index_max : 1;
}

/// The asked room when it has been made and the player's rank opens it; otherwise the one shown last.
CampVO ShowRooms(Call& call) {
  Player& player = call.Me();
  RoomsState& rooms = Rooms(player);
  if (call.Has("room_index")) {
    const int asked = call.Int("room_index");
    if (FindRoom(rooms, asked) && asked <= UnlockedRoomCount(player)) rooms.current = asked;
  }
  if (!FindRoom(rooms, rooms.current)) rooms.current = rooms.rooms.front().room_index;

  CampVO answer{.room_index = rooms.current};
  answer.room_status =
      MakeShared<CampStatusVO>(CampStatusVO{.room_disclosure_range = FindRoom(rooms, rooms.current)->public_status});
  for (const CampParamVO& room : rooms.rooms) answer.rooms.push_back(MakeShared<CampParamVO>(room));
  answer.room_objects = RoomPossessions(player);
  return answer;
}

/// Only the layout and the picture come from the body; the name, main mark, lock and public status are the settings'.
void SaveRoom(Call& call) {
  call.Decrypt();
  const auto sent = call.Payload<CampParamVO>();
  Player& player = call.Me();
  CampParamVO& room = OwnRoom(player, sent.room_index);
  Require(sent.room_index <= UnlockedRoomCount(player), "That room is not open yet.");
  Require(sent.room_data != nullptr, "The room's layout is missing.");
  CheckCapture(sent.capture_data);
  const std::string error = CheckLayout(player, sent.room_index, *sent.room_data);
  Require(error.empty(), error);

  room.room_data = MakeShared<CampDataVO>(*sent.room_data);
  room.capture_data = sent.capture_data;
  room.last_updated_at = call.now;
}

const Routes ROUTES{
    Get("/api/rooms", ShowRooms),
    Put("/api/rooms", SaveRoom),
};

}  // namespace
}  // namespace tunora::local
