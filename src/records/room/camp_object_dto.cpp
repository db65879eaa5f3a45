/*
 * Pairs owned, bought and placed room objects from server records with the master row found by
 * their code. An owned object also holds one entry per room, which its constructor fills through
 * the setter and the usage queries search. A placed object copies its fields out of the record, so
 * it does not follow later changes there.
 */
#include "records/room/camp_object_dto.h"

#include "engine/format/parse.h"
#include "records/room/or_empty.h"
#include "records/room/room_object_master_dto.h"
#include "server/vo/room_vo.h"

namespace tunora {

// The lookup reads m_vo because vo has already been moved from; this relies on m_vo being declared
// before m_roomObjectMaster.
CampBaseObjectDataDTO::CampBaseObjectDataDTO(Shared<CampPossessionObjectVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_roomObjectMaster(finder.FindMaster<RoomObjectMasterDTO>(m_vo->room_object_master_code)) {}

CampShopBuyDTO::CampShopBuyDTO(const Shared<CampShopBuyVO>& vo, IMasterFinder& finder)
    : CampBaseObjectDataDTO(OrEmpty(vo->room_object), finder) {}

CampPossessionObjectDTO::CampPossessionObjectDTO(const Shared<CampPossessionObjectVO>& vo, IMasterFinder& finder)
    : CampBaseObjectDataDTO(vo, finder) {
  for (const std::string_view use : vo->use_quantity_all) {  // "room:count"
    const size_t colon = use.find(':');
    if (colon == std::string_view::npos) continue;
    const auto room = ParseInt(use.substr(0, colon));
    const auto count = ParseInt(use.substr(colon + 1));
    // "3:2" records 2 pieces in room 3. An entry with a part that does not parse is skipped, and a
    // later entry for the same room replaces the earlier count.
    if (room && count) SetRoomObjectUseQuantity(*room, *count);
  }
}

CampPossessionObjectDTO::CampPossessionObjectDTO(const CampShopBuyDTO& bought) : CampBaseObjectDataDTO(bought) {
  // The base copy still shares its record with bought, so the record is cloned to keep UpdateLevel
  // from changing both.
  m_vo = MakeShared<CampPossessionObjectVO>(*m_vo);
}

int CampPossessionObjectDTO::GetRoomObjectUseQuantityInRoom(int roomIndex) const {
  const auto use = std::ranges::find(m_uses, roomIndex, &Use::roomIndex);
  return use == m_uses.end() ? 0 : use->quantity;
}

void CampPossessionObjectDTO::SetRoomObjectUseQuantity(int roomIndex, int quantity) {
  const auto use = std::ranges::find(m_uses, roomIndex, &Use::roomIndex);
  if (use == m_uses.end()) return m_uses.push_back({roomIndex, quantity});
  use->quantity = quantity;
}

int CampPossessionObjectDTO::RoomObjectUseQuantity(int roomIndex, bool isEffective) const {
  if (!isEffective) return GetRoomObjectUseQuantityInRoom(roomIndex);
  int total = 0;
  // With 2 in room 1 and 3 in room 4 this gives 5, whichever room was asked for.
  for (const Use& use : m_uses) total += use.quantity;
  return total;
}

int CampPossessionObjectDTO::RoomObjectUseStatus() const {
  // A count set to 0 keeps its entry, hence the test on quantity. Entries stand in the order they
  // were first set, so "4:1" before "2:3" gives room 4.
  const auto use = std::ranges::find_if(m_uses, [](const Use& entry) { return entry.quantity > 0; });
  return use == m_uses.end() ? 0 : use->roomIndex;
}

CampSetupObjectDTO::CampSetupObjectDTO(const CampSetupObjectVO& vo, IMasterFinder& finder)
    : RoomObjectMasterCode(vo.room_object_master_code),
      RoomObjectMaster(finder.FindMaster<RoomObjectMasterDTO>(vo.room_object_master_code)),
      RoomObjectID(vo.room_object_id),
      RoomIndex(vo.room_index),
      LevelupStatus(vo.level_up_status),
      RemainLevelupSec(vo.remain_level_up_sec),
      ReceivePopItemQuantity(vo.receive_pop_item_quantity),
      RemainPopItemReceiveSec(vo.remain_pop_item_receive_sec),
      NextPopItemReceiveTime(vo.next_pop_item_receive_time) {}

std::string CampSetupObjectDTO::CountDownOjbectTextureName(int remainDayCount) const {
  return fmt::format("in_game/camp/objects/prefab/{0}/texture/{0}_{1}.png", RoomObjectMaster->file_name(),
                     remainDayCount);
}

}  // namespace tunora
