/*
 * Takes the rewards of a panel sheet when the list reports one that is waiting. It works out which
 * cells, and whether the whole sheet, can be received, sends one request, and plays the results
 * with input blocked. Only after the animations are the local statuses changed and the derived
 * page told. If a later sheet is open it slides there and runs the same check again, so several
 * sheets can follow one another.
 */
#include "screens/player/panel_mission/panel_mission_receiver.h"

#include "proxies/mission/mission_proxy.h"
#include "records/mission/panel_missions_dto.h"
#include "screens/player/panel_mission/panel_mission_content.h"
#include "screens/player/panel_mission/panel_sheet_list.h"

namespace tunora {
namespace {

/// In seconds.
constexpr float PAUSE = 0.5f;
constexpr float PRIZE_STAMP_SECONDS = 1;
constexpr float UNTAPPABLE_SECONDS = 2;

}  // namespace

DESCRIBE(PanelMissionReceiver) { REQUIRED_FIELDS(m_panelMissionEffect, m_InhibitWindow); }

void PanelMissionReceiver::OnCreate() {
  AddViewEventHandler(PanelMissionListEvent::EVENT_PANELMISSION_RECEIVED, &PanelMissionReceiver::OnPanelMissionReceive);
}

void PanelMissionReceiver::OnPanelMissionReceive(PanelMissionListEvent::ReceiveParam param) {
  if (param.m_PanelSheetContent->IsReceived()) return;
  const auto& sheet = param.m_PanelSheetContent->PanelSheet();
  std::vector<std::string> missionCodes;
  // Completion means that no cell is still uncleared. With one cell waiting, one received and one
  // uncleared, one code is sent and the sheet is not completed.
  bool isCompleted = sheet->Status() != PanelStatus::CleardAfterAction;
  for (const auto& cell : sheet->PanelMembers()) {
    if (cell->Status() < PanelStatus::CleardBeforeAction) isCompleted = false;
    if (cell->Status() == PanelStatus::CleardBeforeAction) {
      missionCodes.push_back(cell->PanelMemberMaster()->MissionMasterCode());
    }
  }
  // A sheet whose cells were all received earlier but whose own prize was not still goes through,
  // with no cell codes.
  if (isCompleted || !missionCodes.empty()) StartTask(Receive(param, std::move(missionCodes), isCompleted));
}

Task PanelMissionReceiver::Receive(PanelMissionListEvent::ReceiveParam param, std::vector<std::string> missionCodes,
                                   bool isCompleted) {
  const auto content = param.m_PanelMissionContent;
  const auto sheet = param.m_PanelSheetContent->PanelSheet();
  const std::string sheetCode = isCompleted ? sheet->PanelSheetMaster()->Code() : "";
  LoadingViewHold loading = HoldLoadingView();
  // On failure nothing has been changed yet, so the rewards stay waiting; the loading hold ends
  // with the task.
  if (!co_await GetProxy<MissionProxy>().RequestReceivePanelMissionReward(missionCodes, sheetCode)) co_return;
  // Released before the animations, which the loading view would otherwise accompany.
  loading.Release();

  SetInhibited(true);
  co_await param.m_PanelSheetContent->Receive();
  if (isCompleted) co_await ShowAchievement(content, sheet);
  // Looks only at sheets after this one, so it does not matter that this sheet still has its old
  // status. The move runs only when such a sheet exists.
  const bool hasMovedOn = isCompleted && content->IsMoveNextSheet(*sheet) && content->MoveNextSheet();
  co_await Until{[content] { return !content->IsPanelSheetSliding(); }};

  // Written this late because the prize stamp is skipped for a sheet already marked
  // CleardAfterAction.
  for (const auto& cell : sheet->PanelMembers()) {
    if (cell->Status() == PanelStatus::CleardBeforeAction) cell->SetStatus(PanelStatus::CleardAfterAction);
  }
  if (isCompleted) sheet->SetStatus(PanelStatus::CleardAfterAction);
  // Has to follow the status changes, as the mission page recounts its panel badge here.
  OnPanelStatusesChanged();
  SetInhibited(false);
  // Starts a fresh task for the new sheet, after input is released; the chain stops at a sheet
  // with nothing to receive.
  if (hasMovedOn) OnPanelMissionReceive({content, content->GetPanelSheetContent()});
}

// The fixed waits add up to 0.5 + 1 + 2 + 0.5 = 4 seconds, besides the stamp animation and the
// player's tap.
Task PanelMissionReceiver::ShowAchievement(Ref<PanelMissionContent> content, Shared<PanelSheetDTO> sheet) {
  const auto achievement = m_panelMissionEffect->AchevementReward();
  achievement->Setup(*sheet);
  co_await Seconds{PAUSE};
  co_await content->Receive();
  co_await Seconds{PRIZE_STAMP_SECONDS};
  achievement->SetActive(true);
  achievement->Open();
  co_await Seconds{UNTAPPABLE_SECONDS};
  // Listening starts only now, so taps during the two seconds before do not close the celebration.
  co_await achievement->AwaitTap();
  achievement->Close();
  co_await Seconds{PAUSE};
}

void PanelMissionReceiver::SetInhibited(bool isInhibited) {
  m_InhibitWindow->SetActive(isInhibited);
  // The header is switched separately from the window and may be absent. Each call with true needs
  // a later one with false, or the page stays blocked.
  if (const auto header = Header()) isInhibited ? header->OnTouchOff() : header->OnTouchOn();
}

}  // namespace tunora
