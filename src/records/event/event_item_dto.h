/*
 * Pairs each item the player holds in an event with its master row, and adds that list and the
 * medal count to the progress common to events.
 */
#pragma once

#include "records/event/event_progress.h"
#include "records/reward/reward_dto.h"
#include "server/master/master_finder.h"
#include "server/vo/event_vo.h"

namespace tunora {

class ItemMasterDTO;

class EventItemListDTO {
 public:
  EventItemListDTO(Shared<EventItemListVO> vo, IMasterFinder& finder);

  const Shared<ItemMasterDTO>& EventItemData() const { return m_eventItemData; }
  int Quantity() const { return m_vo->quantity; }

 private:
  // Declared before m_eventItemData because the constructor reads the item code through it after
  // moving vo in.
  Shared<EventItemListVO> m_vo;
  Shared<ItemMasterDTO> m_eventItemData;
};

/// The player's state in an event whose items are collected and traded.
class EventItemDTO : public EventProgress {
 public:
  EventItemDTO(Shared<EventItemVO> vo, const std::string& eventCode, IMasterFinder& finder, int64_t now);

  int Medal() const { return m_vo->medal; }
  const std::vector<Shared<EventItemListDTO>>& EventItems() const { return m_eventItems; }

 private:
  Shared<EventItemVO> m_vo;
  std::vector<Shared<EventItemListDTO>> m_eventItems;
};

}  // namespace tunora
