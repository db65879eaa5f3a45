#pragma once

#include "records/room/camp_dto.h"
#include "screens/room/common/camp_answer.h"

namespace tunora {

/// The player's rooms as the room's menus show them: the record that the scene had from the server when it started,
/// and the room on screen (from 1); and the name, range and lock of a room as the record holds them sent to the
/// server, which answers with its objection, or "".
struct CampRoomsShown {
  Shared<CampDTO> camp;
  int shownRoom = 0;
  std::function<CampAnswer<std::string>(int)> changeSetting;

  /// That room of the record; none without a record.
  Shared<CampParamDTO> Room(int roomIndex) const { return camp ? camp->GetCampParam(roomIndex) : nullptr; }
};

}  // namespace tunora
