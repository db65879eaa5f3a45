#include "local_server/core/routes.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "server/vo/room_vo.h"
#include "server/vo/system_master_vo.h"

namespace tunora::local {
namespace {

CampParamVO& OwnRoom(Player& player, int index) {
  CampParamVO* room = FindRoom(player, index);
  Require(room != nullptr, "That room has not been made.");
  return *room;
}

/// One of the player's rooms that their rank opens.
CampParamVO& OpenRoom(Player& player, int index) {
  CampParamVO& room = OwnRoom(player, index);
  Require(IsUnlocked(player, index), "That room is locked.");
  return room;
}

void CheckCapture(const std::string& captureData) {
  Require(captureData.size() <= RoomRules::MAX_CAPTURE_LENGTH, "That picture is too large.");
}

/// A new room in that slot, which the player's rank must open.
CampParamVO& MakeRoom(Call& call, int index, const std::string& capture, int publicStatus) {
  Player& player = call.Me();
  Require(IsUnlocked(player, index), "Your rank allows no more rooms.");
  Require(!FindRoom(player, index), "That room has been made already.");
  auto& rooms = RoomsOf(player).rooms;
  const auto after = std::ranges::find_if(rooms, [&](const auto& room) { return room->room_index > index; });
  return **rooms.insert(after, MakeShared<CampParamVO>(CampParamVO{.room_index = index,
                                                                   .room_order = index,
                                                                   .name = fmt::format("Room {}", index),
                                                                   .room_data = MakeShared<CampDataVO>(DefaultLayout()),
                                                                   .public_status = publicStatus,
                                                                   .last_updated_at = call.now,
                                                                   .capture_data = capture}));
}

void CreateRoom(Call& call) {
  const std::string capture = call.ValueOr<std::string>("capture_data", "");
  CheckCapture(capture);
  MakeRoom(call, call.Int("room_index"), capture, RoomRules::PUBLIC_ALL);
}

/// The target takes the source's layout, with as many of each object as are not standing in other rooms; moving
/// them takes the source's own objects out of it, so that they count for the target. A slot without a room gets a new
/// one, open to friends.
void CopyRoom(Call& call) {
  Player& player = call.Me();
  CampParamVO& from = OpenRoom(player, call.Int("room_index"));
  const int targetIndex = call.Int("target_room_index");
  Require(targetIndex != from.room_index, "Choose another room to copy into.");
  CampParamVO& target = FindRoom(player, targetIndex) ? OpenRoom(player, targetIndex)
                                                      : MakeRoom(call, targetIndex, "", RoomRules::PUBLIC_FRIENDS);
  Require(!target.is_lock, "That room is locked.");

  const CampDataVO layout = from.room_data ? *from.room_data : DefaultLayout();
  if (call.ValueOr<bool>("move_setup_room_objects", false) && from.room_data)
    from.room_data->set_objects = Array<Shared<CampSetObjectVO>>::Empty();
  // The target's own objects give way to those that come.
  target.room_data = MakeShared<CampDataVO>(layout);
  target.room_data->set_objects = Array<Shared<CampSetObjectVO>>::Empty();
  for (const auto& object : layout.set_objects) {
    if (!object) continue;
    const std::string& code = object->room_object_master_code;
    if (PlacedCount(player, code) < OwnedCount(player, code)) {
      target.room_data->set_objects.push_back(MakeShared<CampSetObjectVO>(*object));
    }
  }
  target.capture_data = from.capture_data;
  target.last_updated_at = call.now;
}

void ResetRoom(Call& call) {
  CampParamVO& room = OpenRoom(call.Me(), call.Int("room_index"));
  Require(!room.is_lock, "That room is locked.");
  const std::string capture = call.ValueOr<std::string>("capture_data", "");
  CheckCapture(capture);
  room.room_data = MakeShared<CampDataVO>(DefaultLayout());
  room.capture_data = capture;
  room.last_updated_at = call.now;
}

void ChangeMain(Call& call) {
  Player& player = call.Me();
  const int index = call.Int("room_index");
  Require(!OpenRoom(player, index).is_lock, "That room is locked.");
  for (const auto& room : RoomsOf(player).rooms) room->is_main = room->room_index == index;
}

/// The client sends the room's name with every change of its settings; only a name that changes is checked, so that one
/// stored under older rules does not refuse a change of who may visit or of the lock.
CampErrorVO ChangeSettings(Call& call) {
  Player& player = call.Me();
  CampParamVO& room = OpenRoom(player, call.Int("room_index"));
  const std::string name = call.Text("name");
  const int range = call.Int("disclosure_range");
  Require(range >= RoomRules::PUBLIC_ALL && range <= RoomRules::PUBLIC_NOBODY, "Choose who may visit.");
  if (name != room.name) {
    if (std::string error = CheckName(name); !error.empty()) return {.error = std::move(error)};
  }
  room.name = name;
  room.public_status = range;
  room.is_lock = call.ValueOr<bool>("is_lock", room.is_lock);
  return {};
}

/// The room of the player with that display code, or of the caller without one, if the caller may see it.
const CampParamVO* VisibleRoom(Call& call, int index, const std::string& displayCode, bool refuse) {
  Player& me = call.Me();
  Player* owner = displayCode.empty() ? &me : FindByDisplayCode(call.world, displayCode);
  if (refuse) Require(owner != nullptr, "There is no such player.");
  if (!owner) return nullptr;
  const CampParamVO* room = FindRoom(*owner, index);
  if (refuse) Require(room != nullptr, "That room has not been made.");
  if (!room) return nullptr;
  const bool visible = MayView(me, *owner, room->public_status);
  if (refuse) Require(visible, "That room is not open to you.");
  return visible ? room : nullptr;
}

/// The player's own slots that hold no room yet have no picture; another player's must exist and be open.
CampCaptureVO ShowCapture(Call& call) {
  const int index = call.Int("room_index");
  const std::string displayCode = call.ValueOr<std::string>("display_code", "");
  if (displayCode.empty() && index >= 1 && index <= RoomRules::ROOM_COUNT && !FindRoom(call.Me(), index))
    return {.room_index = index, .display_code = displayCode, .capture_data = ""};
  const CampParamVO* room = VisibleRoom(call, index, displayCode, true);
  return {.room_index = index, .display_code = displayCode, .capture_data = room->capture_data};
}

/// A room that the caller may not see, or that does not exist, comes without a picture.
GetAllCaptureVO ShowCaptures(Call& call) {
  GetAllCaptureVO answer{.room_captures = Array<Shared<CampCaptureVO>>::Empty()};
  for (const CampCaptureVO& target : call.Value<std::vector<CampCaptureVO>>("targets")) {
    const CampParamVO* room = VisibleRoom(call, target.room_index, target.display_code, false);
    answer.room_captures.push_back(MakeShared<CampCaptureVO>(CampCaptureVO{
        .room_index = target.room_index,
        .display_code = target.display_code,
        .capture_data = room ? room->capture_data : "",
    }));
  }
  return answer;
}

void UpdateCapture(Call& call) {
  CampParamVO& room = OwnRoom(call.Me(), call.Int("room_index"));
  const std::string capture = call.Text("capture_data");
  CheckCapture(capture);
  room.capture_data = capture;
}

const Routes ROUTES{
    Post("/api/rooms", CreateRoom),
    Put("/api/rooms/copy", CopyRoom),
    Put("/api/rooms/reset", ResetRoom),
    Put("/api/rooms/change_main", ChangeMain),
    Put("/api/rooms/change_room_settings", ChangeSettings),
    Get("/api/rooms/show_capture", ShowCapture),
    Put("/api/rooms/show_captures", ShowCaptures),
    Put("/api/rooms/update_capture", UpdateCapture),
};

}  // namespace
}  // namespace tunora::local
