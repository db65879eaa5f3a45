/*
 * Shows an event's ranking page by page in a pool of reused rows. The page buttons, the tier
 * pop-up and the jump to the player's own place all go through `Reload`, which sets the wanted
 * start and runs `UpdateRankingInfo`. That task asks the proxy for the page, opens the packs its
 * pictures need, and then refills the rows. `m_RankingCount` is the start being asked for and
 * `m_shownRankingCount` the start on screen; a failed load sets the first back to the second.
 * `Init` has to run before any of this, as it supplies the proxy.
 */
#include "screens/events/common/event_ranking_manager.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_proxy.h"
#include "proxies/profile/profile_choice.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/event/event_rankings_dto.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/song_select/dialogs/select_ranking_pop_up.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using RewardType = EventRankingRewardMasterDTO::RewardType;

constexpr float SETTLE_SECONDS = 0.1f;

}  // namespace

Answer<> BindRankingPacks(BasePage& page, const std::vector<Shared<EventRankingDTO>>& rows, const std::string& key) {
  PackPaths packs;
  for (const auto& row : rows) {
    if (row->User()->MainCard()) packs.push_back(row->User()->CardAssetBundleName());
  }
  for (const auto& row : rows) {
    if (row->User()->Decoration()) packs.push_back(row->User()->DecorationAssetBundleName());
  }
  std::erase(packs, "");
  return page.RequestKeptBinder(key, packs);
}

DESCRIBE(RankingNode) {
  REQUIRED_FIELDS(m_RankValue, m_ProfileIcon, m_DecorationBase, m_UserName, m_PointValue, m_Here);
  ACTIONS(OnMoveProfile);
}

void RankingNode::SetInfo(const Shared<EventRankingDTO>& dto, const Shared<IAssetsBinder>& binder,
                          const Ref<UIIconBuilder>& builder) {
  // The icons of the page before.
  for (const Ref<GameObject>& holder : {m_ProfileIcon, m_DecorationBase}) {
    // Rows are reused, so the old icon goes before a new one is made. This counts on the icon
    // being the holder's first child; a player without a card or decoration is left with an empty
    // holder.
    if (holder->ChildCount() > 0) holder->Child(0).Destroy();
  }
  const auto& user = dto->User();
  m_DisplayCode = user->DisplayCode();
  m_RankValue->SetText(Format("{0:#,0}", dto->Rank()));
  m_PointValue->SetText(Format("{0:#,0}", dto->Score()));
  m_UserName->SetText(user->Name());
  m_Here->SetActive(dto->IsOwn());
  if (user->MainCard()) {
    const auto icon = builder->CreateCardM(binder, m_ProfileIcon, user->IsAwake(), user->MainCard(), user->LimitBreak(),
                                           SceneCardIcon::Mode::CARD100);
    icon->SetOnClick(Bind(this, [this] { OnMoveProfile(); }));
  }
  if (user->Decoration()) builder->CreateDecorationS(m_DecorationBase, user->Decoration(), binder);
  SetActive(true);
}

void RankingNode::OnMoveProfile() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EventSubMessage::MoveProfile, m_DisplayCode);
}

DESCRIBE(EventRankingManager) {
  REQUIRED_FIELDS(m_Title, m_RankingScrollView, m_RankingNodePrefab, m_NowShowRanking, m_RightButton, m_LeftButton,
                  m_SelectRanking, m_GotoMyRanking, m_SelectRankingPopUpButton, m_SelectRankingPopup, m_NoUsers,
                  m_DisableCover);
  ACTIONS(OnClickOpenSelectRanking, OnMoveMyRanking);
}

void EventRankingManager::OnStart() {
  Super::OnStart();
  AddViewEventHandler(SelectRankingPopUp::SetRankingCount, &EventRankingManager::SetRankingCount);
  AddViewEventHandler(EventSubMessage::MoveProfile, &EventRankingManager::MoveProfile);
  m_RightButton->OnClick().Add(this, [this] { OnNextPage(); });
  m_LeftButton->OnClick().Add(this, [this] { OnPreviousPage(); });
}

Task EventRankingManager::Init(std::vector<Shared<EventRankingRewardMasterDTO>> dtos, Action<> callback) {
  m_RankingRewards.clear();
  for (auto& tier : dtos) {
    if (tier->RankingRewardType() == TierType()) m_RankingRewards.push_back(std::move(tier));
  }
  m_Proxy = &GetProxy<EventProxy>();
  co_await UpdateRankingInfo(false);
  SetActive(true);
  co_await Seconds{SETTLE_SECONDS};
  m_RankingScrollView->SetVerticalNormalizedPosition(1);
  if (callback) callback();
}

RewardType EventRankingManager::TierType() const { return RewardType::NORMAL; }

// The own-place request carries no start, as the answer decides which page it is;
// `UpdateRankingInfo` works the start out from its first row.
Answer<Shared<EventRankingsDTO>> EventRankingManager::GetRanking(bool searchOwn) {
  const std::string& code = m_Proxy->EventMasterData()->Code();
  return searchOwn ? m_Proxy->RequestEventMyRanking(code) : m_Proxy->RequestEventRanking(code, m_RankingCount);
}

Task EventRankingManager::UpdateRankingInfo(bool searchOwn, bool /*useMaster*/) {
  const LoadingViewHold loading = HoldLoadingView();
  const auto ranking = co_await GetRanking(searchOwn);
  if (!ranking) {
    // The root has told the player; the next page is counted from the one still shown.
    m_RankingCount = m_shownRankingCount;
    co_return;
  }
  const Shared<EventRankingsDTO>& record = *ranking;
  m_RankingList = record->EventRankingList();
  // Alternates between 1 and 0, so that two answers in a row put their pictures under different
  // keys. With a single key, the new binder would take the place of the one still feeding the rows
  // on screen.
  m_KeyIndex = 1 - m_KeyIndex;
  if (m_RankingList.empty()) {
    m_shownRankingCount = m_RankingCount;
    ShowNobody();
    co_return;
  }

  const std::string key = BinderKey(m_KeyIndex);
  if (!co_await BindRankingPacks(*this, m_RankingList, key)) {
    m_RankingCount = m_shownRankingCount;
    co_return;
  }

  DispatchViewEvent(MyRankMessage(), record->MyRank());
  // The player's page need not start where the last request did. If its first row is place 201,
  // the count becomes 200 and the next page is asked for from 300.
  if (searchOwn) m_RankingCount = m_RankingList.front()->Rank() - 1;
  m_shownRankingCount = m_RankingCount;
  m_RightButton->SetInteractable(m_RankingList.back()->Rank() != record->LastRank());
  m_LeftButton->SetInteractable(m_RankingCount != 0);
  m_RankingScrollView->SetVerticalNormalizedPosition(1);
  m_GotoMyRanking->SetActive(record->MyRank() != 0);
  m_MaxJoinUser = record->LastRank();
  m_NoUsers->SetActive(false);
  m_DisableCover->SetActive(false);
  if (const auto pickButton = m_SelectRankingPopUpButton->GetComponent<Button>()) pickButton->SetInteractable(true);

  const int start = m_RankingList.front()->Rank();
  // A short page is titled by its start alone. With a count of 200, a full page gives 201 to 300,
  // while 37 rows give only the start, 201.
  const std::string range =
      std::ssize(m_RankingList) < ROWS_PER_PAGE
          ? GetText("common/rank_from", start)
          : GetText("common/rank_range", start, m_RankingCount + static_cast<int>(m_RankingList.size()));
  m_Title->SetText(range);
  m_NowShowRanking->SetText(range);
  m_SelectRanking->SetText(GetText("common/rank_from", start));
  ShowRows(GetAssetsBinder(key));

  co_await Seconds{SETTLE_SECONDS};
  if (searchOwn) ScrollToRow(m_OwnIndex);
}

// Leaves the rows in the pool. Whatever is switched here is set again by `UpdateRankingInfo` when
// a page has rows, so a control added here must be added there too.
void EventRankingManager::ShowNobody() {
  m_NoUsers->SetActive(true);
  m_RightButton->SetInteractable(false);
  m_LeftButton->SetInteractable(false);
  m_GotoMyRanking->SetActive(false);
  m_DisableCover->SetActive(true);
  if (const auto pickButton = m_SelectRankingPopUpButton->GetComponent<Button>()) pickButton->SetInteractable(false);
  for (const auto& row : m_RankingNodes) row->SetActive(false);
}

// The pool grows to the longest page so far and never shrinks. After a page of 100, one of 37
// refills the first 37 views and hides the other 63.
void EventRankingManager::ShowRows(const Shared<IAssetsBinder>& binder) {
  const Ref<GameObject> content = m_RankingScrollView->Content()->GetObject();
  m_OwnIndex = 0;
  for (size_t i = 0; i < m_RankingList.size(); ++i) {
    if (i == m_RankingNodes.size()) {
      m_RankingNodes.push_back(Clone(m_RankingNodePrefab, content));
      OnRowMade(m_RankingNodes.back());
    }
    // An override of `FillRow` has to switch the row on, as `SetInfo` does, because views hidden
    // by a shorter page come back through here.
    FillRow(m_RankingNodes[i], m_RankingList[i], binder);
    if (m_RankingList[i]->IsOwn()) m_OwnIndex = static_cast<int>(i);
  }
  for (size_t i = m_RankingList.size(); i < m_RankingNodes.size(); ++i) m_RankingNodes[i]->SetActive(false);
}

void EventRankingManager::FillRow(const Ref<RankingNode>& row, const Shared<EventRankingDTO>& dto,
                                  const Shared<IAssetsBinder>& binder) {
  row->SetInfo(dto, binder, IconBuilder());
}

void EventRankingManager::ScrollToRow(int index) {
  Transform& content = *m_RankingScrollView->Content();
  Layout::Rebuild(content.Owner());
  const auto layout = content.Owner().GetComponent<VerticalLayout>();
  const float spacing = layout ? layout->Spacing() : 0;
  const float rowHeight = m_RankingNodes.empty() ? 0 : m_RankingNodes.front()->GetTransform().Size().y;
  // The row's top goes to the top of the view, or as near as the list's end allows: measured against the whole
  // content's height instead of what lies beyond the view, a row near the end would stay below it.
  const float scrollable = content.Size().y - m_RankingScrollView->Viewport().Size().y;
  if (scrollable <= 0) return m_RankingScrollView->SetVerticalNormalizedPosition(1);
  // Position 1 is the top and 0 the bottom. With rows of 90, a spacing of 10 and 9000 to scroll,
  // index 45 gives 1 - 4500 / 9000 = 0.5; index 95 would give less than 0 and is held at the
  // bottom.
  m_RankingScrollView->SetVerticalNormalizedPosition(
      std::clamp(1 - (spacing + rowHeight) * static_cast<float>(index) / scrollable, 0.f, 1.f));
}

void EventRankingManager::Reload(bool searchOwn, int start) {
  // A request made while an earlier one is still loading is dropped, which keeps the count from
  // changing under the running task.
  if (m_loading.IsRunning()) return;
  m_RankingCount = start;
  m_loading = StartTask(UpdateRankingInfo(searchOwn));
}

// The pop-up sends a place counted from 1, while the stored count is one less: place 101 becomes
// 100.
void EventRankingManager::SetRankingCount(int count) { Reload(false, count - 1); }

void EventRankingManager::OnClickOpenSelectRanking() {
  PlaySe(SE::COM_OK_S);
  std::vector<Shared<EventRankingRewardMasterDTO>> reachable;
  for (const auto& tier : m_RankingRewards) {
    // Tiers that begin beyond the last place would lead to an empty page. With 250 places, a tier
    // from 301 is left out.
    if (tier->RankStart() <= m_MaxJoinUser) reachable.push_back(tier);
  }
  m_SelectRankingPopup->Open(reachable);
}

void EventRankingManager::OnMoveMyRanking() {
  PlaySe(SE::COM_OK_S);
  Reload(true, m_RankingCount);
}

void EventRankingManager::OnNextPage() {
  PlaySe(SE::COM_OK_S);
  Reload(false, m_RankingCount + ROWS_PER_PAGE);
}

void EventRankingManager::OnPreviousPage() {
  PlaySe(SE::COM_OK_S);
  // A jump to a tier can leave a start that is no multiple of 100, so going back from 40 gives 0,
  // not -60.
  Reload(false, std::max(m_RankingCount - ROWS_PER_PAGE, 0));
}

void EventRankingManager::MoveProfile(std::string displayCode) {
  Profile::DisplayCode = std::move(displayCode);
  FadeOutAndCallScene(SceneName::Profile, false);
}

}  // namespace tunora
