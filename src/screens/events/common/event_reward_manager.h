#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Button;
class ScrollView;
class Text;
class Toggle;
}  // namespace engine

namespace tunora {

class EventPointRewardMasterDTO;
class EventRankingRewardDetailMasterDTO;
class EventRankingRewardMasterDTO;
class EventRepeatMasterDTO;
class ExtraRewardDialog;
class RepeatRewardNode;
class RewardDTO;

/// One point reward: at how many points, what, and whether it is reached. A reward with an extra one gets a button
/// that shows both.
class PointRewardNode : public Component {
  COMPONENT(PointRewardNode, Component);

 public:
  void SetInfo(const std::string& title, bool isClear, const Shared<RewardDTO>& dto, const Ref<UIIconBuilder>& builder);
  void CreateIcon(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& builder);
  void SetExRewardInfo(const Shared<EventPointRewardMasterDTO>& pointReward,
                       Action<Shared<RewardDTO>, Shared<RewardDTO>> exRewardOpen);

 protected:
  Ref<Text> m_Title;
  Ref<Text> m_RewardName;
  Ref<GameObject> m_ClearIcon;
  Ref<GameObject> m_ItemIcon;
  Ref<Button> m_ExRewardButton;
};

/// One reward of a band of ranks: its icon and name.
class RankingRewardLine : public Component {
  COMPONENT(RankingRewardLine, Component);

 public:
  void SetInfo(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& builder);

 private:
  Ref<GameObject> m_icon;
  Ref<Text> m_name;
};

/// A band of ranks and its rewards: a title, a line for each reward, and a spacer, laid beside it in its list.
class RankingRewardNode : public Component {
  COMPONENT(RankingRewardNode, Component);

 public:
  /// Items and cards always with their quantity, also 1; rooms, stories and backgrounds by name; others empty.
  static std::string RewardName(const RewardDTO& dto);

  void SetInfo(const std::string& title, const std::vector<Shared<EventRankingRewardDetailMasterDTO>>& dtos,
               const Ref<UIIconBuilder>& builder);

 private:
  Ref<Text> m_Title;
  Ref<RankingRewardLine> m_RewardNode;
  Ref<GameObject> m_Spacer;
};

/// An event's rewards in three tabs: for points (with the repeat reward after them), for ranks, and the decorations.
class EventRewardManager : public UIBasePage {
  COMPONENT(EventRewardManager, UIBasePage);

 public:
  /// `repeatPointReward` may be none.
  Task Init(std::vector<Shared<EventPointRewardMasterDTO>> points,
            std::vector<Shared<EventRankingRewardMasterDTO>> rankings, Shared<EventRepeatMasterDTO> repeatPointReward,
            int havePoint, Action<> callback);
  void OnExtraRewardDialog(Shared<RewardDTO> reward, Shared<RewardDTO> exReward);
  /// Scrolls the list so that the row at `index`, of rows `step` apart, is in view.
  static void ScrollTo(const Ref<ScrollView>& list, float step, int index);

 protected:
  void OnStart() override;
  /// Fills the row of a point reward; one with an extra reward shows both.
  virtual void FillPointRow(const Ref<PointRewardNode>& row, const Shared<EventPointRewardMasterDTO>& master,
                            bool isClear);

  Ref<Toggle> m_PointRewardToggle;
  Ref<GameObject> m_PointReward;
  Ref<GameObject> m_RankingReward;
  Ref<GameObject> m_DecorationReward;

 private:
  void OnTab(const Ref<Toggle>& tab, const Ref<GameObject>& list, bool isOn);

  Ref<Toggle> m_RankingRewardToggle;
  Ref<Toggle> m_DecorationRewardToggle;
  Ref<ScrollView> m_PointScrollView;
  Ref<ScrollView> m_RankingScrollView;
  Ref<ScrollView> m_DecorationScrollView;
  Ref<PointRewardNode> m_PointRewardNode;
  Ref<RepeatRewardNode> m_repeatRewardNode;
  Ref<RankingRewardNode> m_RankingRewardNode;
  Ref<PointRewardNode> m_DecorationRewardNode;
  Ref<ExtraRewardDialog> m_ExtraRewardDialogPrefab;
};

}  // namespace tunora
