#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_special_dto.h"
#include "records/reward/reward_dto.h"
#include "screens/events/common/event_page.h"
#include "screens/events/special/event_special_page_manager.h"

// The special event in the event top scene.
namespace tunora {
namespace {

class SpecialTop : public EventRecordTopKind<EventSpecialDTO, EventSpecialPageManager> {
 public:
  Task Request(EventPage& scene) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    Answer<Shared<EventSpecialDTO>> answer;
    events.RequestEventSpecial(events.EventMasterData()->Code(), answer.Setter());
    if (!Keep(scene, co_await answer)) co_return;
    if (const auto& next = m_record->NextPointReward()) {
      const Shared<RewardDTO>& reward = next->ExReward() ? next->ExReward() : next->Reward();
      if (reward) scene.AddAsset(reward->AssetName());
    }
  }
};

const EventTopKind::Registration SPECIAL_TOP{EventMasterDTO::Types::SPECIAL,
                                             [] { return std::make_unique<SpecialTop>(); }};

}  // namespace
}  // namespace tunora
