/*
 * Shows the series' two rankings under two tabs. Both lists are of one class, whose flag selects
 * the request, the reward tier and the binder keys. The manager has a flag of its own for the open
 * tab, which it takes from the EventProxy in Init and writes back on each change. Init builds both
 * lists one after the other, so a change of tab only switches which one is active.
 */
#include "screens/events/series/series_ranking.h"

#include "engine/widgets/toggle.h"
#include "proxies/event/event_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_rankings_dto.h"

namespace tunora {

using RewardType = EventRankingRewardMasterDTO::RewardType;

DESCRIBE(EventSeriesRanking) { FIELDS(m_RankingSwitchFlag); }

Answer<Shared<EventRankingsDTO>> EventSeriesRanking::GetRanking(bool searchOwn) {
  if (!m_RankingSwitchFlag) return Super::GetRanking(searchOwn);
  const std::string& code = m_Proxy->EventMasterData()->Code();
  return searchOwn ? m_Proxy->RequestEventMyHiScoreRanking(code)
                   : m_Proxy->RequestEventHiScoreRanking(code, RankingCount());
}

RewardType EventSeriesRanking::TierType() const {
  return m_RankingSwitchFlag ? RewardType::HISCORE : RewardType::NORMAL;
}

std::string EventSeriesRanking::BinderKey(int keyIndex) const {
  const std::string key = Super::BinderKey(keyIndex);
  // The prefix keeps this list's keys apart from those of the points list: a base key "X" becomes
  // "HiScoreX".
  return m_RankingSwitchFlag ? "HiScore" + key : key;
}

DESCRIBE(EventSeriesRankingManager) {
  REQUIRED_FIELDS(m_TotalRanking, m_HiScoreRanking, m_TotalToggle, m_HiScoreToggle);
  ACTIONS(onTagChange);
}

void EventSeriesRankingManager::OnStart() {
  Super::OnStart();
  m_TotalToggle->OnValueChanged().Add(this, [this](bool isOn) {
    // A change of tab can make both toggles report. Only the one that goes on acts, so the change
    // is handled once.
    if (isOn) onTagChange(false);
  });
  m_HiScoreToggle->OnValueChanged().Add(this, [this](bool isOn) {
    if (isOn) onTagChange(true);
  });
}

Task EventSeriesRankingManager::Init(std::vector<Shared<EventRankingRewardMasterDTO>> dtos, Action<> callback) {
  SetActive(true);
  m_RankingSwitchFlag = GetProxy<EventProxy>().SeriesRankingSwitchFlag;
  ShowList(m_RankingSwitchFlag);
  // The toggles are set without notice, so that restoring the tab does not run the handlers from
  // OnStart.
  m_TotalToggle->SetIsOnWithoutNotify(!m_RankingSwitchFlag);
  m_HiScoreToggle->SetIsOnWithoutNotify(m_RankingSwitchFlag);
  // The first list gets a copy, because the second still needs the rewards.
  co_await m_TotalRanking->Init(dtos, {});
  co_await m_HiScoreRanking->Init(std::move(dtos), {});
  // Each list shows itself once it is built: the tab decides again.
  ShowList(m_RankingSwitchFlag);
  if (callback) callback();
}

void EventSeriesRankingManager::onTagChange(bool flag) {
  // A report for the tab already open plays no sound and changes nothing.
  if (flag == m_RankingSwitchFlag) return;
  PlaySe(SE::COM_OK_S);
  m_RankingSwitchFlag = flag;
  GetProxy<EventProxy>().SeriesRankingSwitchFlag = flag;
  ShowList(flag);
}

void EventSeriesRankingManager::ShowList(bool isHiScore) {
  m_HiScoreRanking->SetActive(isHiScore);
  m_TotalRanking->SetActive(!isHiScore);
}

}  // namespace tunora
