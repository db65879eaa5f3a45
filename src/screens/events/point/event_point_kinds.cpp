#include "foundation/async/answer.h"
#include "records/event/event_point_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/reward/reward_dto.h"
#include "screens/events/common/event_page.h"
#include "screens/events/point/event_point_page_manager.h"

// The point event in the event top scene.
namespace tunora {
namespace {

class PointTop : public EventTopKind {
 public:
  Task Request(EventPage& scene) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    Answer<Shared<EventPointDTO>> answer;
    events.RequestEventPoint(events.EventMasterData()->Code(), answer.Setter());
    const auto record = co_await answer;
    if (!record) co_return;  // the root has told the player and leads away
    m_record = *record;
    scene.SetPlayingStory(m_record->PlayingStory());
    scene.SetEventStatus(m_record->EventStatus());
    if (const auto& next = m_record->NextPointReward()) {
      const Shared<RewardDTO>& reward = next->ExReward() ? next->ExReward() : next->Reward();
      if (reward) scene.AddAsset(reward->AssetName());
    }
  }

  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task HandOver(EventPage&, Ref<BasePage> page) override {
    page.As<EventPointPageManager>()->SetData(m_record);
    co_return;
  }

  void OpenInformation(const Ref<BasePage>& page) override { page.As<EventPointPageManager>()->onInformation(); }

 private:
  Shared<EventPointDTO> m_record;
};

const EventTopKind::Registration POINT_TOP{EventMasterDTO::Types::POINT, [] { return std::make_unique<PointTop>(); }};

}  // namespace
}  // namespace tunora
