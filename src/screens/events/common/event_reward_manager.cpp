/*
 * Fills three tabbed lists of an event's rewards: by points, by rank, and by rank for tiers of
 * other kinds than the normal one. `OnStart` ties each toggle to its list. `Init` clones the rows,
 * waits for the layout, hides the two rank lists and positions the point list by the last reward
 * reached; it only adds rows, so a second run would list everything twice. A point row with an
 * extra reward gets a button that opens a dialog made for that tap and destroyed when it closes.
 */
#include "screens/events/common/event_reward_manager.h"

#include "engine/format/format.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "foundation/localization/localization_manager.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/story/story_master_dto.h"
#include "scenes/feature_dialogs/reward_dialogs.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/events/common/repeat_reward_node.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using RewardType = EventRankingRewardMasterDTO::RewardType;

constexpr float SETTLE_SECONDS = 0.1f;

}  // namespace

DESCRIBE(PointRewardNode) { REQUIRED_FIELDS(m_Title, m_RewardName, m_ClearIcon, m_ItemIcon, m_ExRewardButton); }

void PointRewardNode::SetInfo(const std::string& title, bool isClear, const Shared<RewardDTO>& dto,
                              const Ref<UIIconBuilder>& builder) {
  m_Title->SetText(title);
  m_RewardName->SetText(dto->GetRewardName());
  CreateIcon(dto, builder);
  m_ClearIcon->SetActive(isClear);
  Owner().SetActive(true);
}

void PointRewardNode::CreateIcon(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& builder) {
  builder->CreateIcon(m_ItemIcon, reward, UIIconBuilder::NO_COUNT);
}

void PointRewardNode::SetExRewardInfo(const Shared<EventPointRewardMasterDTO>& pointReward,
                                      Action<Shared<RewardDTO>, Shared<RewardDTO>> exRewardOpen) {
  // Each call adds a listener rather than replacing one, so a row must get this only once, or a
  // tap would open the dialog twice.
  m_ExRewardButton->OnClick().Add(this, [pointReward, open = std::move(exRewardOpen)] {
    if (open) open(pointReward->Reward(), pointReward->ExReward());
  });
  m_ExRewardButton->SetActive(true);
}

DESCRIBE(RankingRewardLine) { REQUIRED_FIELDS(m_icon, m_name); }

void RankingRewardLine::SetInfo(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& builder) {
  m_name->SetText(RankingRewardNode::RewardName(*reward));
  builder->CreateIcon(m_icon, reward, UIIconBuilder::NO_COUNT);
}

DESCRIBE(RankingRewardNode) { REQUIRED_FIELDS(m_Title, m_RewardNode, m_Spacer); }

std::string RankingRewardNode::RewardName(const RewardDTO& dto) {
  if (!dto.Reward()) return "";
  switch (dto.MasterType()) {
    using enum RewardDTO::Type;
    // Only items and cards carry a count: three of an item read as the name and ×3, while a room
    // or story is named alone.
    case ITEM:
    case CARD: return Format("{0} ×{1}", dto.Name(), dto.GainQuantity());
    case ROOM:
    case BG: return dto.Name();
    case STORY: return dto.Reward().As<StoryMasterDTO>()->Title();
    default: return "";
  }
}

void RankingRewardNode::SetInfo(const std::string& title,
                                const std::vector<Shared<EventRankingRewardDetailMasterDTO>>& dtos,
                                const Ref<UIIconBuilder>& builder) {
  Owner().SetActive(true);
  m_Title->SetText(title);
  // The lines and the spacer become siblings of this node, not children, so the node must already
  // be in the list. A tier with two rewards thus adds four entries: title, two lines, spacer.
  const Ref<GameObject> list = Owner().Parent();
  for (const auto& detail : dtos) {
    const Ref<RankingRewardLine> line = Clone(m_RewardNode, list);
    line->SetActive(true);
    line->SetInfo(detail->Reward(), builder);
  }
  m_Spacer->Clone(list)->SetActive(true);
}

DESCRIBE(EventRewardManager) {
  REQUIRED_FIELDS(m_PointRewardToggle, m_RankingRewardToggle, m_DecorationRewardToggle, m_PointReward, m_RankingReward,
                  m_DecorationReward, m_PointScrollView, m_RankingScrollView, m_DecorationScrollView, m_PointRewardNode,
                  m_repeatRewardNode, m_RankingRewardNode, m_DecorationRewardNode, m_ExtraRewardDialogPrefab);
}

void EventRewardManager::OnStart() {
  Super::OnStart();
  const std::array tabs{std::pair{m_PointRewardToggle, m_PointReward},
                        std::pair{m_RankingRewardToggle, m_RankingReward},
                        std::pair{m_DecorationRewardToggle, m_DecorationReward}};
  for (const auto& [tab, list] : tabs) {
    tab->OnValueChanged().Add(this, [this, tab, list](bool isOn) { OnTab(tab, list, isOn); });
  }
}

void EventRewardManager::OnTab(const Ref<Toggle>& tab, const Ref<GameObject>& list, bool isOn) {
  if (isOn) PlaySe(SE::COM_OK_S);
  list->SetActive(isOn);
  for (const Ref<Toggle>& other : {m_PointRewardToggle, m_RankingRewardToggle, m_DecorationRewardToggle}) {
    // Going from points to ranking, the points tab's off event locks the ranking and decoration
    // tabs, then the ranking tab's on event unlocks the points and decoration tabs. That leaves
    // just the chosen tab locked, so it cannot be tapped off. The result depends on the off event
    // coming first.
    if (other != tab) other->SetInteractable(isOn);
  }
}

Task EventRewardManager::Init(std::vector<Shared<EventPointRewardMasterDTO>> points,
                              std::vector<Shared<EventRankingRewardMasterDTO>> rankings,
                              Shared<EventRepeatMasterDTO> repeatPointReward, int havePoint, Action<> callback) {
  const Ref<UIIconBuilder> builder = IconBuilder();
  std::ranges::stable_sort(points, {}, [](const auto& reward) { return reward->OrderIndex(); });
  const Ref<GameObject> pointList = m_PointScrollView->Content()->GetObject();
  int lastReached = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const auto& master = points[i];
    const Ref<PointRewardNode> row = Clone(m_PointRewardNode, pointList);
    const bool isClear = havePoint >= master->ReachPoint();
    // Ends as the last reached position in the sorted list: with 250 points and rewards at 100,
    // 200 and 300 it is 1. It stays 0, the first row, when nothing is reached.
    if (isClear) lastReached = static_cast<int>(i);
    FillPointRow(row, master, isClear);
  }
  if (repeatPointReward) Clone(m_repeatRewardNode, pointList)->SetInfo(repeatPointReward, builder);

  auto& masters = GetProxy<MasterProxy>();
  const Ref<GameObject> rankingList = m_RankingScrollView->Content()->GetObject();
  const Ref<GameObject> decorationList = m_DecorationScrollView->Content()->GetObject();
  for (const auto& tier : rankings) {
    const auto details =
        masters.FindMasters<EventRankingRewardDetailMasterDTO>("event_ranking_master_code", tier->Code());
    if (tier->RankingRewardType() == RewardType::NORMAL) {
      Clone(m_RankingRewardNode, rankingList)->SetInfo(tier->GetRewardTitle(), details, builder);
    } else if (!details.empty()) {
      // A tier of another kind shows just its first detail and is never marked as cleared. One
      // without details is skipped, since `front` needs an element, whereas a normal tier still
      // gets its title.
      Clone(m_DecorationRewardNode, decorationList)
          ->SetInfo(tier->GetRewardTitle(), false, details.front()->Reward(), builder);
    }
  }

  SetActive(true);
  co_await Seconds{SETTLE_SECONDS};
  m_RankingScrollView->SetVerticalNormalizedPosition(1);
  // Hidden only now, so that the ranking list is scrolled before it is switched off.
  m_RankingReward->SetActive(false);
  m_DecorationReward->SetActive(false);
  const auto layout = pointList->GetComponent<VerticalLayout>();
  // One step is a row's height plus the gap, measured on the template, as all point rows are
  // cloned from it.
  ScrollTo(m_PointScrollView, m_PointRewardNode->GetTransform().Size().y + (layout ? layout->Spacing() : 0),
           lastReached);
  if (callback) callback();
}

void EventRewardManager::FillPointRow(const Ref<PointRewardNode>& row, const Shared<EventPointRewardMasterDTO>& master,
                                      bool isClear) {
  const std::string title = GetText("event_reward_manager/title", Format("{0:#,0}", master->ReachPoint()));
  if (!master->ExReward()) return row->SetInfo(title, isClear, master->Reward(), IconBuilder());
  // The row shows the extra reward in place of the normal one; its button hands both to the
  // dialog.
  row->SetInfo(title, isClear, master->ExReward(), IconBuilder());
  row->SetExRewardInfo(master, Bind(this, [this](Shared<RewardDTO> reward, Shared<RewardDTO> exReward) {
                         OnExtraRewardDialog(std::move(reward), std::move(exReward));
                       }));
}

void EventRewardManager::ScrollTo(const Ref<ScrollView>& list, float step, int index) {
  Transform& content = *list->Content();
  // The rows were cloned a moment ago, so the layout is worked out before the content's height is
  // read.
  Layout::Rebuild(content.Owner());
  const float height = content.Size().y;
  list->SetVerticalNormalizedPosition(
      height <= 0 ? 1.f : std::clamp(1 - step * static_cast<float>(index) / height, 0.f, 1.f));
}

void EventRewardManager::OnExtraRewardDialog(Shared<RewardDTO> reward, Shared<RewardDTO> exReward) {
  PlaySe(SE::COM_OK_S);
  const Ref<ExtraRewardDialog> dialog = Clone(m_ExtraRewardDialogPrefab, GetObject());
  dialog->GetTransform().SetLocalScale({1, 1, 1});
  dialog->Setup(IconBuilder(), reward, exReward);
  // Shared by the close, OK and cancel callbacks. The dialog is tested before closing and again
  // once closed, because it may have been destroyed in between, for instance along with the page
  // it was placed under.
  const Action<> close = [dialog] {
    if (dialog)
      dialog->Close([dialog] {
        if (dialog) dialog->Owner().Destroy();
      });
  };
  dialog->SetCloseCallback(close);
  dialog->SetOkCallback(close);
  dialog->SetCancelCallback(close);
  dialog->ShowAndOpen();
}

}  // namespace tunora
