#include "screens/events/point/event_point_sub_page_manager.h"

#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/event/event_point_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "records/story/story_dto.h"
#include "screens/events/common/event_ranking_manager.h"
#include "screens/events/common/event_reward_manager.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/point/event_point_page_manager.h"
#include "screens/events/stories/event_story_manager.h"

namespace tunora {

DESCRIBE(EventPointSubPageManager) { REQUIRED_FIELDS(m_MedalValue, m_EventRankingManager, m_EventRewardManager); }

void EventPointSubPageManager::SetHeaderInfo(const Shared<EventPointDTO>& dto, Action<> callback) {
  m_Dto = dto;
  SetUpBar(*dto->EventMasterData(), dto->EventStatus(), dto->Point(), dto->Rank(), std::move(callback));
  const Ref<GameObject> medalBox = m_MedalValue->Owner().Parent();
  if (!dto->MedalItem()) {
    // Without a medal item the page keeps the rest as laid out, and shows no medal box.
    medalBox->SetActive(false);
  }
  const bool isCounting = dto->EventStatus() == EventStatus::COUNT;
  const bool isOver = isCounting || dto->EventStatus() == EventStatus::RESULT;
  m_MedalValue->SetText(isOver ? "---" : std::to_string(dto->Medal()));
}

void EventPointSubPageManager::ShowEventRanking(std::vector<Shared<EventRankingRewardMasterDTO>> dtos,
                                                Action<> callback) {
  StartTask(m_EventRankingManager->Init(std::move(dtos), std::move(callback)));
}

void EventPointSubPageManager::ShowEventReward(std::vector<Shared<EventPointRewardMasterDTO>> points,
                                               std::vector<Shared<EventRankingRewardMasterDTO>> rankings,
                                               Shared<EventRepeatMasterDTO> repeatPointReward, Action<> callback) {
  StartTask(m_EventRewardManager->Init(std::move(points), std::move(rankings), std::move(repeatPointReward),
                                       m_Dto->Point(), std::move(callback)));
}

}  // namespace tunora
