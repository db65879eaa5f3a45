#pragma once

#include "foundation/utils/unix_time.h"
#include "server/master/master_finder.h"
#include "server/vo/profile_vo.h"

namespace tunora {

class CardMasterDTO;
class DecorationMasterDTO;

/// Another player, as a row of a list shows them.
class FriendDTO {
 public:
  /// REQUSET_GO is a request that this player sent, REQUSET_COME one that the other did.
  enum class STATUS { NONE, REQUSET_GO, REQUSET_COME, FRIEND };
  /// Who may visit the room.
  enum class DISCLOSURE_TYPE { ALL, FRIEND, NONE };

  FriendDTO(Shared<FriendVO> vo, IMasterFinder& finder);

  const std::string& DisplayCode() const { return m_vo->display_code; }
  const std::string& Name() const { return m_vo->name; }
  const std::string& Comment() const { return m_vo->comment; }
  int Rank() const { return m_vo->rank; }
  DateTime LoginTime() const { return UnixTime::FromUnixTime(m_vo->last_actived_at); }

  const Shared<CardMasterDTO>& CardMaster() const { return m_cardMaster; }
  bool IsAwake() const { return m_vo->is_awake; }
  int LimitBreak() const { return m_vo->limit_break; }
  const std::string& CostumeMasterCode() const { return m_vo->costume_master_code; }

  /// The title beside the name.
  const Shared<DecorationMasterDTO>& DecorationMaster() const { return m_decorationMaster; }
  /// Absent until GetAllDecoration has run. A title that is not known is none.
  const Array<Shared<DecorationMasterDTO>>& DecorationMasters() const { return m_decorationMasters; }
  void GetAllDecoration(IMasterFinder& finder);

  STATUS Status() const { return static_cast<STATUS>(m_vo->status); }
  void SetStatus(STATUS status) { m_vo->status = static_cast<int>(status); }
  bool IsFriend() const { return m_vo->is_friend; }
  DateTime RequestTime() const { return UnixTime::FromUnixTime(m_vo->send_at); }
  /// When the request was answered.
  DateTime FriendTime() const { return UnixTime::FromUnixTime(m_vo->replied_at); }

  DISCLOSURE_TYPE DisclosureType() const { return static_cast<DISCLOSURE_TYPE>(m_vo->room_disclosure_range); }
  const std::string& CampName() const { return m_vo->room_name; }
  /// Whether this player has already liked the other's room.
  bool DoneNice() const { return m_vo->done_nice; }

 private:
  Shared<FriendVO> m_vo;
  Shared<CardMasterDTO> m_cardMaster;
  Shared<DecorationMasterDTO> m_decorationMaster;
  Array<Shared<DecorationMasterDTO>> m_decorationMasters;
};

}  // namespace tunora
