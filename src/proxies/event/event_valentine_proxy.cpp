#include "proxies/event/event_valentine_proxy.h"

#include "foundation/utils/utils.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "server/vo/event_vo.h"

namespace tunora {
namespace {

constexpr char USER_DATA_KEY[] = "EventValentineUserDataKey";

}  // namespace

void EventValentineProxy::RequestEventValentine(const std::string& code, Action<Shared<EventValentineDTO>> callback) {
  const auto request = CreateGetRequest().AddPayload("event_master_code", code);
  RequestJson<EventVlentineVO>("/api/events", request, [=, this](Shared<EventVlentineVO> vo) {
    m_eventValentineData = MakeShared<EventValentineDTO>(vo, code, MasterFinder());
    LoadValentineUserData(code);
    Utils::Call(callback, m_eventValentineData);
  });
}

void EventValentineProxy::RequestEventCharacterListWithExchangeReward(const std::string& code,
                                                                      Action<std::vector<Shared<Character>>> callback) {
  using Answer = EventCharacterListWithExchangeRewardArrayVO;
  const auto request = CreateGetRequest().AddPayload("event_master_code", code);
  RequestJson<Answer>("/api/events/character_list_with_exchange_reward", request, [=, this](Shared<Answer> vo) {
    std::vector<Shared<Character>> characters;
    for (const auto& entry : vo->characters)
      characters.push_back(MakeShared<Character>(*entry, entry->event_exchange_reward_master_code, MasterFinder()));
    Utils::Call(callback, characters);
  });
}

Shared<EventValentineProxy::Character> EventValentineProxy::CreateEventCharacterListWithExchangeRewardDTO(
    const EventCharacterListDTO& character, const std::string& rewardMasterCode) const {
  return MakeShared<Character>(character.CloneVO(), rewardMasterCode, MasterFinder());
}

const Shared<EventMasterDTO>& EventValentineProxy::ValentineEventMaster() {
  if (!m_ValentineEventMaster) m_ValentineEventMaster = GetValentineEventMaster();
  return m_ValentineEventMaster;
}

Shared<EventMasterDTO> EventValentineProxy::GetValentineEventMaster() const {
  for (const auto& event : MasterFinder().FindAllMastersNoTimeLimit<EventMasterDTO>()) {
    if (event->EventType() == EventMasterDTO::Types::VALENTINE && event->IsHeld(ServerTime())) return event;
  }
  return nullptr;
}

void EventValentineProxy::LoadValentineUserData(const std::string& eventCode) {
  if (!MasterFinder().FindMaster<EventMasterDTO>(eventCode)) return;
  m_userData = LoadWritableClass<tunora::EventValentineUserData>(USER_DATA_KEY);
  if (m_userData && m_userData->event_code == eventCode) return;
  m_userData = MakeShared<tunora::EventValentineUserData>(tunora::EventValentineUserData{eventCode});
  SaveWritableClass(USER_DATA_KEY, *m_userData);
}

void EventValentineProxy::UpdateValentineRemainDays(int remainDays) {
  if (!m_userData) return;
  m_userData->remain_days = remainDays;
  SaveWritableClass(USER_DATA_KEY, *m_userData);
}

int EventValentineProxy::SpanOfDays() const {
  if (!m_eventValentineData) return -1;
  const int64_t left = m_eventValentineData->EventDetailMaster()->CountdownTime() + TimeSpan::DAY - ServerTime();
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
    if (grade->ReachRank() <= rank) return grade;
  }
  return nullptr;
}

int EventValentineProxy::GetActionPossibleRankForEventCharacterGradeMaster() {
  int rank = -1;
  for (const auto& grade : GetEventCharacterGradeMasters()) {
    if (grade->IsAction()) rank = grade->ReachRank();
  }
  return rank;
}

}  // namespace tunora
