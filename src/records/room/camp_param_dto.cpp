/*
 * Converts a room's layout between the nested server record and flat structs, and wraps the record
 * of one room. Loading replaces absent nested records with default ones, so their codes come out
 * empty. ToVO builds a fresh record and leaves the one inside CampParamDTO untouched, so an edited
 * layout does not reach that record by itself.
 */
#include "records/room/camp_param_dto.h"

#include "foundation/utils/unix_time.h"
#include "records/room/or_empty.h"
#include "server/vo/room_vo.h"

namespace tunora {

CampDataDTO CampDataDTO::FromVO(const CampDataVO& vo) {
  CampDataDTO layout{.bgMasterCode = OrEmpty(vo.set_bg)->room_object_master_code,
                     .pedestalMasterCode = OrEmpty(vo.set_pedestal)->room_object_master_code,
                     .reverse = vo.reverse};
  for (const auto& area : vo.set_areas) {
    layout.areas.push_back({area->room_object_master_code, Vec2(area->x, area->y), area->type,
                            OrEmpty(area->set_wall)->room_object_master_code});
  }
  for (const auto& object : vo.set_objects) {
    layout.objects.push_back(
        {object->room_object_master_code, Vec2(object->x, object->y), object->rotate_state, object->level});
  }
  return layout;
}

CampDataVO CampDataDTO::ToVO() const {
  CampDataVO vo{.set_bg = MakeShared<CampSetBGVO>(CampSetBGVO{bgMasterCode}),
                .set_pedestal = MakeShared<CampSetPedestalVO>(CampSetPedestalVO{pedestalMasterCode}),
                .reverse = reverse};
  for (const auto& [floor, cell, type, wall] : areas) {
    // The bindings follow the member order of CampSetAreaDTO, so reordering its fields changes
    // what is written here. The casts drop fractions: a cell at 2.9 is sent as 2.
    vo.set_areas.push_back(
        MakeShared<CampSetAreaVO>(CampSetAreaVO{floor, static_cast<int>(cell.x), static_cast<int>(cell.y), type,
                                                MakeShared<CampSetWallVO>(CampSetWallVO{wall})}));
  }
  for (const auto& [code, cell, turns, level] : objects) {
    vo.set_objects.push_back(MakeShared<CampSetObjectVO>(
        CampSetObjectVO{code, static_cast<int>(cell.x), static_cast<int>(cell.y), turns, level}));
  }
  return vo;
}

// The layout is read through vo before vo is moved, which holds because CampDataDTO is declared
// ahead of m_vo.
CampParamDTO::CampParamDTO(Shared<CampParamVO> vo)
    : CampDataDTO(CampDataDTO::FromVO(*OrEmpty(vo->room_data))), m_vo(std::move(vo)) {}

int64_t CampParamDTO::LastUpdatedAtToUnix() {
  // The stamp is stored, so later calls return the same time until it is set again.
  if (m_vo->last_updated_at == 0) m_vo->last_updated_at = UnixTime::Now();
  return m_vo->last_updated_at;
}

}  // namespace tunora
