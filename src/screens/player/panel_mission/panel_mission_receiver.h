#pragma once

#include "scenes/ui_scene/ui_base_page.h"
#include "screens/player/panel_mission/panel_mission_events.h"

namespace tunora {

class PanelMissionEffect;
class PanelSheetDTO;

/// The base of a page on which panel missions are received: it claims the cleared cells of each sheet that comes into
/// view, stamps them, celebrates a completed sheet and goes on to the next.
class PanelMissionReceiver : public UIBasePage {
  COMPONENT(PanelMissionReceiver, UIBasePage);

 protected:
  void OnCreate() override;
  /// The statuses of a sheet and its cells have changed, and with them the Panel tab's badge.
  virtual void OnPanelStatusesChanged() {}

  Ref<PanelMissionEffect> m_panelMissionEffect;
  Ref<GameObject> m_InhibitWindow;

 private:
  void OnPanelMissionReceive(PanelMissionListEvent::ReceiveParam param);
  Task Receive(PanelMissionListEvent::ReceiveParam param, std::vector<std::string> missionCodes, bool isCompleted);
  Task ShowAchievement(Ref<PanelMissionContent> content, Shared<PanelSheetDTO> sheet);
  void SetInhibited(bool isInhibited);
};

}  // namespace tunora
