#pragma once

#include "engine/format/date_time.h"
#include "scenes/dialog/pop_up_controller.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/player/friend/friend_sort.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

class FriendDTO;

/// What the friend list of a room asks its page, and how it tells times.
namespace CampFriendList {
inline constexpr int64_t MINUTE = 10 * TimeSpan::MINUTE;
inline constexpr int64_t HOUR = TimeSpan::HOUR;
inline constexpr int64_t DAY = TimeSpan::DAY;
inline constexpr ViewEvent<Ref<GameObject>, Shared<FriendDTO>> CreateMainCard{"CreateMainCard"};
inline constexpr ViewEvent<Ref<GameObject>, Shared<FriendDTO>> CreateDecoration{"CreateDecoration"};
inline constexpr ViewEvent<> ShowFriendSortPopup{"ShowFriendSortPopup"};
enum SortOrder { ASCENDING = 0, DESCENDING = 1 };
}  // namespace CampFriendList

/// One friend: card, title, name, comment, room name and the sorted value; visit and profile buttons.
class CampFriendNode : public BaseView {
  COMPONENT(CampFriendNode, BaseView);

 public:
  void Setup(FriendSort::Sort sortType, const Shared<FriendDTO>& friendData, const DateTime& now);
  void UpdateFriendInfo(FriendSort::Sort sortType, const DateTime& now);
  /// Without line breaks, and cut with "..." where the box ends.
  void CheckCommentLimit(const std::string& comment);
  static std::string LoginTime(const DateTime& loginTime, const DateTime& now);
  static std::string FriendTime(const DateTime& friendTime, const DateTime& now);
  // Bound to buttons.
  void OnVisitCamp();
  void OnMoveProfile();

 private:
  Ref<GameObject> m_IconBase;
  Ref<GameObject> m_DecorationBase;
  Ref<Text> m_UserName;
  Ref<Text> m_SortTypeLabel;
  Ref<Text> m_SortType;
  Ref<Text> m_Comment;
  Ref<Text> m_CampName;
  Ref<Button> m_VisitButton;
  Shared<FriendDTO> m_Friend;
};

/// The paged list of friends, twenty a page, sorted as the sort dialog says and turned either way.
class CampFriendListPopup : public PopUpController {
  COMPONENT(CampFriendListPopup, PopUpController);

 public:
  static constexpr int MaxShowFriend = 20;
  /// The friends sorted in that order (a `CampFriendList::SortOrder`) by the key that the sort dialog holds.
  using Sorted = std::function<std::vector<Shared<FriendDTO>>(int order)>;

  /// The page's sort of its friends; set before the list opens.
  void SetSort(Sorted sort) { m_sort = std::move(sort); }
  void Open(std::vector<Shared<FriendDTO>> friends, int friendMax, int64_t serverTime, bool sortOrder,
            FriendSort::Sort sortType);
  // Bound to buttons.
  void NextList();
  void BackList();
  void ShowSortPopup();
  void ChangeSortOrder();
  /// After OK in the sort dialog, with the key chosen.
  void ChangeSortType(FriendSort::Sort type);
  void UpdateSortTypeLabel(FriendSort::Sort type);
  /// Turns the order over.
  void UpdateSortOrderLabel();

 private:
  Task SetupTask(bool sortOrder, FriendSort::Sort sortType);
  Task CreateFriendList();
  void ApplySort();

  Ref<Text> m_FriendValue;
  Ref<Text> m_ShowValue;
  Ref<Button> m_Next;
  Ref<Button> m_Back;
  Ref<Button> m_SortType;
  Ref<Button> m_SortOrder;
  Shared<Sprite> m_AscendingSprite;
  Shared<Sprite> m_DescendingSprite;
  Ref<ScrollView> m_FriendList;
  Ref<CampFriendNode> m_NodePrefab;
  Ref<GameObject> m_NoFriend;
  std::vector<Ref<CampFriendNode>> m_Nodes;
  std::vector<Shared<FriendDTO>> m_Friends;
  int m_MaxPage = 0;
  int m_NowPage = 1;
  bool m_IsCreatedNode = false;
  Ref<Text> m_SortTypeLabel;
  FriendSort::Sort m_SelectSortType = FriendSort::Sort::LOGIN;
  Ref<Image> m_SortOrderIcon;
  Ref<Text> m_SortOrderLabel;
  CampFriendList::SortOrder m_SelectSortOrder = CampFriendList::ASCENDING;
  Sorted m_sort;
  DateTime m_ServerTime;
  TaskHandle m_Building;
};

/// The page of the friend list: it fetches the friends, keeps the sort dialog and answers the list's questions.
class CampFriendListManager : public UIBasePage {
  COMPONENT(CampFriendListManager, UIBasePage);

 public:
  void Open();
  void Close();
  bool IsActive() const;
  /// Its friends sorted in that order by the sort dialog's key; the dialog keeps the order.
  std::vector<Shared<FriendDTO>> SortFriendList(int order);
  void ShowFriendSortPopup();
  void CreateMainCard(Ref<GameObject> parent, Shared<FriendDTO> friendData);
  void CreateDecoration(Ref<GameObject> parent, Shared<FriendDTO> friendData);

 protected:
  void OnStart() override;

 private:
  Task SetupTask();

  Ref<CampFriendListPopup> m_FriendList;
  Ref<FriendSort> m_FriendSort;
  std::vector<Shared<FriendDTO>> m_Friends;
  TaskHandle m_Opening;
};

}  // namespace tunora
