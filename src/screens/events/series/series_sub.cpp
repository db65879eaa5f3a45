/*
 * Fills the header of the series' sub pages and starts the ranking and reward pages. SetHeaderInfo
 * has to come first: it keeps the record from which ShowEventReward reads the player's points. The
 * two methods that show a page return at once, and their callback is passed on to the page's Init,
 * which runs it when the page is built.
 */
#include "screens/events/series/series_sub.h"

#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/series/event_series_dto.h"
#include "records/story/story_dto.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/series/series_ranking.h"
#include "screens/events/series/series_reward.h"
#include "screens/events/series/series_top.h"
#include "screens/events/stories/event_story_manager.h"

namespace tunora {

DESCRIBE(EventSeriesSubPageManager) {
  REQUIRED_FIELDS(m_HiSocreRankingValue, m_EventRankingManager, m_EventRewardManager);
}

Task EventSeriesSubPageManager::SetHeaderInfo(Shared<EventSeriesDTO> dto) {
  m_Dto = dto;
  // From here on the high-score list can correct the place in the header each time it loads, so
  // the value from the record is only the first one shown.
  AddViewEventHandler(EventSeriesRanking::UpdateMyHiScoreRank, &Self::UpdateMyHiScoreRank);
  // While the ranks are counted the high score's place keeps what the layout shows.
  if (dto->EventStatus() != EventStatus::COUNT) UpdateMyHiScoreRank(dto->HiScoreRank());
  // The points and the total rank are handed over in every status, along with the status itself.
  co_await SetUpBar(dto->EventMasterData(), dto->EventStatus(), dto->Point(), dto->Rank());
}

void EventSeriesSubPageManager::ShowEventRanking(std::vector<Shared<EventRankingRewardMasterDTO>> dtos,
                                                 Action<> callback) {
  StartTask(m_EventRankingManager->Init(std::move(dtos), std::move(callback)));
}

void EventSeriesSubPageManager::ShowEventReward(std::vector<Shared<EventPointRewardMasterDTO>> points,
                                                std::vector<Shared<EventRankingRewardMasterDTO>> rankings,
                                                Action<> callback) {
  StartTask(m_EventRewardManager->Init(std::move(points), std::move(rankings), m_Dto->Point(), std::move(callback)));
}

void EventSeriesSubPageManager::UpdateMyHiScoreRank(int nowRank) {
  // The rank can be 0, for a player without a place; it goes through RankDisp like any other.
  m_HiSocreRankingValue->SetText(EventBasePageManager::RankDisp(nowRank));
}

}  // namespace tunora
