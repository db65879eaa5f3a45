/*
 * Fills the four reward lists of a series and switches between them by tab. Init builds all rows
 * first, then shows the page, waits a moment and sets the scroll positions, and leaves only the
 * point rewards open of the four. FillPointRewards returns the row to scroll to, while
 * FillRankingRewards spreads the ranking tiers over the other three lists by their type. After
 * that OnTab shows and hides a list whenever its toggle changes.
 */
#include "screens/events/series/series_reward.h"

#include "engine/format/format.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "foundation/localization/localization_manager.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "screens/events/common/event_reward_manager.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

using RewardType = EventRankingRewardMasterDTO::RewardType;

constexpr float SETTLE_SECONDS = 0.1f;

}  // namespace

DESCRIBE(EventSeriesReward) {
  REQUIRED_FIELDS(m_DecorationMes, m_PointRewardToggle, m_RankingRewardToggle, m_HiScoreRankingRewardToggle,
                  m_DecorationRewardToggle, m_PointReward, m_PointScrollView, m_PointRewardNode, m_RankingReward,
                  m_RankingScrollView, m_RankingRewardNode, m_HiScoreRankingReward, m_HiScoreRankingScrollView,
                  m_HiScoreRankingRewardNode, m_DecorationReward, m_DecorationScrollView, m_DecorationRewardNode);
}

void EventSeriesReward::OnStart() {
  Super::OnStart();
  const std::array tabs{std::pair{m_PointRewardToggle, m_PointReward},
                        std::pair{m_RankingRewardToggle, m_RankingReward},
                        std::pair{m_HiScoreRankingRewardToggle, m_HiScoreRankingReward},
                        std::pair{m_DecorationRewardToggle, m_DecorationReward}};
  for (const auto& [tab, list] : tabs) {
    // The handler holds its own copies of the toggle and the list, since the array is gone when
    // OnStart returns.
    tab->OnValueChanged().Add(this, [this, tab, list](bool isOn) { OnTab(tab, list, isOn); });
  }
}

void EventSeriesReward::OnTab(const Ref<Toggle>& tab, const Ref<GameObject>& list, bool isOn) {
  if (isOn) PlaySe(SE::COM_OK_S);
  list->SetActive(isOn);
  for (const Ref<Toggle>& other :
       {m_PointRewardToggle, m_RankingRewardToggle, m_HiScoreRankingRewardToggle, m_DecorationRewardToggle}) {
    // The open tab ends up locked, and this relies on the closing tab reporting first. Going from
    // points to ranking, the points tab goes off and locks the other three; then the ranking tab
    // goes on and unlocks all but itself. In the reverse order, only the points tab could be
    // tapped afterwards.
    if (other != tab) other->SetInteractable(isOn);
  }
}

Task EventSeriesReward::Init(std::vector<Shared<EventPointRewardMasterDTO>> points,
                             std::vector<Shared<EventRankingRewardMasterDTO>> rankings, int havePoint,
                             Action<> callback) {
  const int lastReached = FillPointRewards(std::move(points), havePoint);
  FillRankingRewards(rankings);

  SetActive(true);
  // The pause gives the new rows time to be laid out, as the scroll positions below depend on the
  // height of the content.
  co_await Seconds{SETTLE_SECONDS};
  m_RankingScrollView->SetVerticalNormalizedPosition(1);
  m_HiScoreRankingScrollView->SetVerticalNormalizedPosition(1);
  m_RankingReward->SetActive(false);
  m_HiScoreRankingReward->SetActive(false);
  m_DecorationReward->SetActive(false);
  const auto layout = m_PointScrollView->Content()->GetComponent<VerticalLayout>();
  // The second argument is the step from one row to the next. Rows 120 high with a spacing of 10
  // give 130, so row 3 begins 390 below the first. Content without a vertical layout counts as
  // having no spacing.
  EventRewardManager::ScrollTo(
      m_PointScrollView, m_PointRewardNode->GetTransform().Size().y + (layout ? layout->Spacing() : 0), lastReached);
  if (callback) callback();
}

int EventSeriesReward::FillPointRewards(std::vector<Shared<EventPointRewardMasterDTO>> points, int havePoint) {
  // Rewards with the same order index keep the order in which they came.
  std::ranges::stable_sort(points, {}, [](const auto& reward) { return reward->OrderIndex(); });
  const Ref<GameObject> list = m_PointScrollView->Content()->GetObject();
  int lastReached = 0;
  int row = 0;
  for (const auto& master : points) {
    // A master without a reward gets no row and is not counted, so the result is a row in the list
    // and not an index into the points. With rewards at 100 and 300, none at 200, and 300 points
    // held, the rows are 0 and 1 and the result is 1.
    if (!master->Reward()) continue;
    const bool isClear = havePoint >= master->ReachPoint();
    if (isClear) lastReached = row;
    ++row;
    // The format groups the thousands, so 12000 is shown as 12,000.
    const std::string title =
        LocalizationManager::GetText("event_reward_manager/title", Format("{0:#,0}", master->ReachPoint()));
    Clone(m_PointRewardNode, list)->SetInfo(title, isClear, master->Reward(), IconBuilder());
  }
  return lastReached;
}

void EventSeriesReward::FillRankingRewards(const std::vector<Shared<EventRankingRewardMasterDTO>>& rankings) {
  auto& masters = GetProxy<MasterProxy>();
  const Ref<GameObject> decorations = m_DecorationScrollView->Content()->GetObject();
  for (const auto& tier : rankings) {
    const auto details =
        masters.FindMasters<EventRankingRewardDetailMasterDTO>("event_ranking_master_code", tier->Code());
    // A title row shows only the tier's first detail, and a tier without details or without a
    // reward there gets no row. The false leaves the row unmarked as reached, since these lists do
    // not look at the player's own rank.
    const auto decorate = [&](const std::string& prefix) {
      if (details.empty() || !details.front()->Reward()) return;
      Clone(m_DecorationRewardNode, decorations)
          ->SetInfo(prefix + " " + tier->GetRewardTitle(), false, details.front()->Reward(), IconBuilder());
    };
    // The two plain types pass all their details to one row. Both title types share one list,
    // where only the prefix tells the rankings apart. A tier of another type adds nothing.
    switch (tier->RankingRewardType()) {
      case RewardType::NORMAL:
        Clone(m_RankingRewardNode, m_RankingScrollView->Content()->GetObject())
            ->SetInfo(tier->GetRewardTitle(), details, IconBuilder());
        break;
      case RewardType::HISCORE:
        Clone(m_HiScoreRankingRewardNode, m_HiScoreRankingScrollView->Content()->GetObject())
            ->SetInfo(tier->GetRewardTitle(), details, IconBuilder());
        break;
      case RewardType::DECORATION: decorate(m_DecorationMes.at(0)); break;
      case RewardType::HISCORE_DECORATION: decorate(m_DecorationMes.at(1)); break;
      default: break;
    }
  }
}

}  // namespace tunora
