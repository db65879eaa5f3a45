/*
 * Adds the medals to the ranked bar and hands the ranking and reward lists to their own managers.
 * SetUpMedalBar has to come before ShowEventReward, because the points it stores are what the
 * reward list is given.
 */
#include "screens/events/ranked/event_medal_sub_page.h"

#include "engine/text/text.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_progress.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "screens/events/common/event_ranking_manager.h"
#include "screens/events/common/event_reward_manager.h"

namespace tunora {

DESCRIBE(EventMedalSubPage) { REQUIRED_FIELDS(m_MedalValue, m_EventRankingManager, m_EventRewardManager); }

Task EventMedalSubPage::SetUpMedalBar(Shared<EventMasterDTO> event, EventStatus status, int point, int rank,
                                      int medal) {
  m_point = point;
  // With 120 medals an open event shows 120, and in any other status the text is three dashes.
  m_MedalValue->SetText(status == EventStatus::OPEN ? std::to_string(medal) : "---");
  co_await SetUpBar(std::move(event), status, point, rank);
}

void EventMedalSubPage::ShowEventRanking(std::vector<Shared<EventRankingRewardMasterDTO>> rankings, Action<> callback) {
  // The task is started and not awaited: the method returns at once, and the callback travels on
  // to the manager.
  StartTask(m_EventRankingManager->Init(std::move(rankings), std::move(callback)));
}

void EventMedalSubPage::ShowEventReward(std::vector<Shared<EventPointRewardMasterDTO>> points,
                                        std::vector<Shared<EventRankingRewardMasterDTO>> rankings,
                                        Shared<EventRepeatMasterDTO> repeatReward, Action<> callback) {
  StartTask(m_EventRewardManager->Init(std::move(points), std::move(rankings), std::move(repeatReward), m_point,
                                       std::move(callback)));
}

}  // namespace tunora
