/*
 * Fills the co-op sub pages: a header with the stage picture and both point figures, over either
 * the reward lists or the contribution ranking. SetHeaderInfo stores the record, from which
 * ShowCoopEventReward later takes the points that decide which rewards count as reached. The
 * reward manager builds both lists in one pass, waits briefly, then scrolls each to its last
 * reached row. The tabs afterwards only switch the finished lists on and off.
 */
#include "screens/events/coop/event_coop_sub_page_manager.h"

#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/layout_group.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_proxy.h"
#include "records/coop/event_coop_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "scenes/view/asset_answer.h"
#include "screens/events/common/event_contribution_manager.h"
#include "screens/events/common/event_reward_manager.h"

namespace tunora {
namespace {

constexpr float SETTLE_SECONDS = 0.1f;

}  // namespace

DESCRIBE(EventCoopRewardManager) {
  REQUIRED_FIELDS(m_CoopPersonToggle, m_CoopEntiretyToggle, m_PointRewardNode, m_PersonReward, m_PersonScrollView,
                  m_EntiretyReward, m_EntiretyScrollView);
}

void EventCoopRewardManager::OnStart() {
  Super::OnStart();
  // The tab that is on cannot be pressed again; the other can.
  m_CoopPersonToggle->OnValueChanged().Add(this, [this](bool isOn) {
    if (isOn) PlaySe(SE::COM_OK_S);
    // When this tab goes on, the other becomes pressable; the other's own handler, called with
    // false, locks this one. The sound is tied to the tab that goes on, so one switch plays it
    // once.
    m_CoopEntiretyToggle->SetInteractable(isOn);
    m_PersonReward->SetActive(isOn);
  });
  m_CoopEntiretyToggle->OnValueChanged().Add(this, [this](bool isOn) {
    if (isOn) PlaySe(SE::COM_OK_S);
    m_CoopPersonToggle->SetInteractable(isOn);
    m_EntiretyReward->SetActive(isOn);
  });
}

// The event's item and unit names need the detail; without it a plainer title carries just the
// grouped number.
std::string EventCoopRewardManager::Title(int64_t reachPoint) const {
  if (m_detail) {
    return LocalizationManager::GetText("event_reward_manager/comma_title", m_detail->EventItemName(),
                                        Format("{0:#,0}", reachPoint), m_detail->ItemUnitName());
  }
  return LocalizationManager::GetText("event_reward_manager/title", Format("{0:#,0}", reachPoint));
}

Task EventCoopRewardManager::Init(std::vector<Shared<EventPointRewardMasterDTO>> personal,
                                  std::vector<Shared<EventCoopPointRewardMasterDTO>> entirety, int64_t havePoint,
                                  int64_t entiretyPoint, Action<> callback) {
  const Ref<UIIconBuilder> builder = IconBuilder();
  // Must be set before the rows are made, because Title reads it. It comes from the first shared
  // reward, so an empty shared list gives the personal rows the plain title too.
  m_detail =
      entirety.empty() ? nullptr : GetProxy<EventProxy>().GetEventDetailMaster(entirety.front()->EventMasterCode());
  const auto fill = [&](auto& rewards, const Ref<ScrollView>& list, int64_t have) {
    // Rewards with the same order index keep the order in which they came.
    std::ranges::stable_sort(rewards, {}, [](const auto& reward) { return reward->OrderIndex(); });
    int start = 0;
    for (size_t i = 0; i < rewards.size(); ++i) {
      // Having exactly the required points counts as reached. With rewards at 100, 200 and 300 and
      // 250 points, the returned start is index 1; with none reached it stays 0, the top of the
      // list.
      const bool reached = have >= rewards[i]->ReachPoint();
      Clone(m_PointRewardNode, list->Content()->GetObject())
          ->SetInfo(Title(rewards[i]->ReachPoint()), reached, rewards[i]->Reward(), builder);
      if (reached) start = static_cast<int>(i);
    }
    return start;
  };
  const int personStart = fill(personal, m_PersonScrollView, havePoint);
  const int entiretyStart = fill(entirety, m_EntiretyScrollView, entiretyPoint);
  m_coopTabType = true;
  SetActive(true);
  co_await Seconds{SETTLE_SECONDS};

  // The personal tab is the one shown first. The shared list is switched off only after the wait,
  // not while its new rows are settling.
  m_EntiretyReward->SetActive(false);
  ScrollTo(m_PersonScrollView, personStart);
  ScrollTo(m_EntiretyScrollView, entiretyStart);
  if (callback) callback();
}

// The position runs from 1 at the top down to 0. With rows of 100, spacing of 10 and a content
// height of 1100, index 3 gives 1 - 330 / 1100 = 0.7.
void EventCoopRewardManager::ScrollTo(const Ref<ScrollView>& list, int index) const {
  Transform& content = *list->Content();
  // The new rows must be laid out before the height is read, or the division would use an outdated
  // size.
  Layout::Rebuild(content.Owner());
  const auto layout = content.Owner().GetComponent<VerticalLayout>();
  const float step = m_PointRewardNode->GetTransform().Size().y + (layout ? layout->Spacing() : 0);
  const float height = content.Size().y;
  // An empty content height would divide by zero, so the list then stays at the top.
  list->SetVerticalNormalizedPosition(
      height <= 0 ? 1.f : std::clamp(1 - static_cast<float>(index) * step / height, 0.f, 1.f));
}

DESCRIBE(EventCoopSubPageManager) {
  REQUIRED_FIELDS(m_BgImage, m_EntiretyPointValue, m_PersonPointValue, m_EventCoopRewardManager,
                  m_EventContributionManager);
}

// The record is taken by value, so it outlives the wait for the texture. The figures are written
// before that wait, and a texture that fails to load leaves the present picture in place.
Task EventCoopSubPageManager::SetHeaderInfo(Shared<EventCoopDTO> dto) {
  m_CoopDto = dto;
  const auto stage = AssetAnswer<Texture>(*this, dto->OtherStageTextureName());
  m_PersonPointValue->SetText(Format("{0:#,0}", dto->Point()));
  m_EntiretyPointValue->SetText(Format("{0:#,0}", dto->TotalPoint()));
  if (const auto texture = co_await stage) m_BgImage->SetTexture(*texture);
}

// Needs SetHeaderInfo to have run, since the stored record is read without a check. The lists are
// moved into the task, which owns them while it waits.
void EventCoopSubPageManager::ShowCoopEventReward(std::vector<Shared<EventPointRewardMasterDTO>> personal,
                                                  std::vector<Shared<EventCoopPointRewardMasterDTO>> entirety,
                                                  Action<> callback) {
  StartTask(m_EventCoopRewardManager->Init(std::move(personal), std::move(entirety), m_CoopDto->Point(),
                                           m_CoopDto->TotalPoint(), std::move(callback)));
}

void EventCoopSubPageManager::ShowEventContribution(Action<> callback) {
  StartTask(m_EventContributionManager->Init(std::move(callback)));
}

}  // namespace tunora
