/*
 * Fetches the valentine event's state and characters, finds the event itself in the master data,
 * and keeps a small saved record of days. RequestEventValentine comes first: its answer fills the
 * state that SpanOfDays reads and loads the user data that UpdateValentineRemainDays writes. The
 * grade lookups do not depend on it; they go through ValentineEventMaster and share one list
 * sorted from the highest grade down.
 */
#include "proxies/event/event_valentine_proxy.h"

#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "server/vo/event_vo.h"

namespace tunora {
namespace {

constexpr char USER_DATA_KEY[] = "EventValentineUserDataKey";
constexpr KeptValue USER_DATA{"The valentine event's days seen"};

}  // namespace

Answer<Shared<EventValentineDTO>> EventValentineProxy::RequestEventValentine(const std::string& code) {
  Answer<Shared<EventValentineDTO>> answer;
  const auto request = CreateGetRequest().AddPayload("event_master_code", code);
  RequestJson<EventVlentineVO>("/api/events", request, [=, this, give = answer.Setter()](Shared<EventVlentineVO> vo) {
    m_eventValentineData = MakeShared<EventValentineDTO>(vo, code, MasterFinder());
    LoadValentineUserData(code);
    give(m_eventValentineData);
  });
  return answer;
}

Answer<EventValentineProxy::Characters> EventValentineProxy::RequestEventCharacterListWithExchangeReward(
    const std::string& code) {
  using Answered = EventCharacterListWithExchangeRewardArrayVO;
  Answer<Characters> answer;
  const auto request = CreateGetRequest().AddPayload("event_master_code", code);
  RequestJson<Answered>(
      "/api/events/character_list_with_exchange_reward", request, [this, give = answer.Setter()](Shared<Answered> vo) {
        Characters characters;
        for (const auto& entry : vo->characters) {
          characters.push_back(MakeShared<Character>(*entry, entry->event_exchange_reward_master_code, MasterFinder()));
        }
        give(std::move(characters));
      });
  return answer;
}

Shared<EventValentineProxy::Character> EventValentineProxy::CreateEventCharacterListWithExchangeRewardDTO(
    const EventCharacterListDTO& character, const std::string& rewardMasterCode) const {
  return MakeShared<Character>(character.CloneVO(), rewardMasterCode, MasterFinder());
}

const Shared<EventMasterDTO>& EventValentineProxy::ValentineEventMaster() {
  // A found event is kept and not checked against the time again here; null is not kept, so the
  // next call searches anew.
  if (!m_ValentineEventMaster) m_ValentineEventMaster = GetValentineEventMaster();
  return m_ValentineEventMaster;
}

Shared<EventMasterDTO> EventValentineProxy::GetValentineEventMaster() const {
  for (const auto& event : MasterFinder().FindAllMastersNoTimeLimit<EventMasterDTO>()) {
    if (event->EventType() == EventMasterDTO::Types::VALENTINE && event->IsHeld(ServerTime())) return event;
  }
  return nullptr;
}

// An unknown event code changes nothing. Saved data of the same event is used as it is; otherwise
// a new record with just the code given takes its place and is saved at once.
void EventValentineProxy::LoadValentineUserData(const std::string& eventCode) {
  if (!MasterFinder().FindMaster<EventMasterDTO>(eventCode)) return;
  m_userData = LoadWritableClass<tunora::EventValentineUserData>(USER_DATA_KEY);
  if (m_userData && m_userData->event_code == eventCode) return;
  m_userData = MakeShared<tunora::EventValentineUserData>(tunora::EventValentineUserData{eventCode});
  SaveWritableClass(USER_DATA, USER_DATA_KEY, *m_userData);
}

void EventValentineProxy::UpdateValentineRemainDays(int remainDays) {
  if (!m_userData) return;
  m_userData->remain_days = remainDays;
  SaveWritableClass(USER_DATA, USER_DATA_KEY, *m_userData);
}

int EventValentineProxy::SpanOfDays() const {
  if (!m_eventValentineData) return -1;
  const int64_t left = m_eventValentineData->EventDetailMaster()->CountdownTime() + TimeSpan::DAY - ServerTime();
  // The sign is tested before dividing because integer division rounds toward zero. With the
  // countdown 1.5 days ahead, left is 2.5 days and gives 2; half a day past it gives 0; 1.5 days
  // past it gives -1, where division alone would give 0.
  return left < 0 ? -1 : static_cast<int>(left / TimeSpan::DAY);
}

std::vector<Shared<EventCharacterGradeMasterDTO>> EventValentineProxy::GetEventCharacterGradeMasters() {
  if (!ValentineEventMaster()) return {};
  auto grades =
      MasterFinder().FindMasters<EventCharacterGradeMasterDTO>("event_master_code", m_ValentineEventMaster->Code());
  std::ranges::stable_sort(grades, std::greater{}, [](const auto& grade) { return grade->Grade(); });
  return grades;
}

Shared<EventCharacterGradeMasterDTO> EventValentineProxy::GetEventCharacterGradeMaster(int rank) {
  for (const auto& grade : GetEventCharacterGradeMasters()) {
    // The highest grade comes first, so the first match is the best one. With grades 3, 2, 1
    // reached at 10, 5, 1, rank 7 gives grade 2 and rank 0 gives null.
    if (grade->ReachRank() <= rank) return grade;
  }
  return nullptr;
}

int EventValentineProxy::GetActionPossibleRankForEventCharacterGradeMaster() {
  int rank = -1;
  for (const auto& grade : GetEventCharacterGradeMasters()) {
    // The loop runs on after a match, so the lowest grade with an action decides the rank; -1
    // means there is none.
    if (grade->IsAction()) rank = grade->ReachRank();
  }
  return rank;
}

}  // namespace tunora
