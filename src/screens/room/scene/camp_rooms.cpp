/*
 * Carries out the room menus' requests to create, copy, reset or choose a room, and works out
 * which rooms a user's rank opens. A view event reaches a Request method, which starts a Send
 * task; the task puts up the loading view and awaits CampProxy's answer. Local records and
 * pictures change only after the server has accepted, and a refusal ends the task without running
 * the callback. Records are reached through `m_room`, whose `camp` has to be set before a request
 * or the rank check uses it.
 */
#include "screens/room/scene/camp_rooms.h"

#include "proxies/room/camp_proxy.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/camp_param_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "screens/room/common/camp_event.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/world/objects/camp_object.h"

namespace tunora {

DESCRIBE(CampRooms) {}

void CampRooms::OnCreate() {
  Super::OnCreate();
  AddViewEventHandler(CampEvent::CreateNewCamp, &CampRooms::RequestCreateNewCamp);
  AddViewEventHandler(CampEvent::ChangeMainCamp, &CampRooms::RequestChangeMainCamp);
  AddViewEventHandler(CampEvent::CopyCamp, &CampRooms::RequestCopyCamp);
  AddViewEventHandler(CampEvent::ResetCamp, &CampRooms::RequestResetCamp);
}

void CampRooms::RequestCreateNewCamp(int roomIndex, Action<> callback) {
  StartTask(SendCreateNewCamp(roomIndex, std::move(callback)));
}

Task CampRooms::SendCreateNewCamp(int roomIndex, Action<> callback) {
  LoadingViewHold loading = HoldLoadingView();
  const std::string picture = m_room.builtInPicture(0);
  if (!co_await GetProxy<CampProxy>().RequestCreateNewCampData(roomIndex, picture)) co_return;
  // Kept only once accepted, so the local picture is the one that was sent with the request.
  m_room.keepPicture(roomIndex, picture);
  // Released before the callback, so that this hold no longer covers what the menu does next.
  loading.Release();
  if (callback) callback();
}

void CampRooms::RequestChangeMainCamp(int roomIndex, Action<> callback) {
  StartTask(SendChangeMainCamp(roomIndex, std::move(callback)));
}

Task CampRooms::SendChangeMainCamp(int roomIndex, Action<> callback) {
  LoadingViewHold loading = HoldLoadingView();
  if (!co_await GetProxy<CampProxy>().RequestChangeMainCamp(roomIndex)) co_return;
  loading.Release();
  if (callback) callback();
}

// `rooms` holds the source first and the target second: {1, 3} copies room 1 to room 3.
void CampRooms::RequestCopyCamp(std::array<int, 2> rooms, bool moveSetupObjects, Action<> callback) {
  StartTask(SendCopyCamp(rooms, moveSetupObjects, std::move(callback)));
}

Task CampRooms::SendCopyCamp(std::array<int, 2> rooms, bool moveSetupObjects, Action<> callback) {
  LoadingViewHold loading = HoldLoadingView();
  const auto [from, to] = rooms;
  const std::string picture = m_room.pictureOf(from);
  if (!co_await GetProxy<CampProxy>().RequestCpoyCampData(from, to, moveSetupObjects)) co_return;
  m_room.keepPicture(to, picture);
  if (moveSetupObjects) {
    // Repeats the move in the local records. With {1, 3}, a placed object's setup record goes to
    // room 3, its use count becomes 0 in room 1 and 1 in room 3, and the object is put away. An
    // object lacking either record is still put away.
    for (const Ref<CampObject>& object : m_room.placed()) {
      const std::string& code = object->ObjectData()->Master().Code();
      if (const auto setup = m_room.camp->GetCampSetUpObjectDTO(code)) setup->RoomIndex = to;
      if (const auto owned = m_room.camp->GetCampPossessionObjectDTO(code)) {
        owned->SetRoomObjectUseQuantity(from, 0);
        owned->SetRoomObjectUseQuantity(to, 1);
      }
      m_room.putAway(object);
    }
  }
  // The view stays up until the save has run, after the menu's callback.
  m_room.save(Bind(this, [callback, loaded = std::move(loading).AsCallback()] {
    if (callback) callback();
    loaded();
  }));
}

void CampRooms::RequestResetCamp(int roomIndex, Action<> callback) {
  StartTask(SendResetCamp(roomIndex, std::move(callback)));
}

Task CampRooms::SendResetCamp(int roomIndex, Action<> callback) {
  LoadingViewHold loading = HoldLoadingView();
  const std::string picture = m_room.builtInPicture(1);
  if (!co_await GetProxy<CampProxy>().RequestResetCampData(roomIndex, picture)) co_return;
  m_room.keepPicture(roomIndex, picture);
  // Codes are gathered first and the records cleared afterwards, so each object is counted as
  // taken back while its use count for the room still stands. Objects without a master or outside
  // their active period are passed over and keep their records.
  std::vector<std::string> emptied;
  for (const auto& [code, owned] : m_room.camp->PossessionObjectDictionary) {
    if (!owned || owned->RoomObjectUseStatus() < 1) continue;
    if (!owned->RoomObjectMaster() || !owned->RoomObjectMaster()->IsActivePeriod()) continue;
    if (owned->GetRoomObjectUseQuantityInRoom(roomIndex) < 1) continue;
    emptied.push_back(code);
    m_room.countTakenBack(code);
  }
  for (const std::string& code : emptied) {
    m_room.camp->SetupObjectDictionary.erase(code);
    if (const auto owned = m_room.camp->GetCampPossessionObjectDTO(code)) owned->SetRoomObjectUseQuantity(roomIndex, 0);
  }
  // Comes after the records are cleared, so that the lists are refreshed from the emptied room.
  m_room.refreshLists();
  loading.Release();
  if (callback) callback();
}

// Sends the name, public status and lock that the room's record holds now, so a new value must be
// in the record before the call. An unknown room gives an empty answer and no request.
CampAnswer<std::string> CampRooms::RequestChangeCampSetting(int roomIndex) {
  const Shared<CampParamDTO> room = m_room.camp->GetCampParam(roomIndex);
  if (!room) return {};
  return CampAnswer<std::string>(
      GetProxy<CampProxy>().RequestChangeCampSetting(roomIndex, room->Name(), room->PublicStatus(), room->IsLock()));
}

// Returns the highest room index that `rank` opens, or 0 if none. Rows that open up to room 1 at
// rank 1, room 2 at ranks 5 and 8, and room 3 at rank 10 reduce to 1, 5 and 10; rank 7 then
// returns 2, and room 3 is marked as needing rank 10 at most.
int CampRooms::UnlockByRank(const std::vector<Shared<UserRankMasterDTO>>& ranks, int rank) {
  std::map<int, int> lowestRankOpening;
  for (const auto& row : ranks) {
    const int opened = row->RoomIndexMax();
    if (opened < 1 || opened > CampDTO::ROOM_COUNT) continue;
    auto [entry, added] = lowestRankOpening.emplace(opened, row->Rank());
    if (!added) entry->second = std::min(entry->second, row->Rank());
  }
  int unlocked = 0;
  for (const auto& [index, required] : lowestRankOpening) {
    const Shared<CampParamDTO> room = m_room.camp->GetCampParam(index);
    if (!room) continue;
    if (rank < required) {
      // Can only lower the rank stored, so a lower one already there stays.
      room->UnlockUserRank = std::min(room->UnlockUserRank, required);
    } else {
      unlocked = std::max(unlocked, index);
    }
  }
  // Opens every room up to the highest, including an index that no row names. Rooms above it are
  // left as they are, not closed.
  for (int index = 1; index <= unlocked; ++index) m_room.camp->GetCampParam(index)->IsActive = true;
  return unlocked;
}

}  // namespace tunora
