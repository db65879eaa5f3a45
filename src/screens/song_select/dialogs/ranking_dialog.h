#pragma once

#include "scenes/dialog/base_dialog.h"

namespace engine {
class Image;
class ScrollView;
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

class IconImageTable;
class MusicDTO;
class RankDTO;
class RankingDTO;
class RankingsDTO;
class UIIconBuilder;

/// The badge of a position in a ranking.
class RankUnit : public Component {
  COMPONENT(RankUnit, Component);

 public:
  void SetRank(int rank);

 private:
  Ref<Image> m_image;
  /// First, second, third, up to tenth, and the rest.
  std::vector<Shared<Sprite>> m_textures;
};

/// One ranked player. A tap on their card raises RankingItemClick.
class RankContents : public BaseView {
  COMPONENT(RankContents, BaseView);

 public:
  void SetItem(Shared<RankDTO> rank, UIIconBuilder& builder, const Shared<IAssetsBinder>& binder);
  void OnItem();

 private:
  Ref<Text> m_userName, m_userRank, m_userScore, m_rankingText;
  Ref<RankUnit> m_rankUnit;
  Ref<GameObject> m_cardIconParent, m_decoraionIconParent;
  Shared<RankDTO> m_rank;
};

/// The parent of a ranking's rows.
class RankList : public BaseView {
  COMPONENT(RankList, BaseView);

 public:
  void SetRankList(const RankingDTO& ranking, UIIconBuilder& builder, const Shared<IAssetsBinder>& binder);

 private:
  Ref<RankContents> m_rankListPrefab;
};

/// The best scores on a song, this week and last.
class RankingDialog : public BaseDialog {
  COMPONENT(RankingDialog, BaseDialog);

 public:
  /// The binder holds the players' cards and plates. It and the bound `onClosed` may be none.
  void Open(Shared<MusicDTO> music, Shared<RankingsDTO> rankings, Ref<UIIconBuilder> builder,
            Shared<IAssetsBinder> binder, Action<> onClosed);
  void OnToggleThisWeek() { ChangePeriod(THIS_WEEK); }
  void OnToggleLastWeek() { ChangePeriod(LAST_WEEK); }

 private:
  static constexpr int THIS_WEEK = 0;
  static constexpr int LAST_WEEK = 1;

  void ChangePeriod(int period);
  void UpdateRanking();

  Ref<Text> m_TitleLabel, m_thisWeekLabel, m_lastWeekLabel, m_myRanking, m_myScore;
  Ref<Image> m_difficultyImage;
  Ref<IconImageTable> m_difficultyImages;
  Ref<RankList> rankList;
  Ref<ScrollView> m_scrollRect;

  Ref<UIIconBuilder> m_builder;
  Shared<IAssetsBinder> m_assetsBinder;
  int m_periodValue = THIS_WEEK;
  Shared<MusicDTO> m_music;
  Shared<RankingsDTO> m_rankings;
};

}  // namespace tunora
