/*
 * Requests the point event's record for the event top scene and adds the next reward's asset to
 * that scene; the registration ties the kind to the POINT type.
 */
#include "records/event/event_point_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/reward/reward_dto.h"
#include "screens/events/common/event_page.h"
#include "screens/events/point/event_point_page_manager.h"

// The point event in the event top scene.
namespace tunora {
namespace {

class PointTop : public EventRecordTopKind<EventPointDTO, EventPointPageManager> {
 public:
  Task Request(EventPage& scene) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    // A refused answer ends the task here, before m_record is read.
    if (!Keep(scene, co_await events.RequestEventPoint(events.EventMasterData()->Code()))) co_return;
    if (const auto& next = m_record->NextPointReward()) {
      // ExReward goes before Reward; with neither, no asset is added.
      const Shared<RewardDTO>& reward = next->ExReward() ? next->ExReward() : next->Reward();
      if (reward) scene.AddAsset(reward->AssetName());
    }
  }
};

const EventTopKind::Registration POINT_TOP{EventMasterDTO::Types::POINT, [] { return std::make_unique<PointTop>(); }};

}  // namespace
}  // namespace tunora
