#pragma once

#include "records/room/room_object_master_dto.h"
#include "screens/room/common/camp_object_data.h"
#include "server/vo/room_master_vo.h"
#include "tests/support/fake_masters.h"

namespace tunora {

/// A room object's record set up from a master row, as the room sets up its catalogue: nothing owned, at level 1. The
/// master finds what its row names (its levels, by its work category) in `masters`.
inline Shared<CampObjectData> RecordOf(const RoomObjectMasterVO& row, FakeMasters& masters) {
  auto master = MakeShared<RoomObjectMasterDTO>();
  master->SetVO(MakeShared<RoomObjectMasterVO>(row), masters);
  auto data = MakeShared<CampObjectData>();
  data->SetupCampObjectData(master);
  return data;
}

inline Shared<CampObjectData> RecordOf(const RoomObjectMasterVO& row) {
  FakeMasters none;
  return RecordOf(row, none);
}

}  // namespace tunora
