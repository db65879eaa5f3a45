/*
 * Builds the item event state from server data: shared progress first, then the story chapter,
 * then one entry per collected item.
 */
#include "records/event/event_item_dto.h"

#include "records/item/item_master_dto.h"
#include "server/vo/event_vo.h"

namespace tunora {

EventItemListDTO::EventItemListDTO(Shared<EventItemListVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_eventItemData(finder.FindMaster<ItemMasterDTO>(m_vo->code)) {}

EventItemDTO::EventItemDTO(Shared<EventItemVO> vo, const std::string& eventCode, IMasterFinder& finder, int64_t now)
    : EventProgress(*vo, eventCode, finder), m_vo(std::move(vo)) {
  FindEventChapter(m_vo->story, eventCode, finder, now);
  // Entries keep the server's order, and an item stays listed even if its master lookup finds
  // nothing.
  for (const auto& item : m_vo->event_items) m_eventItems.push_back(MakeShared<EventItemListDTO>(item, finder));
}

}  // namespace tunora
