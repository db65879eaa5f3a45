#pragma once

#include "foundation/async/answer.h"
#include "scenes/lists/horizontal_list.h"

namespace tunora {

class Arrows;
class PageDots;
class PanelMissionContent;
class PanelMissionDTO;
class UIIconBuilder;

/// The player's panel missions, in a ring that its arrows turn.
class PanelMissionList : public HorizontalList {
  COMPONENT(PanelMissionList, HorizontalList);

 public:
  using HorizontalList::Setup;
  /// Builds one in each frame. Without any it hides itself and reports at once. Bind the callbacks.
  void Setup(std::vector<Shared<PanelMissionDTO>> panelMissions, Ref<UIIconBuilder> iconBuilder, int displayIndex,
             Action<int> slideCallback, Action<> createdCallback, int64_t serverTime);
  /// The same, for a task to await: the answer comes once all are made.
  Answer<> RequestSetup(std::vector<Shared<PanelMissionDTO>> panelMissions, Ref<UIIconBuilder> iconBuilder,
                        int displayIndex, Action<int> slideCallback, int64_t serverTime);

  void OnLeftArrow();
  void OnRightArrow();
  /// Raises EVENT_PANELMISSION_RECEIVED for the sheet in view, once the lists are at rest, unless it was received.
  void UpdateReceiveReward() { StartTask(CheckReceive()); }
  void UpdateTransitionButton(bool enable);

 private:
  Task Build(Ref<UIIconBuilder> iconBuilder, int displayIndex, Action<int> slideCallback, Action<> createdCallback,
             int64_t serverTime);
  void CreateArrows();
  Task CheckReceive();
  void UpdatePage(int index) override;
  void UpdateMoveRate(float rate) override;
  void MoveFinish() override;

  Ref<Arrows> m_ArrowsPrefab;
  Ref<GameObject> m_ArrowsParent;
  std::vector<Shared<PanelMissionDTO>> m_PanelMissions;
  std::vector<Ref<PanelMissionContent>> m_PanelMissionContents;
};

/// The dots under the panel missions. A single page has none.
class Paginate : public BaseView {
  COMPONENT(Paginate, BaseView);

 public:
  void Setup(int count);
  void UpdatePage(int index);
  void AllOff() { UpdatePage(-1); }

 private:
  Ref<PageDots> m_dots;
  int m_count = 0;
};

}  // namespace tunora
