/*
 * Shows the player's friends page by page in a room popup, from which a friend's room or profile
 * can be reached. The page component requests the friends, prepares the sort dialog, preloads card
 * and decoration packs, and then opens the popup with the list. The popup keeps its own list and a
 * set of rows that it refills on every page change, and it gets a newly sorted list back through a
 * callback into the page. Rows ask for icons, visits and profiles through view events, and the
 * page answers the icon events. Page, sort type and direction have to be settled before the rows
 * are filled, since filling reads all three.
 */
#include "screens/room/visit/camp_friend_list.h"

#include "engine/assets/prefab.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/unix_time.h"
#include "proxies/friend/friend_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/friend/friend_dto.h"
#include "records/profile/decoration_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/view/asset_answer.h"
#include "screens/player/friend/friend_node.h"
#include "screens/room/common/camp_event.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using Sort = FriendSort::Sort;

constexpr char SORT_DIALOG_PATH[] = "out_game/friend/friend_sort_dialog.prefab";

std::string Range(int first, int last) { return Format("{0}〜{1}", first, last); }

}  // namespace

// ---- A row

DESCRIBE(CampFriendNode) {
  REQUIRED_FIELDS(m_IconBase, m_DecorationBase, m_UserName, m_SortTypeLabel, m_SortType, m_Comment, m_CampName,
                  m_VisitButton);
  ACTIONS(OnVisitCamp, OnMoveProfile);
}

// Fills a row for one friend and is called again whenever the row gets another friend. The friend
// is stored first because UpdateFriendInfo reads it from the field. The icons are requested by
// event, with the row's own base objects as parents. The row is activated last, which also brings
// back one that a shorter page had hidden.
void CampFriendNode::Setup(Sort sortType, const Shared<FriendDTO>& friendData, const DateTime& now) {
  m_Friend = friendData;
  DispatchViewEvent(CampFriendList::CreateMainCard, m_IconBase, friendData);
  DispatchViewEvent(CampFriendList::CreateDecoration, m_DecorationBase, friendData);
  // Names and comments come from other players, so markup typed into them is shown as plain
  // characters instead of being applied.
  for (const Ref<Text>& text : {m_UserName, m_Comment, m_CampName}) text->Settings().richText = false;
  m_UserName->SetText(friendData->Name());
  UpdateFriendInfo(sortType, now);
  CheckCommentLimit(friendData->Comment());
  m_CampName->SetText(friendData->CampName());
  // A friend who discloses nothing still gets a row, but its visit button can't be pressed.
  m_VisitButton->SetInteractable(friendData->DisclosureType() != FriendDTO::DISCLOSURE_TYPE::NONE);
  Owner().SetActive(true);
}

// Shows the value that the list is sorted by, so that the row explains its place. A sort type
// outside these three leaves both texts as they were, and m_Friend must already be set.
void CampFriendNode::UpdateFriendInfo(Sort sortType, const DateTime& now) {
  switch (sortType) {
    case Sort::FRIEND:
      m_SortTypeLabel->SetText(GetText("common/friend"));
      m_SortType->SetText(FriendTime(m_Friend->FriendTime(), now));
      break;
    case Sort::RANK:
      m_SortTypeLabel->SetText(GetText("camp_friend_node/rank"));
      m_SortType->SetText(std::to_string(m_Friend->Rank()));
      break;
    case Sort::LOGIN:
      m_SortTypeLabel->SetText(GetText("common/last_login"));
      m_SortType->SetText(LoginTime(m_Friend->LoginTime(), now));
      break;
    default: break;
  }
}

std::string CampFriendNode::LoginTime(const DateTime& loginTime, const DateTime& now) {
  return FriendTimeText::LoginTime(loginTime, now);
}

// The difference is measured in seconds against the time passed in. A friendship from 23:00 seen
// at 01:00 is two hours old and reads as today. A time slightly ahead of now gives a negative
// difference and reads as today too.
std::string CampFriendNode::FriendTime(const DateTime& friendTime, const DateTime& now) {
  // Less than a day is today's friendship, also when midnight lies between; after it the calendar days count.
  if ((now - friendTime).TotalSeconds() < CampFriendList::DAY) return GetText("common/today");
  return GetText("common/days", FriendTimeText::CalendarDays(friendTime, now));
}

void CampFriendNode::CheckCommentLimit(const std::string& comment) { FriendNode::SetCommet(*m_Comment, comment); }

void CampFriendNode::OnVisitCamp() {
  // A row that is still being made holds nobody yet.
  if (!m_Friend) return;
  PlaySe(100002);
  DispatchViewEvent(CampEvent::VisitFriendCamp, m_Friend->DisplayCode());
}

void CampFriendNode::OnMoveProfile() {
  // A row that is still being made holds nobody yet.
  if (!m_Friend) return;
  PlaySe(100002);
  DispatchViewEvent(CampEvent::GotoProfile, m_Friend);
}

// ---- The popup

DESCRIBE(CampFriendListPopup) {
  REQUIRED_FIELDS(m_FriendValue, m_ShowValue, m_Next, m_Back, m_SortType, m_SortOrder, m_FriendList, m_NodePrefab,
                  m_NoFriend, m_SortTypeLabel, m_SortOrderIcon, m_SortOrderLabel);
  // These two may be missing, unlike the fields above: UpdateSortOrderLabel then keeps the icon
  // that is showing and changes only the text.
  FIELDS(m_AscendingSprite, m_DescendingSprite);
  ACTIONS(NextList, BackList, ShowSortPopup, ChangeSortOrder);
}

void CampFriendListPopup::Open(std::vector<Shared<FriendDTO>> friends, int friendMax, int64_t serverTime,
                               bool sortOrder, Sort sortType) {
  Input::SetMultiTouchEnabled(false);
  m_Friends = std::move(friends);
  // Taken once per opening, so the rows of all pages count their days from the same moment.
  m_ServerTime = UnixTime::FromUnixTime(serverTime);
  const int count = static_cast<int>(m_Friends.size());
  m_FriendValue->SetText(Format("{0}／{1}", count, friendMax));
  // A build left from an earlier opening is stopped before the new one starts, as both would fill
  // the same rows.
  m_Building.Stop();
  m_Building = StartTask(SetupTask(sortOrder, sortType));
}

Task CampFriendListPopup::SetupTask(bool sortOrder, Sort sortType) {
  m_NowPage = 1;
  // Set to the opposite of what is wanted, because UpdateSortOrderLabel below flips it. With
  // sortOrder true it becomes DESCENDING here and ASCENDING after the flip, which is the direction
  // that SortFriendList takes for up.
  m_SelectSortOrder = sortOrder ? CampFriendList::DESCENDING : CampFriendList::ASCENDING;
  UpdateSortTypeLabel(sortType);
  UpdateSortOrderLabel();
  const int count = static_cast<int>(m_Friends.size());
  // Rounds up. If a page held 10 rows, 23 friends would give (23 + 9) / 10 = 3 pages, and no
  // friends 9 / 10 = 0, a case that the Next button checks for separately.
  m_MaxPage = (count + MaxShowFriend - 1) / MaxShowFriend;
  m_ShowValue->SetText(Range(1, MaxShowFriend));
  m_SortType->SetInteractable(count > 0);
  m_SortOrder->SetInteractable(count > 0);
  m_NoFriend->SetActive(count < 1);
  // Comes after both label updates, since the direction handed to the sort is the flipped one.
  if (count > 0) ApplySort();
  co_await CreateFriendList();
  const Action<> loading = HoldLoadingView().AsCallback();
  PopUpController::Open(loading, true);
}

void CampFriendListPopup::ApplySort() {
  if (m_sort) m_Friends = m_sort(static_cast<int>(m_SelectSortOrder));
}

// Fills the rows for the current page, making them on the first call that has friends. Later calls
// reuse them, so a page change only calls Setup again or hides rows.
Task CampFriendListPopup::CreateFriendList() {
  const LoadingViewHold loading = HoldLoadingView();
  m_Next->SetInteractable(m_MaxPage != 0 && m_NowPage != m_MaxPage);
  m_Back->SetInteractable(m_NowPage != 1);
  if (m_Friends.empty()) {
    for (const Ref<CampFriendNode>& node : m_Nodes) node->Owner().SetActive(false);
    co_return;
  }
  if (!m_IsCreatedNode) {
    m_NodePrefab->Owner().SetActive(false);
    const Ref<GameObject> content = m_FriendList->Content() ? m_FriendList->Content()->GetObject() : GetObject();
    for (int i = 0; i < MaxShowFriend; ++i) {
      const Ref<CampFriendNode> node = Clone(m_NodePrefab, content);
      node->Owner().SetName(Format("Friend{0}", i + 1));
      node->Owner().SetActive(true);
      m_Nodes.push_back(node);
      // One row is made per frame, which spreads the cost of cloning.
      co_await NextFrame();
    }
    m_IsCreatedNode = true;
  }
  int last = 0;
  for (int row = 0; row < MaxShowFriend; ++row) {
    // With 10 rows to a page, row 2 of page 3 is index 2 + 10 * 2 = 22, the last of 23 friends.
    // The rows after it are hidden, and last stays at 23.
    const int index = row + MaxShowFriend * (m_NowPage - 1);
    if (index >= static_cast<int>(m_Friends.size())) {
      m_Nodes[row]->Owner().SetActive(false);
      continue;
    }
    m_Nodes[row]->Setup(m_SelectSortType, m_Friends[index], m_ServerTime);
    last = index + 1;
  }
  // A page that ends one past a full page holds a single friend, so one number replaces the range:
  // with 10 rows, 21 friends show "21" on page 3, while 23 show "21〜23".
  if (last % MaxShowFriend == 1) {
    m_ShowValue->SetText(std::to_string(last));
  } else {
    const int first = last + 1 - MaxShowFriend < 1 ? 1 : MaxShowFriend * (m_NowPage - 1) + 1;
    m_ShowValue->SetText(Range(first, last));
  }
  m_FriendList->SetVerticalNormalizedPosition(1);
}

void CampFriendListPopup::NextList() {
  PlaySe(100001);
  // The page isn't checked against m_MaxPage here; CreateFriendList keeps the button disabled on
  // the last page, as it does the Back button on the first.
  ++m_NowPage;
  m_Building = StartTask(CreateFriendList());
}

void CampFriendListPopup::BackList() {
  PlaySe(100001);
  --m_NowPage;
  m_Building = StartTask(CreateFriendList());
}

void CampFriendListPopup::ShowSortPopup() {
  PlaySe(100001);
  DispatchViewEvent(CampFriendList::ShowFriendSortPopup);
}

void CampFriendListPopup::ChangeSortOrder() {
  PlaySe(100001);
  m_NowPage = 1;
  UpdateSortOrderLabel();
  ApplySort();
  m_Building = StartTask(CreateFriendList());
}

// Reached from the sort dialog's callback. The direction is kept, and the type is stored before
// the rows are rebuilt because Setup takes it from there.
void CampFriendListPopup::ChangeSortType(Sort type) {
  m_NowPage = 1;
  UpdateSortTypeLabel(type);
  ApplySort();
  m_Building = StartTask(CreateFriendList());
}

void CampFriendListPopup::UpdateSortTypeLabel(Sort type) {
  switch (type) {
    case Sort::FRIEND: m_SortTypeLabel->SetText(GetText("camp_friend_list_popup/friend_days")); break;
    case Sort::RANK: m_SortTypeLabel->SetText(GetText("camp_friend_list_popup/rank")); break;
    case Sort::LOGIN: m_SortTypeLabel->SetText(GetText("common/last_login")); break;
    default: break;
  }
  m_SelectSortType = type;
}

// Flips the direction as well as showing it, so each call counts: an extra one would reverse the
// list at the next sort.
void CampFriendListPopup::UpdateSortOrderLabel() {
  if (m_SelectSortOrder == CampFriendList::DESCENDING) {
    m_SelectSortOrder = CampFriendList::ASCENDING;
    if (m_AscendingSprite) m_SortOrderIcon->SetSprite(m_AscendingSprite);
    m_SortOrderLabel->SetText(GetText("common/ascending"));
  } else {
    m_SelectSortOrder = CampFriendList::DESCENDING;
    if (m_DescendingSprite) m_SortOrderIcon->SetSprite(m_DescendingSprite);
    m_SortOrderLabel->SetText(GetText("common/descending"));
  }
}

// ---- The page

DESCRIBE(CampFriendListManager) {
  REQUIRED_FIELDS(m_FriendList);
  ACTIONS(Close);
}

void CampFriendListManager::OnStart() {
  Super::OnStart();
  AddViewEventHandler(CampFriendList::CreateMainCard, &CampFriendListManager::CreateMainCard);
  AddViewEventHandler(CampFriendList::CreateDecoration, &CampFriendListManager::CreateDecoration);
  m_FriendList->SetSort([self = Ref<CampFriendListManager>(this)](int order) {
    return self ? self->SortFriendList(order) : std::vector<Shared<FriendDTO>>{};
  });
  AddViewEventHandler(CampFriendList::ShowFriendSortPopup, &CampFriendListManager::ShowFriendSortPopup);
}

void CampFriendListManager::Open() {
  // A second request is ignored while the first is still loading.
  if (m_Opening.IsRunning()) return;
  m_Opening = StartTask(SetupTask());
}

Task CampFriendListManager::SetupTask() {
  const LoadingViewHold loading = HoldLoadingView();
  m_Friends.clear();
  const auto friends = co_await GetProxy<FriendProxy>().RequestFriend();
  // Without an answer the popup isn't opened, and the list stays empty because it was cleared
  // above.
  if (!friends) co_return;
  m_Friends = *friends;
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  const int friendMax =
      login && login->User() && login->User()->UserRankMaster() ? login->User()->UserRankMaster()->FriendCountMax() : 0;
  // The dialog is made once and kept for later openings, whereas SetData runs each time with the
  // new friends.
  if (!m_FriendSort) {
    const auto prefab = co_await AssetAnswer<Prefab>(*this, SORT_DIALOG_PATH);
    if (!prefab || !*prefab) co_return;
    m_FriendSort = Instantiate<FriendSort>(*prefab, GetObject());
    m_FriendSort->GetTransform().SetLocalPosition(Vec3(0));
    m_FriendSort->GetTransform().SetLocalScale(1);
  }
  m_Friends =
      m_FriendSort->SetData(m_Friends, Bind(this, [this] { m_FriendList->ChangeSortType(m_FriendSort->SortNumber()); }),
                            FriendSortSaveKeys::KEY_LIST::CAMP_FRIEND_SORT, FriendSort::Type::IS_FRIEND);
  if (!m_Friends.empty()) {
    PackPaths packs;
    for (const auto& dto : m_Friends) {
      if (const auto& card = dto->CardMaster())
        packs.push_back(dto->IsAwake() ? card->AssetBundleAwakeName() : card->AssetBundleNormalName());
      if (const auto& decoration = dto->DecorationMaster()) packs.push_back(decoration->AssetBundleName());
    }
    std::erase(packs, "");
    co_await RequestPreload(packs);
  }
  m_FriendList->Open(m_Friends, friendMax, ServerTime(), m_FriendSort->OrderUp(), m_FriendSort->SortNumber());
}

void CampFriendListManager::Close() {
  if (m_FriendSort) m_FriendSort->SaveSortData(FriendSortSaveKeys::KEY_LIST::CAMP_FRIEND_SORT);
  m_FriendList->PopUpController::Close([] { Input::SetMultiTouchEnabled(true); }, true);
}

bool CampFriendListManager::IsActive() const { return m_FriendList->IsActive(); }

// Sorts the page's list and returns a copy for the popup. The dialog must exist, which holds
// because the popup is opened only after it was made. Its direction is switched only when it
// differs from the requested one, so sorting again the same way doesn't turn it round.
std::vector<Shared<FriendDTO>> CampFriendListManager::SortFriendList(int order) {
  const bool up = order == CampFriendList::ASCENDING;
  if (m_FriendSort->OrderUp() != up) m_FriendSort->onOrder();
  // Stable, so that friends of one key keep their order.
  std::ranges::stable_sort(m_Friends, [this, up](const Shared<FriendDTO>& a, const Shared<FriendDTO>& b) {
    return FriendSort::Precedes(*a, *b, m_FriendSort->SortNumber(), up);
  });
  return m_Friends;
}

void CampFriendListManager::ShowFriendSortPopup() {
  if (m_FriendSort) m_FriendSort->onOpen();
}

void CampFriendListManager::CreateMainCard(Ref<GameObject> parent, Shared<FriendDTO> friendData) {
  if (!parent || !friendData || !friendData->CardMaster()) return;
  parent->DestroyChildren();
  const Ref<UIIconBuilder> builder = IconBuilder();
  if (!builder) return;
  const auto icon =
      builder->CreateCardM(parent, friendData->IsAwake(), friendData->CardMaster(), friendData->LimitBreak());
  if (!icon) return;
  icon->GetTransform().SetLocalPosition(Vec3(0));
  // Through the icon, whose button takes taps only while it has something to call.
  icon->SetOnClick(Bind(this, [this, friendData] {
    PlaySe(100002);
    DispatchViewEvent(CampEvent::GotoProfile, friendData);
  }));
}

// The old decoration is removed before the new one is looked up, so a reused row doesn't keep the
// previous friend's when this friend has none.
void CampFriendListManager::CreateDecoration(Ref<GameObject> parent, Shared<FriendDTO> friendData) {
  if (!parent || !friendData) return;
  parent->DestroyChildren();
  if (!friendData->DecorationMaster()) return;
  if (const Ref<UIIconBuilder> builder = IconBuilder())
    builder->CreateDecorationS(parent, friendData->DecorationMaster(), {});
}

}  // namespace tunora
