#pragma once

#include "engine/core/task.h"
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
  /// Starts one in each frame, which make their sheets side by side, and ends once all are made. Without any it hides
  /// itself and ends at once. Bind the callback.
  Task Setup(std::vector<Shared<PanelMissionDTO>> panelMissions, Ref<UIIconBuilder> iconBuilder, int displayIndex,
             Action<int> slideCallback, int64_t serverTime);

  void OnLeftArrow();
  void OnRightArrow();
  /// Raises EVENT_PANELMISSION_RECEIVED for the sheet in view, once the lists are at rest, unless it was received.
  void UpdateReceiveReward() { StartTask(CheckReceive()); }
  void UpdateTransitionButton(bool enable);

 private:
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
