/*
 * Combines the server's point totals with the next reward derived from them and the progress
 * common to events.
 */
#pragma once

#include "records/event/event_progress.h"
#include "server/master/master_finder.h"
#include "server/vo/event_vo.h"

namespace tunora {

/// The player's state in a point event.
class EventPointDTO : public EventProgress {
 public:
  EventPointDTO(Shared<EventPointVO> vo, const std::string& eventCode, IMasterFinder& finder, int64_t now);

  int Rank() const { return m_vo->rank; }
  int Point() const { return m_vo->point; }
  int UsablePoint() const { return m_vo->usable_point; }
  int Medal() const { return m_vo->medal; }
  // Passed to CheckExtraReward, which compares these with the codes of point rewards.
  const std::vector<std::string>& AcquiredItemCodes() const { return m_vo->acquired_item_codes; }
  const Shared<EventPointRewardMasterDTO>& NextPointReward() const { return m_next.pointReward; }
  const Shared<EventRepeatMasterDTO>& RepeatReward() const { return m_next.repeatReward; }

 private:
  // Must stay ahead of m_next, whose initializer reads the point total through it.
  Shared<EventPointVO> m_vo;
  NextEventReward m_next;
};

}  // namespace tunora
