/*
 * Runs the friend page: a tab is chosen, its players are requested, sorted and turned into rows,
 * and the header changes to suit the tab. The sort dialog has to be loaded before a tab is shown,
 * because both the header and the list loading read the current sort from it. When an action on a
 * player has ended, the friend dialog reports it by a view event, and the handlers here reload a
 * list or refill a single row. The rows, the header's copy of the players and the sort dialog must
 * agree on the order, so a change of sort or direction goes through onFriendOrderChange.
 */
#include "screens/player/friend/friend_manager.h"

#include "engine/assets/prefab.h"
#include "engine/device/device.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/toggle.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/unix_time.h"
#include "foundation/utils/utils.h"
#include "proxies/root/root_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/profile/decoration_master_dto.h"
#include "records/settings/system_config_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/icons/decoration_icon.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/paging/slide.h"
#include "scenes/widgets/button_helpers.h"
#include "screens/player/friend/friend_dialog.h"
#include "screens/player/friend/friend_node.h"

namespace tunora {
namespace {

using FriendSortSaveKeys::KEY_LIST;
using TAG_TYPE = FriendProxy::TAG_TYPE;

/// What sets a list tab apart: where its order is kept and the kind of its list.
struct ListTab {
  KEY_LIST key;
  FriendSort::Type type;
};

// The two request tabs sort by the same rules but store their order under separate keys, so a
// change in one leaves the other as it was. LoadList is not started for SEARCH, so the default
// stands for the friend list.
ListTab ListOf(TAG_TYPE tab) {
  switch (tab) {
    case TAG_TYPE::ADPPROVAL: return {KEY_LIST::FRIEND_ADPPROVAL, FriendSort::Type::WAIT_APPROVAL};
    case TAG_TYPE::REQUEST: return {KEY_LIST::FRIEND_REQUSET, FriendSort::Type::WAIT_APPROVAL};
    default: return {KEY_LIST::FRINED_LIST, FriendSort::Type::IS_FRIEND};
  }
}

constexpr int LOADING_MILLISECONDS_PER_ENTRY = 10;

}  // namespace

DESCRIBE(FriendHeader) {
  REQUIRED_FIELDS(m_SortTextList, m_SortMes, m_OrderUp, m_OrderDown, m_SortButton, m_OrderButton, m_FriendListMaxObject,
                  m_FriendListMax, m_FriendApprovalAllDelete, m_FriendRequestObject, m_FriendRequestMax, m_FriendDialog,
                  m_SearchObject, m_CopyIDText);
  ACTIONS(onFriendListSort, onfriendListOeder, onApprovalAllDelete, onIDSearch, onUserNameSearch, onCopyID);
}

// The sort's number is the index into m_SortTextList, so the texts must stand in the order of the
// Sort values. A number beyond the list clears the label, as does a negative one, which the cast
// makes huge.
void FriendHeader::SetSortText() {
  const auto index = static_cast<size_t>(m_FriendSort->SortNumber());
  m_SortMes->SetText(index < m_SortTextList.size() ? m_SortTextList[index] : "");
}

void FriendHeader::SetOrder() {
  m_OrderUp->SetActive(m_FriendSort->OrderUp());
  m_OrderDown->SetActive(!m_FriendSort->OrderUp());
}

// Shared by the four setters below. It reads the sort and direction from m_FriendSort, so the sort
// dialog must already hold the settings of the tab to be shown.
void FriendHeader::ShowForm(Form form, int num, Action<> callback) {
  SetSortText();
  SetOrder();
  // Replaces the last tab's callback, so that the order button acts on the list now shown.
  m_OrderCallBack = std::move(callback);
  const bool isSearch = form == Form::SEARCH;
  m_FriendListMaxObject->SetActive(form == Form::FRIEND);
  m_FriendApprovalAllDelete->Owner().SetActive(form == Form::APPROVAL);
  m_FriendRequestObject->SetActive(form == Form::REQUEST);
  m_SearchObject->SetActive(isSearch);
  m_SortButton->Owner().SetActive(!isSearch);
  m_OrderButton->Owner().SetActive(!isSearch);
  // With no entries there is nothing to sort, so both buttons are covered. SEARCH also passes 0,
  // but its buttons are hidden and need no cover.
  m_SortButton->SetCover(!isSearch && num == 0);
  m_OrderButton->SetCover(!isSearch && num == 0);
  m_FriendApprovalAllDelete->SetCover(form == Form::APPROVAL && num == 0);
}

void FriendHeader::SetFriendListData(int num, int max, Action<> callback) {
  ShowForm(Form::FRIEND, num, std::move(callback));
  m_FriendListMax->SetText(Format("{0}/{1}", num, max));
}

// The players must come in the order shown, since reject-all hands them to the dialog as they are
// and the dialog limits how many it sends.
void FriendHeader::SetFriendApprovalData(std::vector<Shared<FriendDTO>> dto, int num, Action<> callback) {
  ShowForm(Form::APPROVAL, num, std::move(callback));
  m_FriendsDTO = std::move(dto);
}

void FriendHeader::SetFriendRequestData(int num, int max, Action<> callback) {
  ShowForm(Form::REQUEST, num, std::move(callback));
  m_FriendRequestMax->SetText(Format("{0}/{1}", num, max));
}

void FriendHeader::SetFriendSearchData(const std::string& userID, Action<> callback) {
  ShowForm(Form::SEARCH, 0, std::move(callback));
  m_CopyIDText->SetText(userID);
}

void FriendHeader::onFriendListSort() {
  PlaySe(SE::COM_OK_S);
  m_FriendSort->onOpen();
}

// The direction has to change first: both SetOrder and the callback read the new one from the sort
// dialog.
void FriendHeader::onfriendListOeder() {
  PlaySe(SE::COM_OK_S);
  m_FriendSort->onOrder();
  SetOrder();
  Utils::Call(m_OrderCallBack);
}

void FriendHeader::onApprovalAllDelete() {
  PlaySe(SE::COM_OK_S);
  m_FriendDialog->onAllDeleteOpen(m_FriendsDTO);
}

void FriendHeader::onIDSearch() {
  PlaySe(SE::COM_OK_S);
  m_FriendDialog->onIDSearchOpen();
}

void FriendHeader::onUserNameSearch() {
  PlaySe(SE::COM_OK_S);
  m_FriendDialog->onUserNameSearchOpen();
}

void FriendHeader::onCopyID() {
  PlaySe(SE::COM_OK_S);
  Device::Current().SetClipboardText(m_CopyIDText->GetText());
  DialogBuilder::OpenNoTitleOkDialog(LocalizationManager::GetText("friend_header/copy"));
}

DESCRIBE(FriendManager) {
  REQUIRED_FIELDS(m_FriendHeader, m_Slide, m_ScrollView, m_NoListObject, m_NoListImage, m_FriendNode, m_TpggleList,
                  m_ScrollViewRect, m_ContentRect, m_GridLayoutGroup, m_dialogParent);
  ACTIONS(OnFriendListToggle, OnAdpprovalToggle, OnRequestToggle, OnSearchToggle, onIconLoadUpdate);
}

void FriendManager::OnStart() {
  InPage();
  AddViewEventHandler(FriendDialogEvent::Released, &FriendManager::FriendList);
  AddViewEventHandler(FriendDialogEvent::ApprovalRefused, &FriendManager::FrienAdpproval);
  AddViewEventHandler(FriendDialogEvent::Approved, &FriendManager::FrienAdpproval);
  // Reloads just while the request tab is shown; otherwise the sent requests would replace the
  // list of another tab.
  AddViewEventHandler(FriendDialogEvent::RequestWithdrawn, [this] {
    if (m_NowType == m_TypeList[static_cast<size_t>(TAG_TYPE::REQUEST)]) FriendRequest();
  });
  // Refills the one row of the player asked, so the search results stay in place without a new
  // search.
  AddViewEventHandler(FriendDialogEvent::Requested,
                      [this](Shared<FriendDTO> dto) { StartTask(RefreshSearchEntry(std::move(dto))); });
  AddViewEventHandler(FriendDialogEvent::SearchId, [this](std::string id) { FriendSearch(id, ""); });
  AddViewEventHandler(FriendDialogEvent::SearchName, [this](std::string name) { FriendSearch("", name); });
}

void FriendManager::InPage() { m_Slide->onRightIn(); }

void FriendManager::OutPage() { m_Slide->onRightOut(); }

void FriendManager::SetData() {
  LoadAssetAsync<Prefab>(SortPrefabName, [this](Shared<Prefab> prefab) {
    m_FriendSort = Instantiate<FriendSort>(prefab, m_dialogParent);
    m_FriendSort->GetTransform().SetLocalPosition(Vec2{0, 0});
    m_FriendSort->GetTransform().SetLocalScale(1);
    // Must precede ShowTab, whose loading makes the header read its sort and direction.
    m_FriendHeader->SetData(m_FriendSort);
    const TAG_TYPE tab = GetProxy<FriendProxy>().TagType();
    // Moves the toggles without loading anything; the ShowTab call after it then loads the tab
    // once, and without the tap sound.
    SetToggle(tab);
    ShowTab(tab, true);
  });
}

// Changing a toggle can call its handler, which ends in ShowTab. The flag makes ShowTab return at
// once meanwhile, so the toggles can be set from code without starting a load.
void FriendManager::SetToggle(TAG_TYPE tag) {
  m_SetToggleFlag = true;
  for (size_t index = 0; index < m_TpggleList.size(); ++index) {
    m_TpggleList[index]->SetIsOn(index == static_cast<size_t>(tag));
  }
  m_SetToggleFlag = false;
}

void FriendManager::OnFriendListToggle(bool isOn) {
  if (isOn) onFriendList(false);
}

void FriendManager::OnAdpprovalToggle(bool isOn) {
  if (isOn) onFrienAdpproval(false);
}

void FriendManager::OnRequestToggle(bool isOn) {
  if (isOn) onFriendRequest(false);
}

void FriendManager::OnSearchToggle(bool isOn) {
  if (isOn) onFriendSearch(false);
}

// Does nothing for the tab already shown. m_NowType starts without a value, so the first call gets
// through whichever tab it names. The names in m_TypeList must follow the order of TAG_TYPE, and a
// tab without a name makes at() throw.
void FriendManager::ShowTab(TAG_TYPE tab, bool _init) {
  const std::string& text = m_TypeList.at(static_cast<size_t>(tab));
  if (m_SetToggleFlag || m_NowType == text) return;
  m_NowType = text;
  GetProxy<FriendProxy>().SetTagType(tab);
  if (!_init) PlaySe(SE::COM_OK_S);
  // Search goes its own way because its results have no sort key and no request of the kind
  // LoadList chooses from.
  if (tab == TAG_TYPE::SEARCH) return FriendSearch("", "");
  StartTask(LoadList(tab));
}

// Destroys the rows and drops their references together, so that later passes over
// m_FriendListNode meet no row of the former list.
void FriendManager::StartList() {
  DestroyChildObject(*m_ScrollView);
  m_FriendListNode.clear();
}

// Pictures are indexed by TAG_TYPE. All are hidden first, as the one of the tab shown before may
// still be on.
void FriendManager::ShowEmpty(TAG_TYPE tab) {
  m_NoListObject->SetActive(true);
  for (const auto& image : m_NoListImage) image->SetActive(false);
  m_NoListImage.at(static_cast<size_t>(tab))->SetActive(true);
}

DateTime FriendManager::Now() { return UnixTime::FromUnixTime(ServerTime()); }

// The caller has to fill the row straight away, because sorting and RefreshSearchEntry read the
// player of each row in m_FriendListNode without a null check.
Ref<FriendNode> FriendManager::AddNode() {
  const auto node = Clone(m_FriendNode, &*m_ScrollView);
  node->Owner().SetActive(true);
  node->GetTransform().SetLocalPosition(Vec2{0, 0});
  node->GetTransform().SetLocalScale(1);
  node->SetFriendDialog(m_FriendHeader->Dialog());
  m_FriendListNode.push_back(node);
  return node;
}

// Takes the players by value so that the coroutine owns its list. An awakened card uses a
// different pack from the normal one, so the choice here must match what the icon will show.
Task FriendManager::PreloadIcons(std::vector<Shared<FriendDTO>> dtos) {
  PackPaths packs;
  for (const auto& dto : dtos) {
    if (const auto& card = dto->CardMaster()) {
      packs.push_back(dto->IsAwake() ? card->AssetBundleAwakeName() : card->AssetBundleNormalName());
    }
    if (const auto& decoration = dto->DecorationMaster()) packs.push_back(decoration->AssetBundleName());
  }
  // A record may have no pack name; such entries are removed before the request.
  std::erase(packs, "");
  co_await RequestPreload(packs);
}

Task FriendManager::LoadList(TAG_TYPE tab) {
  const LoadingViewHold loading = HoldLoadingView();
  StartList();
  FriendProxy& proxy = GetProxy<FriendProxy>();
  const int requestMax = tab == TAG_TYPE::REQUEST ? RootProxy()->SystemConfig()->FriendToRequsetMax() : 0;
  // Left empty until the tab picks its request. Just one of the three conditions can hold, and
  // SEARCH meets none, so this must not be called for SEARCH: the optional is dereferenced below
  // without a test.
  std::optional<Answer<FriendProxy::Players>> answer;
  if (tab == TAG_TYPE::FRIEND_LIST) answer = proxy.RequestFriend();
  if (tab == TAG_TYPE::ADPPROVAL) answer = proxy.RequestFromFriend();
  if (tab == TAG_TYPE::REQUEST) answer = proxy.RequestToFriend();
  const auto players = co_await *answer;
  // Without an answer the list stays empty and the header keeps its state.
  if (!players) co_return;
  const ListTab list = ListOf(tab);
  const int friendMax = GetProxy<UserProxy>().LoginInfo()->User()->UserRankMaster()->FriendCountMax();

  if (players->empty()) {
    // Needed for an empty list too: the header setters that follow read the sort and direction,
    // which would otherwise still be those of the former tab.
    m_FriendSort->SetData(list.key, list.type);
    if (tab == TAG_TYPE::FRIEND_LIST) m_FriendHeader->SetFriendListData(0, friendMax, {});
    if (tab == TAG_TYPE::ADPPROVAL) m_FriendHeader->SetFriendApprovalData({}, 0, {});
    if (tab == TAG_TYPE::REQUEST) m_FriendHeader->SetFriendRequestData(0, requestMax, {});
    co_return ShowEmpty(tab);
  }

  m_NoListObject->SetActive(false);
  co_await PreloadIcons(*players);
  // Taken once, after the wait for the packs, so that all rows measure their times against the
  // same moment.
  const DateTime now = Now();
  // Has to run before the header setters, as it switches the sort dialog to this tab's settings.
  // The players come back sorted, so the rows can be created in order without a call to
  // onFriendOrderChange.
  const auto sorted = m_FriendSort->SetData(*players,
                                            Bind(this,
                                                 [this] {
                                                   // A new sort also changes the label. The order
                                                   // button gets the plain reorder callback below,
                                                   // since it changes only the arrow, which the header
                                                   // updates itself.
                                                   onFriendOrderChange();
                                                   m_FriendHeader->SetSortText();
                                                 }),
                                            list.key, list.type);
  const int count = static_cast<int>(players->size());
  const auto reorder = Bind(this, &FriendManager::onFriendOrderChange);
  if (tab == TAG_TYPE::FRIEND_LIST) m_FriendHeader->SetFriendListData(count, friendMax, reorder);
  if (tab == TAG_TYPE::ADPPROVAL) m_FriendHeader->SetFriendApprovalData(sorted, count, reorder);
  if (tab == TAG_TYPE::REQUEST) m_FriendHeader->SetFriendRequestData(count, requestMax, reorder);
  for (const auto& dto : sorted) {
    const auto node = AddNode();
    if (tab == TAG_TYPE::FRIEND_LIST) node->SetFriendList(dto, now, m_FriendSort->SortNumber());
    if (tab == TAG_TYPE::ADPPROVAL) node->SetApprovalList(dto, now, m_FriendSort->SortNumber());
    if (tab == TAG_TYPE::REQUEST) node->SetRequestList(dto, now, m_FriendSort->SortNumber());
  }
  onIconLoadUpdate();
  LoadingWait(count);
}

// Takes copies of the strings, because the caller's may be temporaries that are gone by the time
// the coroutine resumes. Results keep the order of the answer.
Task FriendManager::Search(std::string id, std::string name) {
  const LoadingViewHold loading = HoldLoadingView();
  StartList();
  const auto players = co_await GetProxy<FriendProxy>().RequestFriendSearch(id, name);
  if (!players) co_return;
  const std::string& ownCode = GetProxy<UserProxy>().LoginInfo()->User()->DisplayCode();
  if (players->empty()) {
    m_FriendHeader->SetFriendSearchData(ownCode, {});
    co_return ShowEmpty(TAG_TYPE::SEARCH);
  }
  m_NoListObject->SetActive(false);
  co_await PreloadIcons(*players);
  const DateTime now = Now();
  m_FriendHeader->SetFriendSearchData(ownCode, [] {});
  for (const auto& dto : *players) AddNode()->SetSearchList(dto, now);
  onIconLoadUpdate();
  LoadingWait(static_cast<int>(players->size()));
}

// Compares display codes rather than pointers, because the record in the event need not be the
// object the row holds. A player who isn't listed is ignored.
Task FriendManager::RefreshSearchEntry(Shared<FriendDTO> dto) {
  const auto node = std::ranges::find_if(
      m_FriendListNode, [&](const auto& each) { return each->FriendDTOData()->DisplayCode() == dto->DisplayCode(); });
  if (node == m_FriendListNode.end()) co_return;
  // Keeps a reference of its own: if another list is loaded during the wait, m_FriendListNode is
  // cleared and the iterator no longer valid.
  const Ref<FriendNode> entry = *node;
  const LoadingViewHold loading = HoldLoadingView();
  co_await PreloadIcons({dto});
  // The row may have been destroyed during the wait.
  if (!entry) co_return;
  entry->SetSearchList(dto, Now());
  onIconLoadUpdate();
}

// Reuses the rows instead of building them again: they are detached, sorted in the vector and
// attached in the new order, which is the order the grid lays them out in.
void FriendManager::onFriendOrderChange() {
  Transform& content = m_ContentRect->GetTransform();
  // Scrolls back to the top and leaves the horizontal position alone.
  content.SetAnchoredPosition({content.AnchoredPosition().x, 0});
  for (const auto& node : m_FriendListNode) node->Owner().SetParent(nullptr);
  const FriendSort::Sort sort = m_FriendSort->SortNumber();
  const bool orderUp = m_FriendSort->OrderUp();
  // For a sort outside this range the rows keep their order. Precedes must return false for equal
  // players, as std::ranges::sort requires a strict ordering; ties may come out in either order.
  if (sort >= FriendSort::Sort::LOGIN && sort <= FriendSort::Sort::APPROVAL) {
    std::ranges::sort(m_FriendListNode, [&](const auto& a, const auto& b) {
      return FriendSort::Precedes(*a->FriendDTOData(), *b->FriendDTOData(), sort, orderUp);
    });
  }
  std::vector<Shared<FriendDTO>> shown;
  for (const auto& node : m_FriendListNode) {
    node->Owner().SetParent(m_ScrollView);
    node->GetTransform().SetLocalPosition(Vec2{0, 0});
    node->GetTransform().SetLocalScale(1);
    node->SortTextChange(sort);
    shown.push_back(node->FriendDTOData());
  }
  // Keeps reject-all in step with the order now on screen.
  m_FriendHeader->SetFriendsDTO(std::move(shown));
  // The rows were just put at zero and get their places when the grid lays them out, so the check
  // of which are in view waits for the next frame.
  StartTask(UpdateIconsNextFrame());
}

Task FriendManager::UpdateIconsNextFrame() {
  co_await NextFrame{};
  onIconLoadUpdate();
}

// Keeps textures only for rows in or near the view, with a margin of one cell. With a cell height
// of 100, a view of 500 and the content scrolled by 300, rows with y from -200 down to -900 are
// loaded: y = -150 gives 50 > 0, too far above, and y = -950 gives -50 < 0, too far below.
void FriendManager::onIconLoadUpdate() {
  const float content = m_ContentRect->GetTransform().AnchoredPosition().y;
  const float cell = m_GridLayoutGroup->CellSize().y;
  const float view = m_ScrollViewRect->GetTransform().Size().y;
  for (const auto& node : m_FriendListNode) {
    const float y = node->GetTransform().AnchoredPosition().y;
    const bool isFar = y + content - cell > 0 || view + y + content + cell < 0;
    const auto& card = node->SceneCardIconData();
    const auto& decoration = node->DecorationIconData();
    if (isFar) {
      if (card) card->DeleteCardTexture();
      if (decoration) decoration->DeleteCardTexture();
    } else {
      if (card) card->LoadCardTexture(AssetsBinder());
      if (decoration) decoration->LoadCardTexture();
    }
  }
}

void FriendManager::LoadingWait(int num) { StartTask(HoldLoading(num)); }

// The cast comes before the division, so short lists still wait: 5 entries give 0.05 seconds,
// where whole numbers would give 0.
Task FriendManager::HoldLoading(int num) {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Seconds{static_cast<float>(num * LOADING_MILLISECONDS_PER_ENTRY) / 1000};
}

}  // namespace tunora
