#pragma once

#include "engine/core/task.h"
#include "scenes/lists/horizontal_list.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tunora {

class AnimatorAction;
class PanelMemberDTO;
class PanelMissionDTO;
class PanelSheetDTO;
class SceneNames;
class UIIconBuilder;

/// One cell of a sheet: its mission, its reward, a button that leads to where it is done, and its stamp.
class PanelMemberContent : public BaseView {
  COMPONENT(PanelMemberContent, BaseView);

 public:
  void Setup(Shared<PanelMemberDTO> member, const Ref<UIIconBuilder>& iconBuilder, int64_t serverTime);
  const Shared<PanelMemberDTO>& PanelMember() const { return m_member; }

  void SetClearMark(bool isShown) { m_ClearParent->SetActive(isShown); }
  void StartIdleAnimation();
  void StartClearMarkAnimation();
  void UpdateTransitionButton(bool enable);
  void OnJump();

 private:
  void SetupButton(const std::string& targetScene);

  Ref<Text> m_TitleText;
  Ref<Text> m_QuantityText;
  Ref<GameObject> m_IconParent;
  /// Stands in for a reward that has no icon this small.
  Ref<GameObject> m_Gift;
  Ref<Button> m_Button;
  Ref<Text> m_ButtonText;
  Ref<GameObject> m_DisableImage;
  Ref<GameObject> m_ClearParent;
  Ref<AnimatorAction> m_ClearMarkAnimator;
  Ref<SceneNames> m_SceneNames;
  Ref<GameObject> m_DisableButtonMask;
  Shared<PanelMemberDTO> m_member;
};

/// The cells of one sheet.
class PanelSheetContent : public BaseView {
  COMPONENT(PanelSheetContent, BaseView);

 public:
  void Setup(Shared<PanelSheetDTO> sheet, const Ref<UIIconBuilder>& iconBuilder, int64_t serverTime);
  const Shared<PanelSheetDTO>& PanelSheet() const { return m_sheet; }

  /// Stamps the freshly cleared cells, one after another, and ends once they are stamped.
  Task Receive();
  /// Whether Receive has been called.
  bool IsReceived() const { return m_isReceived; }
  void UpdateTransitionButton(bool enable);

 private:
  Ref<GameObject> m_MemberParent;
  Ref<PanelMemberContent> m_PanelMemberContentPrefab;
  Shared<PanelSheetDTO> m_sheet;
  std::vector<Ref<PanelMemberContent>> m_ContentList;
  bool m_isReceived = false;
};

/// The sheets of one panel mission, in a ring that its two buttons turn.
class PanelSheetList : public HorizontalList {
  COMPONENT(PanelSheetList, HorizontalList);

 public:
  using HorizontalList::Setup;
  /// Builds one sheet in each frame, and ends once all are built. Without sheets it hides itself and ends at once. Bind
  /// the callbacks.
  Task Setup(Shared<PanelMissionDTO> panelMission, Ref<UIIconBuilder> iconBuilder, int displayIndex,
             Action<int> slideCallback, int64_t serverTime);
  void SetCallbacks(Action<float> move, Action<> moveEnd, Action<> left, Action<> right);

  /// None while the list slides.
  Ref<PanelSheetContent> GetPanelSheetContent() const;
  void OnLeft();
  void OnRight();
  void UpdateTransitionButton(bool enable);

 private:
  void UpdatePage(int index) override;
  void UpdateMoveRate(float rate) override;
  void MoveFinish() override;

  Shared<PanelMissionDTO> m_PanelMission;
  std::vector<Ref<PanelSheetContent>> m_PanelSheetContents;
  Action<float> m_MoveCallback;
  Action<> m_MoveEndCallback;
  Action<> m_LeftCallback;
  Action<> m_RightCallback;
};

}  // namespace tunora
