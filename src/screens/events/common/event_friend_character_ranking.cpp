/*
 * Lists the player's friends for a character event, one row each, with a choice of sorting and a
 * pop-up for a friend's sub-ranking. Setup runs its steps strictly in turn, since each uses what
 * earlier ones left in the members: the entries, the button's picture, the sort widget and its
 * order. Rows are created once in that order, and a later change of sorting moves the same rows
 * about. Rows do not act on presses themselves; they raise view events that the list handles.
 */
#include "screens/events/common/event_friend_character_ranking.h"

#include "engine/assets/prefab.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_proxy.h"
#include "proxies/profile/profile_choice.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_rankings_dto.h"
#include "records/friend/friend_dto.h"
#include "records/profile/decoration_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/view/asset_answer.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/common/sub_ranking_pop_up.h"
#include "screens/player/friend/friend_node.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using Sort = FriendSort::Sort;
using KEY_LIST = FriendSortSaveKeys::KEY_LIST;

constexpr float SETTLE_SECONDS = 0.1f;
/// Rows made before a frame passes.
constexpr int ROWS_PER_FRAME = 10;
constexpr int DAYS_SHOWN = 3;

}  // namespace

DESCRIBE(EventFriendCharacterRankingNode) {
  REQUIRED_FIELDS(m_cardIconFrame, m_decorationFrame, m_userName, m_status, m_subRankingButton);
  ACTIONS(OnShowSubRanking);
}

const Shared<FriendDTO>& EventFriendCharacterRankingNode::UserData() const { return m_friend->UserData(); }

void EventFriendCharacterRankingNode::Setup(Shared<EventFriendCharacterRankingDTO> entry,
                                            const Shared<Sprite>& subRankingSprite, const Ref<UIIconBuilder>& builder,
                                            const Shared<IAssetsBinder>& binder) {
  // Kept first, because UserData and the press handlers read this member, and it keeps the user
  // referred to below alive.
  m_friend = std::move(entry);
  const FriendDTO& user = *m_friend->UserData();
  // A friend without a card master gets no icon, and with it no press that leads to the profile.
  if (user.CardMaster()) {
    const auto icon = builder->CreateCardM(binder, m_cardIconFrame, user.IsAwake(), user.CardMaster(),
                                           user.LimitBreak(), SceneCardIcon::Mode::CARD100);
    icon->SetOnClick(Bind(this, [this] { OnMoveProfile(); }));
  }
  if (user.DecorationMaster()) builder->CreateDecorationS(m_decorationFrame, user.DecorationMaster(), binder);
  SetupSubRankingSprite(subRankingSprite);
  m_userName->SetText(user.Name());
}

// The status line shows the value that the list is sorted by, so it has to be written again
// whenever the sort changes. Other sorts leave it empty.
void EventFriendCharacterRankingNode::ChangeUserStatus(Sort sort, int64_t serverTime) {
  switch (sort) {
    case Sort::LOGIN:
      return m_status->SetText(Format("{0}：{1}", GetText("common/last_login"), GetLoginTimeTest(serverTime)));
    case Sort::FRIEND:
      return m_status->SetText(Format("{0}：{1}", GetText("common/friend"), GetFriendTimeText(serverTime)));
    default: return m_status->SetText("");
  }
}

std::string EventFriendCharacterRankingNode::GetLoginTimeTest(int64_t serverTime) const {
  return LoginTimeText(UserData()->LoginTime(), DateTime::LocalFromUnix(serverTime));
}

std::string EventFriendCharacterRankingNode::LoginTimeText(const DateTime& login, const DateTime& now) {
  // A login later than `now` also counts as online, which keeps negative spans out of the steps
  // below.
  if (login > now || now - login < TenMinutes) return GetText("common/online");
  const TimeSpan since = now - login;
  // The limits are tested in ascending order, so each unit is reached only when the smaller ones
  // no longer fit: 25 minutes shows as minutes, 5 hours as hours.
  if (since < OneHour) return GetText("common/minutes", since.Minutes());
  if (since < OneDay) return GetText("common/hours", since.Hours());
  const int days = FriendTimeText::CalendarDays(login, now);
  // A count of 2 is still shown as a number; from 3 on, one fixed text stands for all.
  return days < DAYS_SHOWN ? GetText("common/days", days) : GetText("common/after_three_days");
}

std::string EventFriendCharacterRankingNode::GetFriendTimeText(int64_t serverTime) const {
  return FriendTimeText::FriendTime(UserData()->FriendTime(), DateTime::LocalFromUnix(serverTime));
}

void EventFriendCharacterRankingNode::SetupSubRankingSprite(const Shared<Sprite>& sprite) {
  // Without a picture the button keeps the look of its prefab.
  if (!sprite) return;
  m_subRankingButton->SetSprite(sprite);
  m_subRankingButton->SetColor(engine::Color{1, 1, 1, 1});
}

void EventFriendCharacterRankingNode::OnMoveProfile() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EventSubMessage::MoveProfile, UserData()->DisplayCode());
}

void EventFriendCharacterRankingNode::OnShowSubRanking() {
  PlaySe(SE::COM_OK_S);
  DispatchViewEvent(EventSubMessage::ShowFriendSubRanking, UserData()->Name(), m_friend->CharacterRanking());
}

DESCRIBE(EventFriendCharacterRanking) {
  REQUIRED_FIELDS(m_noEventFried, m_friendList, m_scrollRect, m_nodePrefab, m_contentBase, m_userCount,
                  m_sortTargetButton, m_sortTargetButtonCover, m_sortTargetButtonText, m_sortOrderButton,
                  m_sortOrderButtonCover, m_sortOrderButtonAsc, m_sortOrderButtonDesc, m_subRankingPopUp,
                  m_subRankingSprite);
  ACTIONS(OnSortTargetButton, OnSortOrderButton);
}

void EventFriendCharacterRanking::OnStart() {
  AddViewEventHandler(EventSubMessage::MoveProfile, [this](std::string displayCode) {
    Profile::DisplayCode = std::move(displayCode);
    FadeOutAndCallScene(SceneName::Profile, false);
  });
  AddViewEventHandler(EventSubMessage::ShowFriendSubRanking,
                      [this](std::string name, std::vector<Shared<EventSubRankingDTO>> rows) {
                        // The handler only starts the task and returns, so the name and rows are
                        // moved into it to last across its waits.
                        StartTask(SetUpSubRanking(std::move(name), std::move(rows)));
                      });
}

Task EventFriendCharacterRanking::Init(Action<> callback) {
  m_eventProxy = &GetProxy<EventProxy>();
  // Everything is loaded and built before the page is activated, so it does not appear half
  // filled.
  co_await Setup();
  SetActive(true);
  co_await Seconds{SETTLE_SECONDS};
  m_scrollRect->SetVerticalNormalizedPosition(1);
  if (callback) callback();
}

Task EventFriendCharacterRanking::Setup() {
  // The order is needed: the packs are gathered from the entries, rows take the button's picture
  // and the loaded packs, and InitSort supplies the order in which CreateNodes works. The user
  // count comes last because it counts the rows made.
  co_await RequestAPI();
  co_await LoadSubRankingSprite();
  co_await PreloadAssets();
  co_await InitSort();
  if (m_friends.empty()) {
    ShowNoEventFriend();
  } else {
    co_await CreateNodes();
  }
  SetupUserCount();
}

Task EventFriendCharacterRanking::RequestAPI() {
  const auto friends =
      co_await m_eventProxy->RequestEventFriendCharacterRanking(m_eventProxy->EventMasterData()->Code());
  // A failure has been told by the root; the list stays empty.
  if (friends) m_friends = *friends;
}

Task EventFriendCharacterRanking::LoadSubRankingSprite() {
  const Shared<EventMasterDTO> event = m_eventProxy->EventMasterData();
  // An event without a picture of its own ends here, and the one set in the layout stays in use.
  if (!event->ExistsRankingButtonTex(*AssetsBinder())) co_return;
  const auto loaded = AssetAnswer<Sprite>(*this, event->RankingButtonTextureName());
  // Replaced only by a picture that really arrived; a failed answer and an empty one both keep the
  // layout's.
  if (const auto sprite = co_await loaded; sprite && *sprite) m_subRankingSprite = *sprite;
}

Task EventFriendCharacterRanking::PreloadAssets() {
  PackPaths packs;
  const auto add = [&packs](std::string name) {
    // Each pack is asked for once, in the order first met, however many friends share a card or
    // decoration. Empty names are dropped.
    if (!name.empty() && std::ranges::find(packs, name) == packs.end()) packs.push_back(std::move(name));
  };
  for (const auto& entry : m_friends) {
    const FriendDTO& user = *entry->UserData();
    // The awakened and the normal picture lie in separate packs, so only the one that fits the
    // friend's card is loaded.
    if (const auto& card = user.CardMaster())
      add(user.IsAwake() ? card->AssetBundleAwakeName() : card->AssetBundleNormalName());
  }
  for (const auto& entry : m_friends) {
    const FriendDTO& user = *entry->UserData();
    if (const auto& decoration = user.DecorationMaster()) add(decoration->AssetBundleName());
  }
  co_await RequestPreload(packs);
}

Task EventFriendCharacterRanking::InitSort() {
  const auto loaded = AssetAnswer<Prefab>(*this, SortPrefabName);
  const auto prefab = co_await loaded;
  // Leaves `m_friendSort` null, which is why the methods that use it later test it first.
  if (!prefab || !*prefab) co_return;
  m_friendSort = Instantiate<FriendSort>(*prefab, GetObject());
  m_friendSort->GetTransform().SetLocalPosition(Vec3(0));
  m_friendSort->GetTransform().SetLocalScale(1);
  // With nobody to sort, the widget gets no users and no callback, and both buttons are locked.
  if (m_friends.empty()) {
    m_friendSort->SetData(KEY_LIST::FRIEND_RANKING, FriendSort::Type::FRIEND_RANKING);
    ChangeSortButtonStatus(false);
  } else {
    std::vector<Shared<FriendDTO>> users;
    for (const auto& entry : m_friends) users.push_back(entry->UserData());
    const auto sorted = m_friendSort->SetData(users, Bind(this, &EventFriendCharacterRanking::OnSortStatusChange),
                                              KEY_LIST::FRIEND_RANKING, FriendSort::Type::FRIEND_RANKING);
    m_initialSortedData.clear();
    // Only the display codes are kept, as the widget sorts users and not ranking entries.
    // CreateNodes uses them to find each user's entry again.
    for (const auto& user : sorted) m_initialSortedData.push_back(user->DisplayCode());
    ChangeSortButtonStatus(true);
  }
  ChangeSortButtonText();
}

Task EventFriendCharacterRanking::CreateNodes() {
  // Read once, so that rows made in later frames measure their times from the same moment.
  const int64_t now = m_eventProxy->ServerTime();
  const Sort sort = m_friendSort ? m_friendSort->SortNumber() : Sort::LOGIN;
  int made = 0;
  // The codes decide the order of the rows: with codes B, A the row of B comes first. A code that
  // matches no entry is passed over.
  for (const std::string& code : m_initialSortedData) {
    const auto entry = std::ranges::find_if(
        m_friends, [&](const auto& candidate) { return candidate->UserData()->DisplayCode() == code; });
    if (entry == m_friends.end()) continue;
    const Ref<EventFriendCharacterRankingNode> row = Clone(m_nodePrefab, m_contentBase);
    row->GetTransform().SetLocalPosition(Vec3(0));
    row->GetTransform().SetLocalScale(1);
    row->Setup(*entry, m_subRankingSprite, IconBuilder(), AssetsBinder());
    row->ChangeUserStatus(sort, now);
    row->SetActive(true);
    m_nodes.push_back(row);
    // Spreads the work over frames: 25 rows wait twice, after the 10th and the 20th.
    if (++made % ROWS_PER_FRAME == 0) co_await NextFrame{};
  }
  m_initialSortedData.clear();
}

void EventFriendCharacterRanking::ShowNoEventFriend() {
  m_friendList->SetActive(false);
  m_noEventFried->SetActive(true);
}

void EventFriendCharacterRanking::SetupUserCount() {
  int limit = 0;
  // Any gap in this chain leaves the limit at 0, so 12 rows then read "12/0".
  if (const auto& login = GetProxy<UserProxy>().LoginInfo(); login && login->User() && login->User()->UserRankMaster())
    limit = login->User()->UserRankMaster()->FriendCountMax();
  m_userCount->SetText(Format("{0}/{1}", m_nodes.size(), limit));
}

void EventFriendCharacterRanking::ChangeSortButtonText() {
  // Without the sort widget the descending mark is shown.
  const bool orderUp = m_friendSort && m_friendSort->OrderUp();
  m_sortOrderButtonAsc->SetActive(orderUp);
  m_sortOrderButtonDesc->SetActive(!orderUp);
  if (!m_friendSort) return;
  switch (m_friendSort->SortNumber()) {
    case Sort::LOGIN: return m_sortTargetButtonText->SetText(GetText("common/last_login"));
    case Sort::FRIEND: return m_sortTargetButtonText->SetText(GetText("camp_friend_list_popup/friend_days"));
    default: return;
  }
}

// The covers are always the opposite of the input state, so a locked button also looks locked.
void EventFriendCharacterRanking::ChangeSortButtonStatus(bool enabled) {
  m_sortTargetButton->SetInteractable(enabled);
  m_sortOrderButton->SetInteractable(enabled);
  m_sortTargetButtonCover->SetActive(!enabled);
  m_sortOrderButtonCover->SetActive(!enabled);
}

void EventFriendCharacterRanking::UpdateList() {
  if (!m_friendSort) return;
  const int64_t now = m_eventProxy->ServerTime();
  const Sort sort = m_friendSort->SortNumber();
  const bool orderUp = m_friendSort->OrderUp();
  m_scrollRect->SetVerticalNormalizedPosition(1);
  if (sort == Sort::LOGIN || sort == Sort::FRIEND) {
    // The sort is stable and works on the rows as they stand, so equal ones keep the order that
    // the previous sorting gave them.
    std::ranges::stable_sort(m_nodes, [&](const auto& a, const auto& b) {
      return FriendSort::Precedes(*a->UserData(), *b->UserData(), sort, orderUp);
    });
  }
  for (size_t i = 0; i < m_nodes.size(); ++i) {
    // Sorting the vector alone changes nothing on screen; the sibling index carries each row's new
    // position over to the scene.
    m_nodes[i]->Owner().SetSiblingIndex(static_cast<int>(i));
    m_nodes[i]->ChangeUserStatus(sort, now);
  }
}

// Handed to the sort widget in InitSort, and called by it when the player's choice changes.
void EventFriendCharacterRanking::OnSortStatusChange() {
  ChangeSortButtonText();
  UpdateList();
}

void EventFriendCharacterRanking::OnSortTargetButton() {
  PlaySe(SE::COM_OK);
  if (m_friendSort) m_friendSort->onOpen();
}

void EventFriendCharacterRanking::OnSortOrderButton() {
  PlaySe(SE::COM_OK);
  if (!m_friendSort) return;
  // Has to come before the two updates, which read the direction back from the widget.
  m_friendSort->onOrder();
  ChangeSortButtonText();
  UpdateList();
}

Task EventFriendCharacterRanking::SetUpSubRanking(std::string name, std::vector<Shared<EventSubRankingDTO>> rows) {
  const LoadingViewHold loading = HoldLoadingView();
  PackPaths packs;
  for (const auto& row : rows) {
    // Rows without a character master ask for no pack.
    if (row->CharacterMaster()) packs.push_back(row->CharacterMaster()->CharacterCardAssetBundleName());
  }
  // Awaited before the pop-up opens, as it is given the icon builder and makes its rows from these
  // characters.
  co_await RequestPreload(packs);
  m_subRankingPopUp->Open(name, rows, m_eventProxy->GetEventDetailMaster(m_eventProxy->EventMasterData()->Code()),
                          IconBuilder());
  // The loading view is held until the task ends, so this keeps it up for one more frame after the
  // pop-up has opened.
  co_await NextFrame{};
}

}  // namespace tunora
