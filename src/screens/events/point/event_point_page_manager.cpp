#include "screens/events/point/event_point_page_manager.h"

#include "engine/assets/prefab.h"
#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "records/event/event_point_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/events/common/event_info.h"

namespace tunora {

DESCRIBE(EventPointPageManager) {
  REQUIRED_FIELDS(m_Ranking, m_TotalPoint, m_RemainingPoint, m_RewardName, m_ItemIcon, m_ItemIconSprites);
  REQUIRED_FIELDS(m_NextBullloon, m_EventItemNumber, m_EventCount, m_RankingButton, m_RankingButtonCover);
  REQUIRED_FIELDS(m_MedalObject);
  ACTIONS(onStory, onRanking, onRewardList);
}

std::string EventPointPageManager::RankDisp(int rank) { return rank == 0 ? "---" : Format("{0:#,0}", rank); }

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
  SetNextReward(*dto);
  m_EventItemNumber->SetText(std::to_string(dto->Medal()));
  SetStoryBadge(*dto);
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
  for (const auto& button : {m_EventButton, m_NormalButton, m_GameButton}) {
    if (button) button->SetInteractable(isOpen);
  }
  if (m_EventButton) m_EventButton->SetActive(hasMedal);
  if (m_NormalButton) m_NormalButton->SetActive(hasMedal);
  if (m_GameButton) m_GameButton->SetActive(!hasMedal);
  if (m_EventClose) m_EventClose->SetActive(hasMedal && !isOpen);
  if (m_NormalClose) m_NormalClose->SetActive(hasMedal && !isOpen);
  if (m_GameClose) m_GameClose->SetActive(!hasMedal && !isOpen);
  m_MedalObject->SetActive(hasMedal && isOpen);
}

void EventPointPageManager::SetNextReward(const EventPointDTO& dto) {
  m_NextBullloon->SetActive(true);
  if (const auto& next = dto.NextPointReward()) {
    m_RemainingPoint->SetText(std::to_string(next->ReachPoint() - dto.Point()));
    const Shared<RewardDTO>& reward = next->ExReward() ? next->ExReward() : next->Reward();
    m_RewardName->SetText(reward->Name());
    IconBuilder()->CreateIcon(m_ItemIcon, reward, UIIconBuilder::NO_COUNT);
    return;
  }
  if (const auto& repeat = dto.RepeatReward()) {
    m_RemainingPoint->SetText(std::to_string(repeat->GetRemainPoint(dto.Point())));
    if (repeat->RewardRepeat() == EventRepeatMasterDTO::RewardRepeatType::LOTTERY) {
      m_RewardName->SetText(LocalizationManager::GetText("event_page/lottery_repeat_reward"));
      ShowFixedIcon(ItemIconSprite::LOTTERY);
    }
    return;
  }
  m_NextBullloon->SetActive(false);
  m_RewardName->SetText(LocalizationManager::GetText("common/reward_achievement"));
  ShowFixedIcon(ItemIconSprite::COMPLETE);
}

void EventPointPageManager::ShowFixedIcon(ItemIconSprite sprite) {
  const Ref<Image> image = m_ItemIcon->GetComponent<Image>();
  image->SetSprite(m_ItemIconSprites.at(static_cast<size_t>(sprite)));
  image->SetNativeSize();
  image->SetEnabled(true);
}

void EventPointPageManager::SetStoryBadge(const EventPointDTO& dto) {
  if (!m_StoryButton) return;
  if (!dto.EventChapter()) {
    m_StoryButton->SetActive(false);
    return;
  }
  const int count = dto.StoryCount();
  if (m_StoryBalloon) m_StoryBalloon->SetActive(count != 0);
  if (m_StoryNumber) m_StoryNumber->SetText(count >= 100 ? "99+" : std::to_string(count));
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
