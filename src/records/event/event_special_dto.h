/*
 * Extends the common event state with points, medals and the next reward. The values come from the
 * stored answer, while the next reward and the detail master are looked up once during
 * construction.
 */
#pragma once

#include "records/event/event_progress.h"
#include "server/master/master_finder.h"
#include "server/vo/event_vo.h"

namespace tunora {

class EventDetailMasterDTO;

/// The player's state in an event whose points are spent on characters. It always has a chapter.
class EventSpecialDTO : public EventProgress {
 public:
  EventSpecialDTO(Shared<EventSpecialVO> vo, const std::string& eventCode, IMasterFinder& finder);

  int Rank() const { return m_vo->rank; }
  int Point() const { return m_vo->point; }
  int Medal() const { return m_vo->medal; }
  int UsablePoint() const { return m_vo->usable_point; }
  // Writes into the stored answer, so UsablePoint() returns the new value at once; Point() and the
  // next reward do not follow.
  void SetUsablePoint(int point) { m_vo->usable_point = point; }
  const Shared<EventPointRewardMasterDTO>& NextPointReward() const { return m_next.pointReward; }
  const Shared<EventRepeatMasterDTO>& RepeatReward() const { return m_next.repeatReward; }
  const Shared<EventDetailMasterDTO>& EventDetailMaster() const { return m_eventDetailMaster; }

 private:
  Shared<EventSpecialVO> m_vo;
  // Has to be declared after m_vo, since its constructor is given m_vo->point.
  NextEventReward m_next;
  Shared<EventDetailMasterDTO> m_eventDetailMaster;
};

// Adds no state or behaviour, but gives the same data a type of its own.
class EventValentineDTO : public EventSpecialDTO {
 public:
  using EventSpecialDTO::EventSpecialDTO;
};

}  // namespace tunora
