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
  REQUIRED_FIELDS(m_HiSocreRankingValue, m_PointValue, m_RankingValue, m_EventStoryManager, m_EventRankingManager,
                  m_EventRewardManager);
  FIELDS(m_BgImage, m_AggregateCover);
}

void EventSeriesSubPageManager::SetHeaderInfo(const Shared<EventSeriesDTO>& dto, Action<> callback) {
  m_Dto = dto;
  LoadAssetAsync<Texture>(dto->EventMasterData()->OtherTextureName(),
                          [this, callback = std::move(callback)](Shared<Texture> texture) {
                            if (m_BgImage) m_BgImage->SetTexture(texture);
                            if (callback) callback();
                          });
  AddViewEventHandler(EventSubMessage::UpdateMyRank, &Self::UpdateMyRank);
  AddViewEventHandler(EventSeriesRanking::UpdateMyHiScoreRank, &Self::UpdateMyHiScoreRank);
  m_PointValue->SetText(Format("{0:#,0}", dto->Point()));
  const bool isCounting = dto->EventStatus() == EventStatus::COUNT;
  if (isCounting) {
    Transform& place = m_RankingValue->GetTransform();
    place.SetAnchoredPosition(place.AnchoredPosition() + Vec2{15, 0});
    m_RankingValue->SetAlignment(TextAnchor::MiddleCenter);
    m_RankingValue->SetText(LocalizationManager::GetText("event_point_sub_page_manager/calculating"));
  } else {
    m_RankingValue->SetText(EventSeriesPlayerGroup::RankDisp(dto->Rank()));
    m_HiSocreRankingValue->SetText(EventSeriesPlayerGroup::RankDisp(dto->HiScoreRank()));
  }
  if (m_AggregateCover) m_AggregateCover->SetActive(isCounting);
}

void EventSeriesSubPageManager::ShowEventStory(std::vector<Shared<StoryDTO>> dtos,
                                               std::map<std::string, int> haveStoryKeys, Action<> callback) {
  StartTask(m_EventStoryManager->Init(std::move(dtos), std::move(haveStoryKeys), std::move(callback)));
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

void EventSeriesSubPageManager::UpdateMyRank(int nowRank) {
  m_RankingValue->SetText(EventSeriesPlayerGroup::RankDisp(nowRank));
}

void EventSeriesSubPageManager::UpdateMyHiScoreRank(int nowRank) {
  m_HiSocreRankingValue->SetText(EventSeriesPlayerGroup::RankDisp(nowRank));
}

}  // namespace tunora
