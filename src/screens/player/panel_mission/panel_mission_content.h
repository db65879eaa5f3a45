#pragma once

#include "engine/core/task.h"
#include "scenes/view/base_view.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

enum class PanelStatus;
class AnimatorAction;
class PanelMissionDTO;
class PanelSheetContent;
class PanelSheetDTO;
class PanelSheetList;
class UIIconBuilder;

/// The prize of the sheet in view, and its stamp.
class PanelMissionContentReward : public BaseView {
  COMPONENT(PanelMissionContentReward, BaseView);

 public:
  void Setup(Shared<PanelMissionDTO> panelMission, int sheetIndex);
  void UpdateReward(int sheetIndex);
  void ShowReward() { SetCanvasGroupOpacity(1); }
  void HideReward() { SetCanvasGroupOpacity(0); }
  /// By a fade.
  void SetCanvasGroupOpacity(float opacity);

  void SetClearMark(bool isShown) { m_ClearParent->SetActive(isShown); }
  void StartIdleAnimation();
  /// Stamps the prize, and ends once it has come down; does nothing for a sheet that has its stamp.
  Task ShowReceive(PanelStatus status);

 private:
  Ref<RawImage> m_RewardImage;
  Ref<CanvasGroup> m_RewardCanvasGroup;
  Ref<GameObject> m_ClearParent;
  Ref<AnimatorAction> m_ClearMarkAnimator;
  /// Lifts the stamp above its neighbours while it comes down.
  Ref<Canvas> m_ClearMarkCanvas;
  Shared<PanelMissionDTO> m_PanelMission;
};

/// One panel mission: its title, its end, its sheets and their prize. Bind the callbacks.
class PanelMissionContent : public BaseView {
  COMPONENT(PanelMissionContent, BaseView);

 public:
  /// Ends once its sheets are made.
  Task Setup(Shared<PanelMissionDTO> panelMission, Ref<UIIconBuilder> iconBuilder, int64_t serverTime);
  bool IsPanelSheetSliding() const;
  Ref<PanelSheetContent> GetPanelSheetContent() const;
  /// Stamps the prize of the sheet in view, and ends once it is stamped, at once for a prize stamped already.
  Task Receive();
  /// Whether a later sheet is still open.
  bool IsMoveNextSheet(const PanelSheetDTO& sheet) const;
  /// Slides on, round the ring, to the first open sheet. False when there is none.
  bool MoveNextSheet();
  void UpdateTransitionButton(bool enable);

 private:
  void OnMove(float rate);
  void OnMoveEnd();

  Ref<PanelSheetList> m_PanelSheetList;
  Ref<RawImage> m_TitleImage;
  Ref<Text> m_LimitDate;
  Ref<PanelMissionContentReward> m_Reward;
  Shared<PanelMissionDTO> m_PanelMission;
  int m_currentIndex = 0;
  float m_prevRate = 0;
};

/// Celebrates a completed sheet until it is tapped.
class PanelMissionAchevementReward : public BaseView {
  COMPONENT(PanelMissionAchevementReward, BaseView);

 public:
  void Setup(const PanelSheetDTO& sheet);
  void Open();
  void Close();
  /// Ends at the first tap from now on.
  Task AwaitTap();

 private:
  Ref<RawImage> m_TitleImage;
  Ref<RawImage> m_RewardImage;
  Ref<Text> m_DescriptionText;
  Ref<Animator> m_Animator;
  Ref<GameObject> m_TapPlace;
};

/// The layer that the mission page lays over itself.
class PanelMissionEffect : public BaseView {
  COMPONENT(PanelMissionEffect, BaseView);

 public:
  Ref<PanelMissionAchevementReward> AchevementReward() const { return m_PanelMissionAchevementReward; }

 private:
  Ref<PanelMissionAchevementReward> m_PanelMissionAchevementReward;
};

}  // namespace tunora
