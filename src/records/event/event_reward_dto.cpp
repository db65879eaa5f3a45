/*
 * Sorts out which rewards one play has earned. Point rewards are taken from the masters and kept
 * if they were reached between the old and the new total. Repeat rewards come from the server and
 * are split at the new total into earned ones and ones still ahead.
 */
#include "records/event/event_reward_dto.h"

#include "records/event/event_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/reward/reward_dto.h"
#include "server/vo/event_vo.h"
#include "server/vo/reward_vo.h"

namespace tunora {

std::vector<Shared<RepeatRewardDTO>> SortedRepeatRewards(const std::vector<Shared<RepeatRewardVO>>& rewards,
                                                         IMasterFinder& finder) {
  std::vector<Shared<RepeatRewardDTO>> sorted;
  for (const auto& reward : rewards) sorted.push_back(MakeShared<RepeatRewardDTO>(reward, finder));
  std::ranges::stable_sort(sorted, {}, [](const auto& reward) { return reward->Point(); });
  return sorted;
}

EventRewardDTO::EventRewardDTO(Shared<EventRewardVO> vo, IMasterFinder& finder) : m_vo(std::move(vo)) {
  // Without an answer the event master stays null and all the reward lists stay empty.
  if (!m_vo) return;
  m_eventMaster = finder.FindMaster<EventMasterDTO>(m_vo->event_master_code);
  for (const auto& reward :
       finder.FindMasters<EventPointRewardMasterDTO>("event_master_code", m_vo->event_master_code)) {
    if (reward->IsReachedBetween(BeforeEventPoint(), EventTotal())) m_pointRewards.push_back(reward);
  }
  for (const auto& reward : SortedRepeatRewards(m_vo->repeat_rewards, finder)) {
    // With 900 points before and 200 added, the total is 1100: a reward at 1100 is earned, one at
    // 1200 is a candidate. As the input is sorted, both lists stay ascending.
    auto& list = reward->Point() <= EventTotal() ? m_repeatRewards : m_candidateRepeatRewards;
    list.push_back(reward);
  }
}

void EventRewardDTO::SetExtraReward(const std::vector<std::string>& exRewardCodes, IMasterFinder& finder) {
  // Works on the reward objects that the finder returned, not on copies, and only on those this
  // play reached.
  for (const auto& reward : m_pointRewards) reward->CheckExtraReward(exRewardCodes, finder);
}

}  // namespace tunora
