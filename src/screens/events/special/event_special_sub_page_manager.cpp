#include "screens/events/special/event_special_sub_page_manager.h"

#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "records/event/event_special_dto.h"
#include "screens/events/common/event_ranking_manager.h"
#include "screens/events/common/event_reward_manager.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/special/event_special_page_manager.h"

namespace tunora {

DESCRIBE(EventSpecialSubPageManager) {
  REQUIRED_FIELDS(m_Bg, m_RankingManager, m_RewardManager);
  FIELDS(m_MedalValue, m_TotalPointValue, m_RankValue, m_AggregateCover);
}

void EventSpecialSubPageManager::SetupHeader(const Shared<EventSpecialDTO>& dto) {
  m_Dto = dto;
  const Shared<EventDetailMasterDTO>& detail = dto->EventDetailMaster();
  const std::string other = detail ? detail->OtherTextureName() : dto->EventMasterData()->OtherTextureName();
  if (AssetsBinder()->HasAsset(other))
    LoadAssetAsync<Texture>(other, [this](Shared<Texture> texture) { m_Bg->SetTexture(texture); });
  AddViewEventHandler(EventSubMessage::UpdateMyRank, &EventSpecialSubPageManager::UpdateMyRank);

  const bool isCounting = dto->EventStatus() == EventStatus::COUNT;
  const bool isOpen = dto->EventStatus() == EventStatus::OPEN;
  if (m_MedalValue) {
    m_MedalValue->Owner().Parent()->SetActive(static_cast<bool>(dto->MedalItem()));
    m_MedalValue->SetText(isOpen ? std::to_string(dto->Medal()) : "---");
  }
  if (m_TotalPointValue) m_TotalPointValue->SetText(Format("{0:#,0}", dto->Point()));
  if (m_RankValue) {
    m_RankValue->SetActive(!isCounting);
    if (!isCounting) m_RankValue->SetText(EventSpecialPageManager::RankDisp(dto->Rank()));
  }
  if (m_AggregateCover) m_AggregateCover->SetActive(isCounting);
}

void EventSpecialSubPageManager::ShowRanking(std::vector<Shared<EventRankingRewardMasterDTO>> dtos, Action<> callback) {
  StartTask(m_RankingManager->Init(std::move(dtos), std::move(callback)));
}

void EventSpecialSubPageManager::ShowMainReward(std::vector<Shared<EventPointRewardMasterDTO>> points,
                                                std::vector<Shared<EventRankingRewardMasterDTO>> rankings,
                                                Shared<EventRepeatMasterDTO> repeatPointReward, Action<> callback) {
  StartTask(m_RewardManager->Init(std::move(points), std::move(rankings), std::move(repeatPointReward), m_Dto->Point(),
                                  std::move(callback)));
}

void EventSpecialSubPageManager::UpdateMyRank(int nowRank) {
  if (m_RankValue) m_RankValue->SetText(EventSpecialPageManager::RankDisp(nowRank));
}

}  // namespace tunora
