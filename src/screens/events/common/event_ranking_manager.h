#pragma once

#include "foundation/async/answer.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/events/common/event_view_events.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

namespace tunora {

class EventProxy;
class EventRankingDTO;
class EventRankingsDTO;
class SelectRankingPopUp;

/// Opens the packs of the ranked players' cards and decorations in a new binder that the page's scene keeps under the
/// key. It fails once the page has gone.
Answer<> BindRankingPacks(BasePage& page, const std::vector<Shared<EventRankingDTO>>& rows, const std::string& key);

/// One ranked player: place, name, points, the main card (which opens the player's profile) and a title.
class RankingNode : public BaseView {
  COMPONENT(RankingNode, BaseView);

 public:
  void SetInfo(const Shared<EventRankingDTO>& dto, const Shared<IAssetsBinder>& binder,
               const Ref<UIIconBuilder>& builder);
  void OnMoveProfile();

 protected:
  Ref<Text> m_RankValue;
  Ref<GameObject> m_ProfileIcon;
  Ref<GameObject> m_DecorationBase;
  Ref<Text> m_UserName;
  Ref<Text> m_PointValue;
  Ref<GameObject> m_Here;
  std::string m_DisplayCode;
};

/// An event's ranking, a hundred places at a time, with jumps to the player's own place and to the first place of a
/// reward tier.
class EventRankingManager : public UIBasePage {
  COMPONENT(EventRankingManager, UIBasePage);

 public:
  static constexpr int ROWS_PER_PAGE = 100;
  static constexpr std::array<const char*, 2> AssetsBinderKeys{"Key1", "Key2"};

  /// The tiers are the event's ranking rewards; those of the plain kind are the borders to jump to.
  Task Init(std::vector<Shared<EventRankingRewardMasterDTO>> dtos, Action<> callback);
  Task UpdateRankingInfo(bool searchOwn, bool useMaster = false);

  void OnClickOpenSelectRanking();
  void OnMoveMyRanking();
  void OnNextPage();
  void OnPreviousPage();
  void MoveProfile(std::string displayCode);

  /// The first place shown, less one.
  int RankingCount() const { return m_RankingCount; }

 protected:
  void OnStart() override;
  /// The page that starts at RankingCount, or the one that holds the player.
  virtual Answer<Shared<EventRankingsDTO>> GetRanking(bool searchOwn);
  /// The kind of reward tier whose borders the list offers to jump to.
  virtual EventRankingRewardMasterDTO::RewardType TierType() const;
  /// Under which the pictures of the page shown (0 or 1) are held in the scene. Two lists on one screen hold theirs
  /// apart, so that one list's next page does not let go of the other's pictures.
  virtual std::string BinderKey(int keyIndex) const { return AssetsBinderKeys.at(keyIndex); }
  /// The view event that tells the player's place after each load.
  virtual ViewEvent<int> MyRankMessage() const { return EventSubMessage::UpdateMyRank; }
  /// A row view, once when it is made for the pool.
  virtual void OnRowMade(const Ref<RankingNode>& /*row*/) {}
  /// Fills a row view with a row of the page shown.
  virtual void FillRow(const Ref<RankingNode>& row, const Shared<EventRankingDTO>& dto,
                       const Shared<IAssetsBinder>& binder);

  EventProxy* m_Proxy = nullptr;

 private:
  void SetRankingCount(int count);
  /// Loads the page from that start, unless a page is loading already.
  void Reload(bool searchOwn, int start);
  void ShowNobody();
  void ShowRows(const Shared<IAssetsBinder>& binder);
  void ScrollToRow(int index);

  Ref<Text> m_Title;
  Ref<ScrollView> m_RankingScrollView;
  Ref<RankingNode> m_RankingNodePrefab;
  Ref<Text> m_NowShowRanking;
  Ref<Button> m_RightButton;
  Ref<Button> m_LeftButton;
  Ref<Text> m_SelectRanking;
  Ref<GameObject> m_GotoMyRanking;
  Ref<GameObject> m_SelectRankingPopUpButton;
  Ref<SelectRankingPopUp> m_SelectRankingPopup;
  Ref<GameObject> m_NoUsers;
  Ref<GameObject> m_DisableCover;

  std::vector<Ref<RankingNode>> m_RankingNodes;
  int m_RankingCount = 0;
  /// The start of the page on screen, to which a page that does not come leaves the count.
  int m_shownRankingCount = 0;
  std::vector<Shared<EventRankingRewardMasterDTO>> m_RankingRewards;
  std::vector<Shared<EventRankingDTO>> m_RankingList;
  int m_MaxJoinUser = 0;
  int m_KeyIndex = 0;
  int m_OwnIndex = 0;
  TaskHandle m_loading;
};

}  // namespace tunora
