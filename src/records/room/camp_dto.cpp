/*
 * Builds a player's rooms and room objects from the server's answer and looks them up by number or
 * master code. The constructor fills all ten rooms, then the object maps, then the friend if the
 * answer names a user.
 */
#include "records/room/camp_dto.h"

#include "foundation/localization/localization_manager.h"
#include "records/friend/friend_dto.h"
#include "records/room/or_empty.h"
#include "server/vo/room_vo.h"

namespace tunora {

CampDTO::CampDTO(Shared<CampVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_campStatus(MakeShared<CampStatusDTO>(OrEmpty(m_vo->room_status))) {
  for (int index = 1; index <= ROOM_COUNT; ++index) {
    Shared<CampParamVO> room = GetCampParamVO(index - 1);
    // The filler lives in m_rooms alone, so GetCampParamVO() still gives null for this room.
    if (!room)
      room = MakeShared<CampParamVO>(CampParamVO{.name = LocalizationManager::GetText("camp_dto/my_space", index)});
    // If several rooms are marked as main, the last one wins.
    if (room->is_main) MainMySpaceIndex = index;
    m_rooms.push_back(MakeShared<CampParamDTO>(room));
  }
  for (const auto& object : m_vo->room_objects) {
    PossessionObjectDictionary[object->room_object_master_code] = MakeShared<CampPossessionObjectDTO>(object, finder);
  }
  for (const auto& object : m_vo->setup_room_objects) {
    const auto placed = MakeShared<CampSetupObjectDTO>(*object, finder);
    SetupObjectDictionary[placed->RoomObjectMasterCode] = placed;
    // Both maps share one object, so a change through either shows in the other.
    if (placed->LevelupStatus > 0) LevelupSetupObjectDictionary[placed->RoomObjectMasterCode] = placed;
  }
  if (m_vo->user) m_friend = MakeShared<FriendDTO>(m_vo->user, finder);
}

Shared<CampParamDTO> CampDTO::GetCampParam(int index) const {
  // Index 1 reads m_rooms[0]; 0 and 11 give null.
  return index >= 1 && index <= ROOM_COUNT ? m_rooms[index - 1] : nullptr;
}

void CampDTO::SetCampParam(int index, Shared<CampParamDTO> room) {
  if (index >= 1 && index <= ROOM_COUNT) m_rooms[index - 1] = std::move(room);
}

Shared<CampParamVO> CampDTO::GetCampParamVO(int position) const {
  for (const auto& room : m_vo->rooms) {
    // Matches by number, not by place in the list, so the rooms may arrive in any order.
    if (room->room_index == position + 1) return room;
  }
  return nullptr;
}

void CampDTO::SetRoomData(int position, const CampDataDTO& layout) {
  // The position has to be that of a room that the server sent, since the row found is written to
  // directly.
  GetCampParamVO(position)->room_data = MakeShared<CampDataVO>(layout.ToVO());
}

Shared<CampPossessionObjectDTO> CampDTO::GetCampPossessionObjectDTO(const std::string& code) const {
  return PossessionObjectDictionary.contains(code) ? PossessionObjectDictionary.at(code) : nullptr;
}

Shared<CampSetupObjectDTO> CampDTO::GetCampSetUpObjectDTO(const std::string& code) const {
  return SetupObjectDictionary.contains(code) ? SetupObjectDictionary.at(code) : nullptr;
}

}  // namespace tunora
