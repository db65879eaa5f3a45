/*
 * Holds the encounter state and its event master as a pair that is replaced together, either by
 * RequestInfo or by a state that another reply has brought to UpdateEncounterInfo. The queries
 * read that pair and answer false or an empty code when there is no state. Retiring changes the
 * held character in place, while the history is handed to the caller and not kept.
 */
#include "proxies/encounter/encounter_proxy.h"

#include "records/encounter/encounter_dto.h"
#include "records/encounter/encounter_history_dto.h"
#include "records/event/event_master_dto.h"
#include "server/vo/encounter_vo.h"

namespace tunora {

// Both go together, so that the period test without an event also turns false after leaving.
void EncounterProxy::OnExit() {
  m_encounterInfo = nullptr;
  m_encounterEventMaster = nullptr;
}

Answer<> EncounterProxy::RequestInfo(const std::string& eventMasterCode) {
  Answer<> answer;
  const auto request = CreateGetRequest().AddPayload("event_master_code", eventMasterCode);
  RequestJson<EncounterVO>("/api/event_encounters/info", request,
                           [=, this, give = answer.Setter()](Shared<EncounterVO> vo) {
                             m_encounterInfo = MakeShared<EncounterDTO>(vo, ServerTime(), MasterFinder());
                             // Looks the event up by the code that was asked for, whereas
                             // UpdateEncounterInfo takes the code from the reply.
                             UpdateEncounterEventMaster(eventMasterCode);
                             give();
                           });
  return answer;
}

Answer<> EncounterProxy::RequestRetire(const std::string& eventMasterCode) {
  Answer<> answer;
  const auto request = CreatePutRequest().AddPayload("event_master_code", eventMasterCode);
  RequestJson("/api/event_encounters/retire", request, [this, give = answer.Setter()] {
    // The reply brings no new state, so the held character is marked here. OnExit may have cleared
    // the state in the meantime; then there is nothing to mark, and the answer is still given.
    if (m_encounterInfo && m_encounterInfo->EncounterCharacter()) m_encounterInfo->EncounterCharacter()->Retire();
    give();
  });
  return answer;
}

Answer<Shared<EncounterHistoryListDTO>> EncounterProxy::RequestHistory(const std::string& eventMasterCode) {
  Answer<Shared<EncounterHistoryListDTO>> answer;
  const auto request = CreateGetRequest().AddPayload("event_master_code", eventMasterCode);
  RequestJson<EncounterHistoriesVO>("/api/event_encounters/histories", request,
                                    [this, give = answer.Setter()](Shared<EncounterHistoriesVO> vo) {
                                      give(MakeShared<EncounterHistoryListDTO>(vo, MasterFinder()));
                                    });
  return answer;
}

Answer<bool> EncounterProxy::RequestTermOver() {
  Answer<bool> running;
  StartGlobalTask(FetchAfterTermOver(running.Setter()));
  return running;
}

Task EncounterProxy::FetchAfterTermOver(Action<bool> give) {
  // The server's period may end a moment after the screen's timer.
  co_await Seconds{1};
  const auto info = co_await RequestInfo(EncounterEventMasterCode());
  // A failed fetch is handed to the waiting caller, and the period is not tested on old data.
  if (!info) co_return info.HandOn(give);
  // RequestInfo has just renewed the event master, so this tests the fresh event, with no extra
  // seconds allowed.
  give(IsEncounterPeriod(0));
}

void EncounterProxy::UpdateEncounterInfo(const Shared<EncounterVO>& vo) {
  m_encounterInfo = MakeShared<EncounterDTO>(vo, ServerTime(), MasterFinder());
  UpdateEncounterEventMaster(vo->event_master_code);
}

void EncounterProxy::UpdateEncounterEventMaster(const std::string& code) {
  m_encounterEventMaster = MasterFinder().FindMaster<EventMasterDTO>(code);
}

std::string EncounterProxy::EncounterEventMasterCode() const {
  return m_encounterInfo ? m_encounterInfo->EncounterEventMasterCode() : "";
}

bool EncounterProxy::ExistsActiveContact() const {
  return m_encounterInfo && m_encounterInfo->GetCurrentContactStatus() == EncounterDTO::Status::CONTACT;
}

bool EncounterProxy::IsEncounterPeriod(const Shared<EventMasterDTO>& eventMaster, int64_t additionalSec) const {
  // The null test has to stay first, since no event may have been loaded yet; an event of another
  // type also counts as not running.
  return eventMaster && eventMaster->EventType() == EventMasterDTO::Types::ENCOUNTER &&
         eventMaster->InPeriod(CurrentServerTime(), additionalSec);
}

bool EncounterProxy::IsEncounting(const Shared<EventMasterDTO>& eventMaster, int64_t additionalSec) const {
  // The character comes from the held state and the period from the event passed in, so the two
  // have to belong together.
  return m_encounterInfo && m_encounterInfo->EncounterCharacter() && IsEncounterPeriod(eventMaster, additionalSec);
}

}  // namespace tunora
