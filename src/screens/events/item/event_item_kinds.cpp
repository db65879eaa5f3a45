/*
 * Registers the kind that serves item events in the top scene: it requests the event's record and
 * adds the asset bundle of each item that has its data.
 */
#include "records/event/event_item_dto.h"
#include "records/item/item_master_dto.h"
#include "screens/events/common/event_page.h"
#include "screens/events/item/event_item_page_manager.h"

// The item event in the event top scene.
namespace tunora {
namespace {

class ItemTop : public EventRecordTopKind<EventItemDTO, EventItemPageManager> {
 public:
  Task Request(EventPage& scene) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    // Only a kept answer goes on, since the loop reads m_record.
    if (!Keep(scene, co_await events.RequestEventItem(events.EventMasterData()->Code()))) co_return;
    for (const auto& item : m_record->EventItems()) {
      if (item->EventItemData()) scene.AddAsset(item->EventItemData()->AssetBundleName());
    }
  }
};

const EventTopKind::Registration ITEM_TOP{EventMasterDTO::Types::ITEM, [] { return std::make_unique<ItemTop>(); }};

}  // namespace
}  // namespace tunora
