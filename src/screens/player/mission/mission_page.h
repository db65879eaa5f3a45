#pragma once

#include "screens/player/mission/mission_detail_dialog.h"
#include "screens/player/mission/mission_list_item.h"
#include "screens/player/mission/mission_tab.h"
#include "screens/player/panel_mission/panel_mission_receiver.h"

namespace tunora {

class EventInfo;
class ExtraRewardDialog;
class MissionsDTO;
class Paginate;
class PanelMissionList;
class PanelMissionMasterDTO;
class PanelMissionsDTO;
class Slide;

/// The missions under their tabs: each with its progress and limit, received one at a time or all at once, and the
/// panel missions under the last tab.
class MissionPage : public PanelMissionReceiver {
  COMPONENT(MissionPage, PanelMissionReceiver);

 public:
  /// The most missions that one receive-all sends.
  static constexpr int ReceveMax = 30;

  /// `tabKind` None opens on the usual tab.
  void Setup(Shared<MissionsDTO> missions, Shared<PanelMissionsDTO> panelMissions, MissionTab::TabKind tabKind,
             Shared<PanelMissionMasterDTO> panelMissionMaster);
  void Open(Action<> callback) { StartTask(SubOpen(std::move(callback))); }

  /// The missions that receive-all would send next, in its order.
  const std::vector<Shared<MissionDTO>>& CanReceives() const { return m_canReceives; }

 private:
  void OnCreate() override;
  void OnStart() override { Listing(); }
  void OnPanelStatusesChanged() override { m_missionTab->UpdatPaneleMention(); }
  /// The list's build, begun once: by the page's start, or by an opening that comes before it.
  const TaskHandle& Listing();
  Task SetupList();
  Task SubOpen(Action<> callback);

  void CreateRows();
  void CreateRowsOfEvents();
  Ref<MissionListItem> CreateMissionListItem(const Shared<MissionDTO>& mission);
  Ref<MissionListItem> CreateMissionListItemTimeLimimt(const Shared<MissionDTO>& mission);
  Ref<MissionListItemEventTitle> CreateMissionListItemEventTitle(const Shared<EventMasterDTO>& event, bool isClear);
  /// A row cloned from `prefab`, hidden until the list shows it, and kept with the page's rows.
  Ref<MissionListItem> CreateMissionRow(const Ref<MissionListItem>& prefab, const Shared<MissionDTO>& mission);
  void SetCanReceives();
  void UpdateActivateItems(MissionTab::TabKind kind);
  void TabListCheck();

  void OnChangeTabKind(MissionTab::TabKind kind);
  void OnDetail(MissionListItemEvent::MissionListItemParam param);
  void OnReceive(MissionListItemEvent::MissionListItemParam param);
  void OnInfomation(MissionListItemEvent::MissionListItemEventTitleParam param);
  void OnExtraRewardialog(Shared<MissionMasterDTO> master);
  void OnAllReceve();

  Task Receive(Ref<MissionListItem> row);
  Task AllReceive();
  /// Asks for the list again and rebuilds it; the panel missions stay as they are.
  Task UpdateMission();
  void OpenDetailDialog(const Shared<MissionDTO>& mission, MissionDetailDialog::Mode mode, Action<> closedCallback);
  void OpenAllReceiveDialog(const std::vector<Shared<MissionDTO>>& received, bool cantReceve);
  static void OpenNoReceveDialog();
  void ChooseSong(const MissionDTO& mission);

  Ref<Slide> m_slide;
  Ref<GameObject> m_content;
  Ref<GameObject> m_tabParent;
  Ref<MissionListItem> m_listItemPrefab;
  Ref<MissionListItem> m_listItemTimeLimitPrefab;
  Ref<MissionListItemEventTitle> m_listItemEventTitlePrefab;
  Ref<MissionDetailDialog> m_missionDetailDialogPrefab;
  Ref<ExtraRewardDialog> m_ExtraRewardDialogPrefab;
  Ref<MissionAllReceveDialog> m_missionAllReceveDialogPrefab;
  Ref<EventInfo> m_EventInfo;
  Ref<MissionTab> m_tabNormalPrefab;
  Ref<MissionTab> m_tabPanelPrefab;
  Ref<GameObject> m_ListGroup;
  Ref<GameObject> m_PanelGroup;
  Ref<PanelMissionList> m_PanelMissionList;
  Ref<Paginate> m_Paginate;
  Ref<GameObject> m_allReceveMask;
  Ref<GameObject> m_emptyMission;
  /// Above the header.
  Ref<GameObject> m_dialogParent;

  Shared<MissionsDTO> m_missions;
  Shared<PanelMissionsDTO> m_panelMissions;
  std::vector<Ref<MissionListItemBase>> m_missionListItems;
  std::vector<Ref<MissionListItemEventTitle>> m_eventTitles;
  /// Emitted when the scene hands the page its lists.
  Signal<> m_handed;
  TaskHandle m_listing;
  bool m_isListingBegun = false;
  bool m_isReady = false;
  bool m_isHandlersAdded = false;
  Ref<MissionDetailDialog> m_missionDetailDialog;
  bool m_isRecuestReceive = false;
  Ref<MissionListItemEventTitle> m_openingEventInfoListItem;
  Ref<MissionTab> m_missionTab;
  MissionTab::TabKind m_previousTabKind = MissionTab::TabKind::None;
  MissionTab::TabKind m_startupTabKind = MissionTab::TabKind::None;
  Shared<PanelMissionMasterDTO> m_startupPanelMissionMaster;
  std::vector<Shared<MissionDTO>> m_canReceives;
  Ref<MissionAllReceveDialog> m_missionAllReceveDialog;
};

}  // namespace tunora
