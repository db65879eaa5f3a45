#include "foundation/async/until_called.h"
#include "proxies/encounter/encounter_proxy.h"
#include "records/encounter/event_encounter_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/reward/reward_dto.h"
#include "screens/events/common/event_page.h"
#include "screens/events/encounter/event_encounter_page_manager.h"

// The encounter event in the event top scene.
namespace tunora {
namespace {

class EncounterTop : public EventTopKind {
 public:
  Task Request(EventPage& scene) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    const Ref<EncounterProxy> encounters = &scene.GetProxy<EncounterProxy>();
    Shared<EventEncounterDTO> record;
    co_await UntilCalled([&](auto done) {
      events.RequestEventEncounter(events.EventMasterData()->Code(), encounters, true,
                                   [&record, done](Shared<EventEncounterDTO> got) {
                                     record = std::move(got);
                                     done();
                                   });
    });
    m_record = record;
    scene.SetPlayingStory(m_record->PlayingStory());
    scene.SetEventStatus(m_record->EventStatus());
    if (const auto& next = m_record->NextPointReward()) scene.AddAsset(next->Reward()->AssetName());
  }

  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task HandOver(EventPage&, Ref<BasePage> page) override {
    page.As<EventEncounterPageManager>()->SetData(m_record);
    co_return;
  }

  void OpenInformation(const Ref<BasePage>& page) override { page.As<EventEncounterPageManager>()->onInformation(); }

 private:
  Shared<EventEncounterDTO> m_record;
};

const EventTopKind::Registration ENCOUNTER_TOP{EventMasterDTO::Types::ENCOUNTER,
                                               [] { return std::make_unique<EncounterTop>(); }};

}  // namespace
}  // namespace tunora
