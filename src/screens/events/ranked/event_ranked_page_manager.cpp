/*
 * Fills the rank, point and medal widgets of a ranked event's top page and leads to its sub pages.
 * The event's status decides which widgets are shown and whether the ranking can be opened. The
 * three button actions differ only in the page they pass to GoToSubPage.
 */
#include "screens/events/ranked/event_ranked_page_manager.h"

#include "engine/format/format.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "records/event/event_progress.h"
#include "screens/events/common/event_next_reward.h"

namespace tunora {

DESCRIBE(EventRankedPageManager) {
  REQUIRED_FIELDS(m_Ranking, m_TotalPoint, m_RemainingPoint, m_RewardName, m_ItemIcon, m_ItemIconSprites);
  REQUIRED_FIELDS(m_NextBullloon, m_EventItemNumber, m_EventCount, m_RankingButton, m_RankingButtonCover);
  REQUIRED_FIELDS(m_MedalObject);
  ACTIONS(onStory, onRanking, onRewardList);
}

void EventRankedPageManager::ShowStanding(EventStatus status, bool hasMedal, int rank) {
  const bool isCounting = status == EventStatus::COUNT;
  const bool isOpen = status == EventStatus::OPEN;

  m_EventCount->SetActive(isCounting);
  m_Ranking->SetActive(!isCounting);
  // While the results are counted the rank text is hidden and left unwritten.
  if (!isCounting) m_Ranking->SetText(RankDisp(rank));
  m_RankingButtonCover->SetActive(isCounting);
  m_RankingButton->SetInteractable(!isCounting);
  SetupGameButtons(isOpen, hasMedal);
  // Medals need both conditions: an event that has them hides the box once it is no longer open.
  m_MedalObject->SetActive(hasMedal && isOpen);
}

void EventRankedPageManager::ShowPoints(int point, const Shared<EventPointRewardMasterDTO>& next,
                                        const Shared<EventRepeatMasterDTO>& repeat, int medal) {
  // The points are grouped by thousands, so 12345 reads 12,345, and zero is still written as 0.
  m_TotalPoint->SetText(Format("{0:#,0}", point));
  EventNextRewardWidgets{m_RemainingPoint, m_RewardName, m_ItemIcon, &m_ItemIconSprites, m_NextBullloon}.Show(
      next, repeat, point, IconBuilder());
  m_EventItemNumber->SetText(std::to_string(medal));
}

void EventRankedPageManager::onStory() { GoToSubPage(EventProxy::EventSubPage::PointStory); }

void EventRankedPageManager::onRanking() { GoToSubPage(EventProxy::EventSubPage::PointRanking); }

void EventRankedPageManager::onRewardList() { GoToSubPage(EventProxy::EventSubPage::PointReward); }

void EventRankedPageManager::GoToSubPage(EventProxy::EventSubPage page) {
  // The choice goes into the shared proxy before the scene is called, since the call itself
  // carries no page.
  GetProxy<EventProxy>().SelectEventPage = page;
  PlaySe(SE::COM_OK);
  FadeOutAndCallScene(SceneName::EventSubPage, false);
}

}  // namespace tunora
