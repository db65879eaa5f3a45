#include "screens/events/encounter/event_encounter_sub_page_manager.h"

#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/encounter/event_encounter_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/story/story_dto.h"
#include "screens/events/common/event_ranking_manager.h"
#include "screens/events/common/event_reward_manager.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/stories/event_story_manager.h"

namespace tunora {

DESCRIBE(EventEncounterSubPageManager) {
  REQUIRED_FIELDS(m_medalValue, m_medalIcon, m_eventRankingManager, m_eventRewardManager);
}

void EventEncounterSubPageManager::SetHeaderInfo(const Shared<EventEncounterDTO>& eventEncounter, Action<> callback) {
  m_eventEncounter = eventEncounter;
  SetUpBar(*eventEncounter->EventMasterData(), eventEncounter->EventStatus(), eventEncounter->Point(),
           eventEncounter->Rank(), std::move(callback));
  if (const auto& medal = eventEncounter->MedalItem()) {
    const std::string name = medal->TextureName(SizeType::SIZE_S);
    if (AssetsBinder()->HasAsset(name)) m_medalIcon->SetSprite(AssetsBinder()->LoadAsset<Sprite>(name));
  }
  const bool isOpen = eventEncounter->EventStatus() == EventStatus::OPEN;
  m_medalValue->SetText(isOpen ? std::to_string(eventEncounter->Medal()) : "---");
}

void EventEncounterSubPageManager::ShowEventRanking(std::vector<Shared<EventRankingRewardMasterDTO>> rankingRewards,
                                                    Action<> callback) {
  StartTask(m_eventRankingManager->Init(std::move(rankingRewards), std::move(callback)));
}

void EventEncounterSubPageManager::ShowEventReward(std::vector<Shared<EventPointRewardMasterDTO>> pointRewards,
                                                   std::vector<Shared<EventRankingRewardMasterDTO>> rankingRewards,
                                                   Shared<EventRepeatMasterDTO> repeatReward, Action<> callback) {
  StartTask(m_eventRewardManager->Init(std::move(pointRewards), std::move(rankingRewards), std::move(repeatReward),
                                       m_eventEncounter->Point(), std::move(callback)));
}

}  // namespace tunora
