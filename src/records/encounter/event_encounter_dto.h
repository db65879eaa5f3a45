/*
 * Wraps the server's encounter state and, while being built, works out which reward comes next and
 * which story chapter belongs to the event.
 */
#pragma once

#include "records/event/event_progress.h"
#include "server/master/master_finder.h"
#include "server/vo/event_vo.h"

namespace tunora {

/// The player's state in an encounter event.
class EventEncounterDTO : public EventProgress {
 public:
  // The base reads *vo before the move and m_next reads m_vo->point after it, so m_vo must stay
  // declared ahead of m_next.
  EventEncounterDTO(Shared<EventEncounterVO> vo, const std::string& eventCode, IMasterFinder& finder, int64_t now)
      : EventProgress(*vo, eventCode, finder), m_vo(std::move(vo)), m_next(eventCode, m_vo->point, finder) {
    FindEventChapter(m_vo->story, eventCode, finder, now);
  }

  int Rank() const { return m_vo->rank; }
  int Medal() const { return m_vo->medal; }
  int Point() const { return m_vo->point; }
  const Shared<EventPointRewardMasterDTO>& NextPointReward() const { return m_next.pointReward; }
  const Shared<EventRepeatMasterDTO>& RepeatReward() const { return m_next.repeatReward; }

 private:
  Shared<EventEncounterVO> m_vo;
  NextEventReward m_next;
};

}  // namespace tunora
