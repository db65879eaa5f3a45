#pragma once

#include "records/room/camp_dto.h"

namespace tunora {

/// The player's rooms as the room's menus show them: the record that the scene had from the server when it started,
/// and the room on screen (from 1).
struct CampRoomsShown {
  Shared<CampDTO> camp;
  int shownRoom = 0;

  /// That room of the record; none without a record.
  Shared<CampParamDTO> Room(int roomIndex) const { return camp ? camp->GetCampParam(roomIndex) : nullptr; }
};

}  // namespace tunora
