/*
 * Shows a player their own rooms, saves a room's layout and picture, and lets a player visit
 * another's main room. The handlers find rooms in the owner's RoomsState and change them in place,
 * while the answers carry new CampParamVO records made from them. Saving depends on the player's
 * rank and a layout check, visiting on the public status that the owner has set. A visit also
 * writes to the owner's counters, which StatusOf reads back for the answer.
 */
#include "local_server/rules/rooms.h"
#include "local_server/core/routes.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/room_likes.h"
#include "local_server/rules/room_shop.h"
#include "local_server/rules/room_work.h"
#include "local_server/rules/user.h"
#include "server/vo/event_vo.h"
#include "server/vo/profile_vo.h"
#include "server/vo/room_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

// The total is a counter of its own in RoomsState, while the weekly and monthly figures come from
// Visits. VisitRoom therefore has to update both.
Shared<CampStatusVO> StatusOf(Player& owner, const CampParamVO& room) {
  const VisitCounts visits = Visits(owner);
  return MakeShared<CampStatusVO>(CampStatusVO{.room_disclosure_range = room.public_status,
                                               .total_visited_count = RoomsOf(owner).visitedCount,
                                               .weekly_visited_count = visits.weekly,
                                               .monthly_visited_count = visits.monthly,
                                               .nocheck_get_nice_count = UncheckedLikes(owner)});
}

/// The asked room when it exists and the player's rank opens it; otherwise the one shown last.
CampVO ShowRooms(Call& call) {
  Player& player = call.Me();
  RoomsState& state = RoomsOf(player);
  // A missing or locked room is no error here, the index simply stays as it was. An accepted one
  // is stored and so becomes the default of the next call that names no room.
  if (call.Has("room_index")) {
    const int asked = call.Int("room_index");
    if (FindRoom(player, asked) && IsUnlocked(player, asked)) state.currentRoomIndex = asked;
  }
  // Guards the dereference below against a stored index that matches no room. It relies on the
  // player having at least one room.
  if (!FindRoom(player, state.currentRoomIndex)) state.currentRoomIndex = state.rooms.front()->room_index;

  CampVO answer{.room_index = state.currentRoomIndex,
                .total_get_nice_count = ReceivedLikes(player),
                .nocheck_get_nice_count = UncheckedLikes(player)};
  const CampParamVO& shown = *FindRoom(player, state.currentRoomIndex);
  answer.room_status = StatusOf(player, shown);
  for (const auto& room : state.rooms) answer.rooms.push_back(MakeShared<CampParamVO>(*room));
  answer.room_objects = RoomObjectPossessions(player);
  answer.setup_room_objects = SetupObjects(player);
  answer.is_new_shop_item = HasNewShopItem(player) ? 1 : 0;
  return answer;
}

/// Only the layout and the picture come from the body; the name, main mark, lock and public status are the settings'.
void SaveRoom(Call& call) {
  // Has to happen before Payload reads the body.
  call.Decrypt();
  const auto sent = call.Payload<CampParamVO>();
  Player& player = call.Me();
  CampParamVO* room = FindRoom(player, sent.room_index);
  Require(room != nullptr, "That room does not exist.");
  Require(IsUnlocked(player, sent.room_index), "That room is not open yet.");
  // Must precede CheckLayout, which is handed the dereferenced layout.
  Require(sent.room_data != nullptr, "The room's layout is missing.");
  Require(sent.capture_data.size() <= RoomRules::MAX_CAPTURE_LENGTH, "The room's picture is too large.");
  const std::string error = CheckLayout(player, sent.room_index, *sent.room_data);
  Require(error.empty(), error);

  // Writing starts only after every check has passed, so a refused save leaves the room as it was.
  room->room_data = MakeShared<CampDataVO>(*sent.room_data);
  room->capture_data = sent.capture_data;
  room->last_updated_at = call.now;
}

// Falls back to the first room when none is marked as main, and so needs the owner to have at
// least one.
CampParamVO& MainRoom(Player& owner) {
  RoomsState& state = RoomsOf(owner);
  const auto main = std::ranges::find_if(state.rooms, [](const auto& room) { return room->is_main; });
  return main == state.rooms.end() ? *state.rooms.front() : **main;
}

/// Another player's main room, if its public status admits the caller; a random visit picks one that does.
CampVO VisitRoom(Call& call) {
  Player& me = call.Me();
  Player* owner = nullptr;
  if (call.Int("is_random") == 1) {
    std::vector<Player*> open;
    for (Player* other : call.world.Players()) {
      if (other->id != me.id && MayView(me, *other, MainRoom(*other).public_status)) open.push_back(other);
    }
    Require(!open.empty(), "There is no room to visit.");
    // The upper bound is exclusive: with three open rooms the index runs from 0 to 2.
    owner = open[call.world.Random(0, static_cast<int>(open.size()))];
  } else {
    owner = FindByDisplayCode(call.world, call.Text("display_code"));
    Require(owner != nullptr, "There is no such player.");
  }
  const CampParamVO& room = MainRoom(*owner);
  // A random pick has passed both tests already. They matter for a display code, which may name a
  // closed room or the caller.
  Require(MayView(me, *owner, room.public_status), "That room is not open to you.");
  Require(owner->id != me.id, "That is your own room.");
  // Counted after the checks, so refused visits leave no trace, and before StatusOf, so the answer
  // includes this visit.
  ++RoomsOf(*owner).visitedCount;
  CountVisit(*owner);
  Raise(me, Deed{Deed::VISIT_ROOM});

  CampVO answer{.room_index = room.room_index, .total_get_nice_count = ReceivedLikes(*owner)};
  answer.room_status = StatusOf(*owner, room);
  answer.rooms.push_back(MakeShared<CampParamVO>(room));
  // The description is of the player in general, so the fields about the visited room are filled
  // in afterwards.
  FriendVO described = DescribePlayer(me, *owner);
  described.done_nice = LikedToday(me, *owner, room.room_index);
  described.room_name = room.name;
  described.room_disclosure_range = room.public_status;
  answer.user = MakeShared<FriendVO>(std::move(described));
  answer.room_characters = CharactersInRoom(*owner, room.room_index).room_characters;
  return answer;
}

const Routes ROUTES{
    Get("/api/rooms/visit", VisitRoom),
    Get("/api/rooms", ShowRooms),
    Put("/api/rooms", SaveRoom),
};

}  // namespace
}  // namespace tunora::local
