#pragma once

#include <limits>

#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class EventCharacterDetailDTO;
class EventCharacterGradeMasterDTO;
class EventCharacterListDTO;
class EventCharacterListWithExchangeRewardDTO;
class EventMasterDTO;
class EventValentineDTO;

/// What the device remembers of a valentine event.
struct EventValentineUserData {
  std::string event_code;
  /// The count of days that the calendar showed last.
  int remain_days = std::numeric_limits<int>::max();
  RECORD_FIELDS(event_code, remain_days)
};

/// Serves the valentine event, a special event whose points are given to characters as chocolate.
class EventValentineProxy : public MasterUsableProxy {
 public:
  using Character = EventCharacterListWithExchangeRewardDTO;
  using Characters = std::vector<Shared<Character>>;

  void OnExit() override { m_ValentineEventMaster = nullptr; }

  Answer<Shared<EventValentineDTO>> RequestEventValentine(const std::string& code);
  Answer<Characters> RequestEventCharacterListWithExchangeReward(const std::string& code);
  Shared<Character> CreateEventCharacterListWithExchangeRewardDTO(const EventCharacterListDTO& character,
                                                                  const std::string& rewardMasterCode) const;
  const Shared<EventValentineDTO>& EventValentineData() const { return m_eventValentineData; }

  /// The one that is running or showing its results, looked up at first use.
  const Shared<EventMasterDTO>& ValentineEventMaster();
  void SetValentineEventMaster(Shared<EventMasterDTO> master) { m_ValentineEventMaster = std::move(master); }
  Shared<EventMasterDTO> GetValentineEventMaster() const;

  const Shared<tunora::EventValentineUserData>& EventValentineUserData() const { return m_userData; }
  void UpdateValentineRemainDays(int remainDays);
  /// Whole days until the end of the countdown's date; -1 after it.
  int SpanOfDays() const;

  /// The highest first.
  std::vector<Shared<EventCharacterGradeMasterDTO>> GetEventCharacterGradeMasters();
  Shared<EventCharacterGradeMasterDTO> GetEventCharacterGradeMaster(int rank);
  /// The rank from which a character acts in the room, or -1.
  int GetActionPossibleRankForEventCharacterGradeMaster();

  // What one screen leaves for the next.
  Shared<EventCharacterListDTO> SelectCharacter;
  Shared<EventCharacterDetailDTO> SelectCharacterDetail;
  int ChocoGrade = 0;

 private:
  void LoadValentineUserData(const std::string& eventCode);

  Shared<EventValentineDTO> m_eventValentineData;
  Shared<EventMasterDTO> m_ValentineEventMaster;
  Shared<tunora::EventValentineUserData> m_userData;
};

}  // namespace tunora
