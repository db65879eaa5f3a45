/*
 * Carries the result of a play in an event: the points with their breakdown, and the rewards they
 * lead to. The constructor sorts the rewards into lists by the total after the play, and the
 * getters then read either those lists or the stored answer. Extra rewards are a separate step,
 * which needs the point rewards to be in place already.
 */
#pragma once

#include "server/master/master_finder.h"
#include "server/vo/event_vo.h"

namespace tunora {

struct RepeatRewardVO;
class EventMasterDTO;
class EventPointRewardMasterDTO;
class RepeatRewardDTO;

/// The rewards by ascending points; equal points keep the server's order.
std::vector<Shared<RepeatRewardDTO>> SortedRepeatRewards(const std::vector<Shared<RepeatRewardVO>>& rewards,
                                                         IMasterFinder& finder);

/// The event points of one play, and the rewards that they earned.
class EventRewardDTO {
 public:
  EventRewardDTO(Shared<EventRewardVO> vo, IMasterFinder& finder);

  const Shared<EventMasterDTO>& EventMaster() const { return m_eventMaster; }
  int BeforeEventPoint() const { return m_vo->before_event_point; }
  // The server's own sum; it is not recomputed from the base and bonus points below.
  int TotalAddPoint() const { return m_vo->total_add_point; }
  int GainEventPt() const { return TotalAddPoint(); }
  // The total after the play: 900 before and 200 added give 1100. The constructor uses it as the
  // border between earned and coming rewards.
  int EventTotal() const { return BeforeEventPoint() + TotalAddPoint(); }
  int BaseEventPt() const { return m_vo->gain_play_event_point; }
  int ScoreBonusPt() const { return m_vo->gain_score_bonus_event_point; }
  int SpBonusPt() const { return m_vo->gain_card_bonus_event_point; }
  float ScoreBonusRate() const { return m_vo->event_score_bonus_rate; }
  float SpBonusRate() const { return m_vo->card_bonus_rate; }
  const std::string& CurrentCoopBgName() const { return m_vo->current_coop_file_name; }

  /// Those that this play reached.
  const std::vector<Shared<EventPointRewardMasterDTO>>& EventPointRewardMasters() const { return m_pointRewards; }
  const std::vector<Shared<RepeatRewardDTO>>& RepeatRewards() const { return m_repeatRewards; }
  /// Those that still lie ahead.
  const std::vector<Shared<RepeatRewardDTO>>& CandidateRepeatRewards() const { return m_candidateRepeatRewards; }
  // Passes the codes on to the reached point rewards; the repeat rewards are not touched.
  void SetExtraReward(const std::vector<std::string>& exRewardCodes, IMasterFinder& finder);

 private:
  Shared<EventRewardVO> m_vo;
  Shared<EventMasterDTO> m_eventMaster;
  // In the finder's order, unlike the repeat rewards, which are sorted by points.
  std::vector<Shared<EventPointRewardMasterDTO>> m_pointRewards;
  std::vector<Shared<RepeatRewardDTO>> m_repeatRewards;
  // The front is the nearest reward ahead, if there is any.
  std::vector<Shared<RepeatRewardDTO>> m_candidateRepeatRewards;
};

}  // namespace tunora
