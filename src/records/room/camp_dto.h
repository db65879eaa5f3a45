#pragma once

#include <map>

#include "records/room/camp_object_dto.h"
#include "records/room/camp_param_dto.h"
#include "server/master/master_finder.h"
#include "server/vo/room_vo.h"

namespace tunora {

class CharacterDTO;
class FriendDTO;

// These only carry the server's values.
using CampCharaterGetDTO = CampCharacterGetVO;
using CampCaptureDataDTO = GetAllCaptureVO;
using CampObjectLevelupDTO = CampObjectLevelupVO;
using CampShopContentDTO = CampShopContentVO;

class CampStatusDTO {
 public:
  explicit CampStatusDTO(Shared<CampStatusVO> vo) : m_vo(std::move(vo)) {}

  int DisclosureType() const { return m_vo->room_disclosure_range; }
  int TotalVisitedCount() const { return m_vo->total_visited_count; }
  int WeeklyVisitedCount() const { return m_vo->weekly_visited_count; }
  int MonthlyVisitedCount() const { return m_vo->monthly_visited_count; }
  int NoCheckNiceCount() const { return m_vo->nocheck_get_nice_count; }
  void SetDisclosureType(int range) { m_vo->room_disclosure_range = range; }

 private:
  Shared<CampStatusVO> m_vo;
};

/// One player's rooms and room objects. The room world edits it in place. Rooms are numbered from 1.
class CampDTO {
 public:
  static constexpr int ROOM_COUNT = 10;

  template <class T>
  using ByMasterCode = std::map<std::string, Shared<T>>;

  CampDTO(Shared<CampVO> vo, IMasterFinder& finder);

  const Shared<CampStatusDTO>& CampStatus() const { return m_campStatus; }
  /// The room that the answer shows.
  int CurrentMySpaceIndex() const { return m_vo->room_index; }
  int TotalNiceCount() const { return m_vo->total_get_nice_count; }
  int NoCheckNiceCount() const { return m_vo->nocheck_get_nice_count; }
  bool IsNewShopItem() const { return m_vo->is_new_shop_item > 0; }
  /// The owner, on a visit.
  const Shared<FriendDTO>& GetFriendDTO() const { return m_friend; }

  /// Always ROOM_COUNT: a room that the server did not send is an empty one with the index 0.
  const std::vector<Shared<CampParamDTO>>& GetCampParams() const { return m_rooms; }
  Shared<CampParamDTO> GetCampParam(int index) const;
  void SetCampParam(int index, Shared<CampParamDTO> room);
  Shared<CampParamDTO> GetMainCampParam() const { return GetCampParam(MainMySpaceIndex); }
  const std::string& GetName(int index) const { return GetCampParam(index)->Name(); }

  // These two take a position, which counts from 0, and know only the rooms that the server sent.
  Shared<CampParamVO> GetCampParamVO(int position) const;
  void SetRoomData(int position, const CampDataDTO& layout);

  Shared<CampPossessionObjectDTO> GetCampPossessionObjectDTO(const std::string& code) const;
  Shared<CampSetupObjectDTO> GetCampSetUpObjectDTO(const std::string& code) const;

  /// 0 when no room is the main one.
  int MainMySpaceIndex = 0;
  ByMasterCode<CampPossessionObjectDTO> PossessionObjectDictionary;
  ByMasterCode<CampSetupObjectDTO> SetupObjectDictionary;
  ByMasterCode<CampSetupObjectDTO> LevelupSetupObjectDictionary;
  // Filled only on a visit.
  std::vector<Shared<CampCharaterGetDTO>> RoomCharacters;
  std::vector<Shared<CharacterDTO>> CharacterDTOs;

 private:
  Shared<CampVO> m_vo;
  Shared<CampStatusDTO> m_campStatus;
  Shared<FriendDTO> m_friend;
  std::vector<Shared<CampParamDTO>> m_rooms;
};

}  // namespace tunora
