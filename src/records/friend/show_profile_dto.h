/*
 * Gives read access to a player's profile held as one server object, along with the display code
 * and the card, costume and decoration masters kept beside it. There is no constructor that takes
 * a profile: SetVO supplies it, and most getters read straight through the held object, so SetVO
 * has to come first.
 */
#pragma once

#include "records/friend/friend_dto.h"

namespace tunora {

struct ShowProfileVO;
class CostumeMasterDTO;

/// Another player's public profile.
class ShowProfileDTO {
 public:
  void SetVO(Shared<ShowProfileVO> vo, std::string displayCode, IMasterFinder& finder);

  const std::string& DisplayCode() const { return m_displayCode; }
  const std::string& Name() const { return m_vo->user->name; }
  const std::string& Comment() const { return m_vo->user->comment; }
  int Rank() const { return m_vo->user->rank; }
  DateTime LoginTime() const { return UnixTime::FromUnixTime(m_vo->user->last_actived_at); }
  FriendDTO::DISCLOSURE_TYPE DisclosureType() const {
    return static_cast<FriendDTO::DISCLOSURE_TYPE>(m_vo->user->room_disclosure_range);
  }

  const Shared<CardMasterDTO>& CardMaster() const { return m_cardMaster; }
  // Any number above 0 counts as awake; 0 and negative numbers do not.
  bool IsAwake() const { return m_vo->is_awake > 0; }
  int LimitBreak() const { return m_vo->limit_break; }
  /// The character's default one when the profile names none.
  const Shared<CostumeMasterDTO>& CostumeMaster() const { return m_costumeMaster; }

  const std::vector<Shared<DecorationMasterDTO>>& DecorationMasters() const { return m_decorations; }
  // Null when there are no decorations, so check before use.
  Shared<DecorationMasterDTO> DecorationMaster() const { return m_decorations.empty() ? nullptr : m_decorations[0]; }

  FriendDTO::STATUS Status() const { return static_cast<FriendDTO::STATUS>(m_vo->friend_status); }
  // Writes into the held VO itself, so Status() returns the new value from then on.
  void SetStatus(FriendDTO::STATUS status) { m_vo->friend_status = static_cast<int>(status); }

 private:
  Shared<ShowProfileVO> m_vo;
  std::string m_displayCode;
  Shared<CardMasterDTO> m_cardMaster;
  Shared<CostumeMasterDTO> m_costumeMaster;
  std::vector<Shared<DecorationMasterDTO>> m_decorations;
};

}  // namespace tunora
