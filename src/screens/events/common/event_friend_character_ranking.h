#pragma once

#include "engine/format/date_time.h"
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

class EventFriendCharacterRankingDTO;
class EventProxy;
class EventSubRankingDTO;
class FriendDTO;
class SubRankingPopUp;

/// A friend who takes part in a gift event: their card (to their profile), title, name, when they were last seen or
/// since when they are friends, and the button that shows their character ranking.
class EventFriendCharacterRankingNode : public BaseView {
  COMPONENT(EventFriendCharacterRankingNode, BaseView);

 public:
  static constexpr TimeSpan TenMinutes = TimeSpan::FromSeconds(10 * TimeSpan::MINUTE);
  static constexpr TimeSpan OneHour = TimeSpan::FromSeconds(TimeSpan::HOUR);
  static constexpr TimeSpan OneDay = TimeSpan::FromSeconds(TimeSpan::DAY);

  void Setup(Shared<EventFriendCharacterRankingDTO> entry, const Shared<Sprite>& subRankingSprite,
             const Ref<UIIconBuilder>& builder, const Shared<IAssetsBinder>& binder);
  void ChangeUserStatus(FriendSort::Sort sort, int64_t serverTime);
  /// Online within ten minutes, then minutes, hours, and calendar days up to two.
  std::string GetLoginTimeTest(int64_t serverTime) const;
  static std::string LoginTimeText(const DateTime& login, const DateTime& now);
  /// "Today", or the calendar days since the friendship.
  std::string GetFriendTimeText(int64_t serverTime) const;
  void SetupSubRankingSprite(const Shared<Sprite>& sprite);
  void OnMoveProfile();
  void OnShowSubRanking();
  const Shared<FriendDTO>& UserData() const;

 private:
  Ref<GameObject> m_cardIconFrame;
  Ref<GameObject> m_decorationFrame;
  Ref<Text> m_userName;
  Ref<Text> m_status;
  Ref<Image> m_subRankingButton;
  Shared<EventFriendCharacterRankingDTO> m_friend;
};

/// The friends who take part in the gift event, in the order the player chose (last seen, or friends since), each with
/// their character ranking a tap away.
class EventFriendCharacterRanking : public UIBasePage {
  COMPONENT(EventFriendCharacterRanking, UIBasePage);

 public:
  static constexpr char SortPrefabName[] = "out_game/friend/friend_sort_dialog.prefab";

  /// Builds and shows the list, scrolled to the top, then runs `callback`.
  Task Init(Action<> callback);
  void OnSortTargetButton();
  void OnSortOrderButton();

 protected:
  void OnStart() override;

 private:
  Task Setup();
  Task RequestAPI();
  Task LoadSubRankingSprite();
  Task PreloadAssets();
  Task InitSort();
  Task CreateNodes();
  Task SetUpSubRanking(std::string name, std::vector<Shared<EventSubRankingDTO>> rows);
  void ShowNoEventFriend();
  void SetupUserCount();
  void ChangeSortButtonText();
  void ChangeSortButtonStatus(bool enabled);
  void UpdateList();
  void OnSortStatusChange();

  Ref<GameObject> m_noEventFried;
  Ref<GameObject> m_friendList;
  Ref<ScrollView> m_scrollRect;
  Ref<EventFriendCharacterRankingNode> m_nodePrefab;
  Ref<GameObject> m_contentBase;
  Ref<Text> m_userCount;
  Ref<Button> m_sortTargetButton;
  Ref<GameObject> m_sortTargetButtonCover;
  Ref<Text> m_sortTargetButtonText;
  Ref<Button> m_sortOrderButton;
  Ref<GameObject> m_sortOrderButtonCover;
  Ref<GameObject> m_sortOrderButtonAsc;
  Ref<GameObject> m_sortOrderButtonDesc;
  Ref<SubRankingPopUp> m_subRankingPopUp;
  Shared<Sprite> m_subRankingSprite;

  EventProxy* m_eventProxy = nullptr;
  std::vector<Shared<EventFriendCharacterRankingDTO>> m_friends;
  std::vector<std::string> m_initialSortedData;
  std::vector<Ref<EventFriendCharacterRankingNode>> m_nodes;
  Ref<FriendSort> m_friendSort;
};

}  // namespace tunora
