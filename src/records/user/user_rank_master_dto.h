#pragma once

#include "server/master/master_dto.h"
#include "server/vo/system_master_vo.h"

namespace tunora {

/// One rank of the player. Its code is the rank's number.
class UserRankMasterDTO : public MasterDTO<UserRankMasterVO> {
 public:
  int Rank() const { return m_vo->rank; }
  int TotalExp() const { return m_vo->total_exp; }
  int Exp() const { return m_vo->exp; }
  int ActionPointMax() const { return m_vo->action_point_max; }
  int RoomCharacterMax() const { return m_vo->room_character_max; }
  int FriendCountMax() const { return m_vo->friend_count_max; }
  int RoomIndexMax() const { return m_vo->room_index_max; }
};

}  // namespace tunora
