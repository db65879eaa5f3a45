#include "foundation/async/answer.h"
#include "records/event/event_item_dto.h"
#include "records/item/item_master_dto.h"
#include "screens/events/common/event_page.h"
#include "screens/events/item/event_item_page_manager.h"

// The item event in the event top scene.
namespace tunora {
namespace {

class ItemTop : public EventTopKind {
 public:
  Task Request(EventPage& scene) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    Answer<Shared<EventItemDTO>> answer;
    events.RequestEventItem(events.EventMasterData()->Code(), answer.Setter());
    const auto record = co_await answer;
    if (!record) co_return;  // the root has told the player and leads away
    m_record = *record;
    scene.SetPlayingStory(m_record->PlayingStory());
    scene.SetEventStatus(m_record->EventStatus());
    for (const auto& item : m_record->EventItems()) {
      if (item->EventItemData()) scene.AddAsset(item->EventItemData()->AssetBundleName());
    }
  }

  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task HandOver(EventPage&, Ref<BasePage> page) override {
    page.As<EventItemPageManager>()->SetData(m_record);
    co_return;
  }

  void OpenInformation(const Ref<BasePage>& page) override { page.As<EventItemPageManager>()->onInformation(); }

 private:
  Shared<EventItemDTO> m_record;
};

const EventTopKind::Registration ITEM_TOP{EventMasterDTO::Types::ITEM, [] { return std::make_unique<ItemTop>(); }};

}  // namespace
}  // namespace tunora
