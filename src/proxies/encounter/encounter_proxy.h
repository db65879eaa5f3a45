#pragma once

#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

struct EncounterVO;
class EncounterDTO;
class EncounterHistoryListDTO;
class EventMasterDTO;

/// Keeps the player's state in the encounter event: whom they have met, and whether the event still runs.
class EncounterProxy : public MasterUsableProxy {
 public:
  void OnExit() override;

  Answer<> RequestInfo(const std::string& eventMasterCode);
  Answer<> RequestRetire(const std::string& eventMasterCode);
  Answer<Shared<EncounterHistoryListDTO>> RequestHistory(const std::string& eventMasterCode);
  /// For a screen whose timer has run out: a second on, fetches the state again, and answers whether the event still
  /// runs, so that the screen starts its timer again, or ends the contact.
  Answer<bool> RequestTermOver();

  const Shared<EncounterDTO>& EncounterInfo() const { return m_encounterInfo; }
  void UpdateEncounterInfo(const Shared<EncounterVO>& vo);
  void UpdateEncounterEventMaster(const std::string& code);
  std::string EncounterEventMasterCode() const;

  bool ExistsActiveContact() const;
  bool IsEncounterPeriod(const Shared<EventMasterDTO>& eventMaster, int64_t additionalSec) const;
  bool IsEncounterPeriod(int64_t additionalSec) const {
    return IsEncounterPeriod(m_encounterEventMaster, additionalSec);
  }
  /// Whether a character has been met in that event, whatever has become of the contact.
  bool IsEncounting(const Shared<EventMasterDTO>& eventMaster, int64_t additionalSec) const;

 private:
  Task FetchAfterTermOver(Action<bool> give);

  Shared<EncounterDTO> m_encounterInfo;
  Shared<EventMasterDTO> m_encounterEventMaster;
};

}  // namespace tunora
