#pragma once

#include "engine/text/text.h"
#include "proxies/friend/friend_proxy.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/player/friend/friend_sort.h"

namespace engine {
class GridLayout;
class Toggle;
}  // namespace engine

namespace tunora {

class ButtonCover;
class FriendDialog;
class FriendNode;
class Slide;

/// The friend page's header: the counts of each tab, the sort and order buttons, reject-all, and the search with the
/// player's own ID.
class FriendHeader : public UIBasePage {
  COMPONENT(FriendHeader, UIBasePage);

 public:
  void SetFriendListData(int num, int max, Action<> callback);
  void SetFriendApprovalData(std::vector<Shared<FriendDTO>> dto, int num, Action<> callback);
  void SetFriendRequestData(int num, int max, Action<> callback);
  void SetFriendSearchData(const std::string& userID, Action<> callback);
  void SetSortText();
  void SetOrder();
  void SetData(Ref<FriendSort> sort) { m_FriendSort = std::move(sort); }
  void SetFriendsDTO(std::vector<Shared<FriendDTO>> dtos) { m_FriendsDTO = std::move(dtos); }
  const Ref<FriendDialog>& Dialog() const { return m_FriendDialog; }

 private:
  enum class Form { FRIEND, APPROVAL, REQUEST, SEARCH };
  void ShowForm(Form form, int num, Action<> callback);

  void onFriendListSort();
  void onfriendListOeder();
  void onApprovalAllDelete();
  void onIDSearch();
  void onUserNameSearch();
  void onCopyID();

  std::vector<std::string> m_SortTextList;
  Ref<Text> m_SortMes;
  Ref<GameObject> m_OrderUp;
  Ref<GameObject> m_OrderDown;
  Ref<ButtonCover> m_SortButton;
  Ref<ButtonCover> m_OrderButton;
  Ref<GameObject> m_FriendListMaxObject;
  Ref<Text> m_FriendListMax;
  Ref<ButtonCover> m_FriendApprovalAllDelete;
  Ref<GameObject> m_FriendRequestObject;
  Ref<Text> m_FriendRequestMax;
  Ref<FriendDialog> m_FriendDialog;
  Ref<GameObject> m_SearchObject;
  Ref<Text> m_CopyIDText;
  Action<> m_OrderCallBack;
  Ref<FriendSort> m_FriendSort;
  std::vector<Shared<FriendDTO>> m_FriendsDTO;
};

/// The friend page: the friends, the requests received and sent, and the search, each tab with its list.
class FriendManager : public UIBasePage {
  COMPONENT(FriendManager, UIBasePage);

 public:
  using TAG_TYPE = FriendProxy::TAG_TYPE;
  static constexpr char SortPrefabName[] = "out_game/friend/friend_sort_dialog.prefab";

  /// Loads the sort dialog, then shows the tab that the proxy remembers.
  void SetData();
  void InPage();
  void OutPage();
  void onIconLoadUpdate();

 private:
  void OnStart() override;

  void onFriendList(bool _init) { ShowTab(TAG_TYPE::FRIEND_LIST, _init); }
  void onFrienAdpproval(bool _init) { ShowTab(TAG_TYPE::ADPPROVAL, _init); }
  void onFriendRequest(bool _init) { ShowTab(TAG_TYPE::REQUEST, _init); }
  void onFriendSearch(bool _init) { ShowTab(TAG_TYPE::SEARCH, _init); }
  // For the tabs' toggles, which say whether they are on.
  void OnFriendListToggle(bool isOn);
  void OnAdpprovalToggle(bool isOn);
  void OnRequestToggle(bool isOn);
  void OnSearchToggle(bool isOn);
  void ShowTab(TAG_TYPE tab, bool _init);
  void SetToggle(TAG_TYPE tag);

  void FriendList() { StartTask(LoadList(TAG_TYPE::FRIEND_LIST)); }
  void FrienAdpproval() { StartTask(LoadList(TAG_TYPE::ADPPROVAL)); }
  void FriendRequest() { StartTask(LoadList(TAG_TYPE::REQUEST)); }
  void FriendSearch(const std::string& id, const std::string& name) { StartTask(Search(id, name)); }
  Task LoadList(TAG_TYPE tab);
  Task Search(std::string id, std::string name);
  Task RefreshSearchEntry(Shared<FriendDTO> dto);
  /// The packs of the entries' cards and titles.
  Task PreloadIcons(std::vector<Shared<FriendDTO>> dtos);
  void StartList();
  void ShowEmpty(TAG_TYPE tab);
  Ref<FriendNode> AddNode();
  DateTime Now();
  void onFriendOrderChange();
  Task UpdateIconsNextFrame();
  /// Keeps the loading view up for 10 ms an entry.
  void LoadingWait(int num);
  Task HoldLoading(int num);
  static void DestroyChildObject(GameObject& parent) { parent.DestroyChildren(); }

  Ref<FriendHeader> m_FriendHeader;
  Ref<Slide> m_Slide;
  Ref<GameObject> m_ScrollView;
  Ref<GameObject> m_NoListObject;
  std::vector<Ref<GameObject>> m_NoListImage;
  Ref<FriendNode> m_FriendNode;
  std::vector<Ref<Toggle>> m_TpggleList;
  Ref<GameObject> m_ScrollViewRect;
  Ref<GameObject> m_ContentRect;
  Ref<GridLayout> m_GridLayoutGroup;
  /// Above the header.
  Ref<GameObject> m_dialogParent;
  Ref<FriendSort> m_FriendSort;
  std::vector<Ref<FriendNode>> m_FriendListNode;
  std::optional<std::string> m_NowType;
  std::vector<std::string> m_TypeList{"FriendList", "Adpproval", "Requset", "Search"};
  bool m_SetToggleFlag = false;
};

}  // namespace tunora
