#pragma once

#include "scenes/view/view_event.h"
#include "screens/events/common/event_ranking_manager.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace tunora {

class EventDetailMasterDTO;
class EventRankingUserDTO;
class SubRankingPopUp;

/// A ranked player of a gift event: the place drawn larger the higher it is, the event's point label, and a button
/// that shows the player's character ranking.
class EventSpecialRankingNode : public RankingNode {
  COMPONENT(EventSpecialRankingNode, RankingNode);

 public:
  /// Carries the player of the row whose character ranking was asked for.
  static constexpr ViewEvent<Shared<EventRankingUserDTO>> ShowRankedPlayerSubRanking{"ShowRankedPlayerSubRanking"};

  void SetInfo(const Shared<EventRankingDTO>& dto, const Shared<EventDetailMasterDTO>& detail,
               const Shared<IAssetsBinder>& binder, const Ref<UIIconBuilder>& builder);
  /// 60 for places 1 to 99, 40 up to 9,999, 26 otherwise.
  static int RankFontSize(int rank);
  void SetRankValue(int rank);
  /// Without a picture the template's label stays.
  void SetPointLabelTex(const Shared<Sprite>& spr);
  /// Without a picture the row has no button.
  void SetSubRankingBtTex(const Shared<Sprite>& spr);
  void OnShowSubRanking();

 private:
  std::vector<std::string> m_StringList;
  std::vector<Ref<Text>> m_TextList;
  Ref<Image> m_PointLabel;
  Ref<Image> m_SubRankingButton;
  Shared<EventRankingUserDTO> m_UserInfo;
};

/// The gift events' ranking: the event ranking with the event's own pictures on its rows and, for any ranked player,
/// their character ranking.
class EventSpecialRankingManager : public EventRankingManager {
  COMPONENT(EventSpecialRankingManager, EventRankingManager);

 public:
  /// The first page, with the event's plain ranking rewards as the places to jump to.
  Task Init(Action<> callback);
  /// Looks the event's point label and button pictures up, once.
  Task LoadSpecialButtonLabel();
  Task SetUpSubRanking(Shared<EventRankingUserDTO> userInfo);

 protected:
  void OnStart() override;
  void OnRowMade(const Ref<RankingNode>& row) override;
  void FillRow(const Ref<RankingNode>& row, const Shared<EventRankingDTO>& dto,
               const Shared<IAssetsBinder>& binder) override;
  /// The detail master of the event shown.
  virtual Shared<EventDetailMasterDTO> DetailMaster();

 private:
  Ref<SubRankingPopUp> m_SubRankingPopup;
  Shared<Sprite> m_LabelSpr;
  Shared<Sprite> m_ButtonSpr;
  bool m_IsLoadSpecialSpr = false;
};

}  // namespace tunora
