/*
 * Builds a point event's state from server data and settles whether the next reward comes with an
 * extra.
 */
#include "records/event/event_point_dto.h"

#include "records/event/event_point_reward_master_dto.h"
#include "server/vo/event_vo.h"

namespace tunora {

EventPointDTO::EventPointDTO(Shared<EventPointVO> vo, const std::string& eventCode, IMasterFinder& finder, int64_t now)
    : EventProgress(*vo, eventCode, finder), m_vo(std::move(vo)), m_next(eventCode, m_vo->point, finder) {
  FindEventChapter(m_vo->story, eventCode, finder, now);
  // Once the last point reward is reached there is no next one, so the pointer has to be tested
  // first.
  if (m_next.pointReward) m_next.pointReward->CheckExtraReward(AcquiredItemCodes(), finder);
}

}  // namespace tunora
