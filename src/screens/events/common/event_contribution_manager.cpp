/*
 * Fills two ranking lists, one after the other, and switches between them with a pair of toggles.
 * For each list it requests the ranking, binds the packs that its rows need under one of two keys,
 * and clones a row per entry. The page is activated only after both loads have ended, whether or
 * not they brought rows. A row's request for a profile arrives as a view event and leads to the
 * profile scene.
 */
#include "screens/events/common/event_contribution_manager.h"

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "proxies/event/event_proxy.h"
#include "proxies/profile/profile_choice.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_rankings_dto.h"
#include "screens/events/common/event_ranking_manager.h"
#include "screens/events/common/event_view_events.h"

namespace tunora {
namespace {

constexpr float SETTLE_SECONDS = 0.1f;

}  // namespace

DESCRIBE(EventContributionManager) {
  REQUIRED_FIELDS(m_EntiretyScrollView, m_FriendScrollView, m_NodePrefab, m_EntiretyNoUsers, m_FriendNoUsers,
                  m_EntiretyToggle, m_FriendToggle, m_EntiretyList, m_FriendList);
}

void EventContributionManager::OnStart() {
  Super::OnStart();
  AddViewEventHandler(EventSubMessage::MoveProfile, &EventContributionManager::MoveProfile);
  // Each toggle passes its own list and the opposite toggle.
  m_EntiretyToggle->OnValueChanged().Add(this, [this](bool isOn) { OnTab(m_FriendToggle, m_EntiretyList, isOn); });
  m_FriendToggle->OnValueChanged().Add(this, [this](bool isOn) { OnTab(m_EntiretyToggle, m_FriendList, isOn); });
  // The handlers run only on a change, so the starting state is set by hand.
  m_FriendList->SetActive(false);
}

void EventContributionManager::OnTab(const Ref<Toggle>& other, const Ref<GameObject>& list, bool isOn) {
  if (isOn) PlaySe(SE::COM_OK_S);
  list->SetActive(isOn);
  // The opposite toggle takes input only while this one is on. The open tab's own toggle is
  // therefore locked, and a second press cannot switch both lists off.
  other->SetInteractable(isOn);
}

Task EventContributionManager::Init(Action<> callback) {
  m_Proxy = &GetProxy<EventProxy>();
  // The proxy must be set before this, as GetRanking uses it. The loads must not overlap, because
  // they share `m_KeyIndex`.
  co_await CreateContiributionInfo(m_EntiretyScrollView->Content()->GetObject(), m_EntiretyNoUsers, false);
  co_await CreateContiributionInfo(m_FriendScrollView->Content()->GetObject(), m_FriendNoUsers, true);
  SetActive(true);
  co_await Seconds{SETTLE_SECONDS};
  m_EntiretyScrollView->SetVerticalNormalizedPosition(1);
  if (callback) callback();
}

Answer<Shared<EventRankingsDTO>> EventContributionManager::GetRanking(bool FriendFlag) {
  const std::string& code = m_Proxy->EventMasterData()->Code();
  return FriendFlag ? m_Proxy->RequestCoopFriendRanking(code) : m_Proxy->RequestCoopRanking(code);
}

Task EventContributionManager::CreateContiributionInfo(Ref<GameObject> parent, Ref<GameObject> noUser, bool flag) {
  const LoadingViewHold loading = HoldLoadingView();
  const auto ranking = co_await GetRanking(flag);
  if (!ranking) co_return;  // the root has told the player
  const auto& rows = (*ranking)->EventRankingList();
  // Flips between 0 and 1, so two lists loaded in a row use different keys: the first takes
  // "Key2", the second "Key1". With a single key, the second binding would go under the one that
  // the first list's icons were made from.
  m_KeyIndex = 1 - m_KeyIndex;
  // Set either way, so the notice also goes away again when a later load brings rows.
  noUser->SetActive(rows.empty());
  if (rows.empty()) co_return;

  const std::string key = AssetsBinderKeys.at(m_KeyIndex);
  if (!co_await BindRankingPacks(*this, rows, key)) co_return;

  const Shared<IAssetsBinder> held = GetAssetsBinder(key);
  for (const auto& row : rows) {
    const Ref<RankingNode> node = Clone(m_NodePrefab, parent);
    node->SetActive(true);
    node->SetInfo(row, held, IconBuilder());
  }
  co_await Seconds{SETTLE_SECONDS};
}

void EventContributionManager::MoveProfile(std::string displayCode) {
  Profile::DisplayCode = std::move(displayCode);
  FadeOutAndCallScene(SceneName::Profile, false);
}

}  // namespace tunora
