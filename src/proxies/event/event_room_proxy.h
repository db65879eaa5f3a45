#pragma once

#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class EventCharacterListWithExchangeRewardDTO;
class EventMasterDTO;
class ExchangeRewardDTO;

/// The valentine room: whether its visit at login is due, and the character and event that it shows.
class EventRoomProxy : public MasterUsableProxy {
 public:
  Answer<> RequestCountdownEventInfo();
  /// After this the visit at login is not offered again.
  Answer<> SendFinishEvent();
  /// Of the room's character, which must have been set.
  Answer<Shared<ExchangeRewardDTO>> RequestExchangeRewardInfo();

  bool IsInitialAction() const { return m_isInitialAction; }
  /// Empty unless the visit is due.
  const std::string& EventMasterCode() const { return m_eventMasterCode; }
  const Shared<EventCharacterListWithExchangeRewardDTO>& RoomCharacter() const { return m_RoomCharacter; }
  void SetRoomCharacter(Shared<EventCharacterListWithExchangeRewardDTO> value) { m_RoomCharacter = std::move(value); }
  const Shared<EventMasterDTO>& EventMaster() const { return m_EventMaster; }
  void SetEventMaster(Shared<EventMasterDTO> master) { m_EventMaster = std::move(master); }

 private:
  std::string m_eventMasterCode;
  bool m_isInitialAction = false;
  Shared<EventCharacterListWithExchangeRewardDTO> m_RoomCharacter;
  Shared<EventMasterDTO> m_EventMaster;
};

}  // namespace tunora
