#include "screens/events/point/event_point_page_manager.h"

#include "engine/assets/prefab.h"
#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "records/event/event_point_dto.h"
#include "records/item/item_master_dto.h"
#include "screens/events/common/event_info.h"
#include "screens/events/common/event_next_reward.h"

namespace tunora {

DESCRIBE(EventPointPageManager) {
  REQUIRED_FIELDS(m_Ranking, m_TotalPoint, m_RemainingPoint, m_RewardName, m_ItemIcon, m_ItemIconSprites);
  REQUIRED_FIELDS(m_NextBullloon, m_EventItemNumber, m_EventCount, m_RankingButton, m_RankingButtonCover);
  REQUIRED_FIELDS(m_MedalObject);
  ACTIONS(onStory, onRanking, onRewardList);
}

void EventPointPageManager::SetData(const Shared<EventPointDTO>& dto) {
  const EventMasterDTO& event = *dto->EventMasterData();
  SetGotoMissionButton(dto->IsWithMission(), dto->CompleteMissionCount());

  LoadAssetAsync<Texture>(event.TopTextureName(), [this, event = dto->EventMasterData()](Shared<Texture> texture) {
    if (m_BgImage) m_BgImage->SetTexture(texture);
    m_EventInfo->SetData(event->InfoTextureName(*AssetsBinder()));
  });
  SetTitleImage(event.LogoTextureName());
  if (m_BgEffect && AssetsBinder()->HasAsset(event.TopEffectName()))
    Instantiate(AssetsBinder()->LoadAsset<Prefab>(event.TopEffectName()), m_BgEffect);

  SetWidgets(dto->EventStatus(), static_cast<bool>(dto->MedalItem()), dto->Rank());
  SetDuration(event, dto->EventStatus());
  m_TotalPoint->SetText(Format("{0:#,0}", dto->Point()));
  EventNextRewardWidgets{m_RemainingPoint, m_RewardName, m_ItemIcon, &m_ItemIconSprites, m_NextBullloon}.Show(
      dto->NextPointReward(), dto->RepeatReward(), dto->Point(), IconBuilder());
  m_EventItemNumber->SetText(std::to_string(dto->Medal()));
  SetStoryBadge(static_cast<bool>(dto->EventChapter()), dto->StoryCount());
}

void EventPointPageManager::SetWidgets(tunora::EventStatus status, bool hasMedal, int rank) {
  const bool isCounting = status == EventStatus::COUNT;
  const bool isResult = status == EventStatus::RESULT;
  const bool isOpen = !isCounting && !isResult;

  m_EventCount->SetActive(isCounting);
  m_Ranking->SetActive(!isCounting);
  if (!isCounting) m_Ranking->SetText(RankDisp(rank));
  m_RankingButtonCover->SetActive(isCounting);
  m_RankingButton->SetInteractable(!isCounting);
  SetupGameButtons(isOpen, hasMedal);
  m_MedalObject->SetActive(hasMedal && isOpen);
}

void EventPointPageManager::onStory() { GoToSubPage(EventProxy::EventSubPage::PointStory); }

void EventPointPageManager::onRanking() { GoToSubPage(EventProxy::EventSubPage::PointRanking); }

void EventPointPageManager::onRewardList() { GoToSubPage(EventProxy::EventSubPage::PointReward); }

void EventPointPageManager::GoToSubPage(EventProxy::EventSubPage page) {
  GetProxy<EventProxy>().SelectEventPage = page;
  PlaySe(SE::COM_OK);
  FadeOut(Bind(this, [this] { CallScene(SceneName::EventSubPage, false); }));
}

}  // namespace tunora
