#include "local_server/rules/rooms.h"

#include "local_server/rules/collection.h"
#include "local_server/rules/friends.h"
#include "server/vo/room_master_vo.h"

namespace tunora::local {

RoomsState& Rooms(Player& player) {
  RoomsState& rooms = player.State<RoomsState>();
  if (rooms.rooms.empty()) {
    CampParamVO first = NewRoom(1, player.world.now);
    first.is_main = true;
    rooms.rooms.push_back(std::move(first));
    rooms.current = 1;
    for (const char* code : {DefaultRoom::BG, DefaultRoom::PEDESTAL, DefaultRoom::FLOOR, DefaultRoom::WALL}) {
      if (!Owns(player, Category::ROOM_OBJECT, code)) AddPossession(player, Category::ROOM_OBJECT, code);
    }
  }
  return rooms;
}

CampParamVO* FindRoom(RoomsState& rooms, int index) {
  const auto found = std::ranges::find(rooms.rooms, index, &CampParamVO::room_index);
  return found == rooms.rooms.end() ? nullptr : &*found;
}

CampParamVO& OwnRoom(Player& player, int index) {
  CampParamVO* room = FindRoom(Rooms(player), index);
  Require(room != nullptr, "That room has not been made.");
  return *room;
}

Shared<CampDataVO> DefaultLayout() {
  auto area = MakeShared<CampSetAreaVO>(CampSetAreaVO{
      .room_object_master_code = DefaultRoom::FLOOR,
      .type = 3,
      .set_wall = MakeShared<CampSetWallVO>(CampSetWallVO{DefaultRoom::WALL}),
  });
  return MakeShared<CampDataVO>(CampDataVO{
      .set_bg = MakeShared<CampSetBGVO>(CampSetBGVO{DefaultRoom::BG}),
      .set_pedestal = MakeShared<CampSetPedestalVO>(CampSetPedestalVO{DefaultRoom::PEDESTAL}),
      .set_areas = {area},
      .set_objects = Array<Shared<CampSetObjectVO>>::Empty(),
  });
}

CampParamVO NewRoom(int index, int64_t now) {
  return {.room_index = index,
          .room_order = index,
          .name = fmt::format("Room {}", index),
          .room_data = DefaultLayout(),
          .last_updated_at = now};
}

int PlacedCount(const RoomsState& rooms, const std::string& code, int index) {
  int count = 0;
  for (const CampParamVO& room : rooms.rooms) {
    if ((index != 0 && room.room_index != index) || !room.room_data) continue;
    count += static_cast<int>(std::ranges::count_if(room.room_data->set_objects, [&](const auto& object) {
      return object && object->room_object_master_code == code;
    }));
  }
  return count;
}

Array<std::string> UseQuantityAll(const RoomsState& rooms, const std::string& code) {
  Array<std::string> uses = Array<std::string>::Empty();
  for (const CampParamVO& room : rooms.rooms) {
    if (const int count = PlacedCount(rooms, code, room.room_index); count > 0) {
      uses.push_back(fmt::format("{}:{}", room.room_index, count));
    }
  }
  return uses;
}

Array<Shared<CampPossessionObjectVO>> RoomPossessions(Player& player) {
  const RoomsState& rooms = Rooms(player);
  Array<Shared<CampPossessionObjectVO>> objects = Array<Shared<CampPossessionObjectVO>>::Empty();
  for (const Possession& owned : Possessions(player, Category::ROOM_OBJECT)) {
    objects.push_back(MakeShared<CampPossessionObjectVO>(CampPossessionObjectVO{
        .room_object_master_code = owned.code,
        .level = 1,
        .quantity = owned.quantity,
        .purchase_quantity = owned.quantity,
        .use_quantity_all = UseQuantityAll(rooms, owned.code),
        .id = static_cast<int>(owned.id),
    }));
  }
  return objects;
}

bool MaySeeRoom(Player& viewer, Player& owner, int publicStatus) {
  if (viewer.id == owner.id) return true;
  switch (publicStatus) {
    case ROOM_OPEN: return true;
    case ROOM_FRIENDS: return RelationTo(viewer, owner) == FRIEND;
    default: return false;
  }
}

void CheckCapture(const std::string& captureData) {
  Require(captureData.size() <= MAX_CAPTURE_LENGTH, "That picture is too large.");
}

}  // namespace tunora::local
