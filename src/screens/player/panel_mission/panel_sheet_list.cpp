/*
 * Builds a panel mission as a sliding list of sheets, and each sheet as a set of cells with text,
 * reward icon, jump button and stamp. Data flows down through the three Setup methods: the list
 * clones a sheet per PanelSheetDTO, the sheet clones a cell per member, and the cell reads its
 * mission. Taps and slide progress flow up, as view events and through the callbacks given to
 * SetCallbacks. The stamping in Receive relies on the status that Setup has left unstamped, so
 * statuses should change after it, not before.
 */
#include "screens/player/panel_mission/panel_sheet_list.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "records/mission/mission_master_dto.h"
#include "records/mission/panel_missions_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/control/scene_base.h"
#include "scenes/control/scene_names.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/widgets/animation_relays.h"
#include "screens/player/panel_mission/panel_mission_events.h"

namespace tunora {
namespace {

using namespace PanelSheetListEvent;

/// In seconds.
constexpr float FIRST_STAMP_DELAY = 1;
constexpr float STAMP_INTERVAL = 0.5f;

}  // namespace

DESCRIBE(PanelMemberContent) {
  REQUIRED_FIELDS(m_TitleText, m_QuantityText, m_IconParent, m_Gift, m_Button, m_ButtonText, m_DisableImage,
                  m_ClearParent, m_ClearMarkAnimator, m_SceneNames, m_DisableButtonMask);
  ACTIONS(OnJump);
}

// Shows the cell as it stands at serverTime. A member in CleardBeforeAction gets no stamp here,
// since PanelSheetContent::Receive looks for exactly that status and plays the stamp later.
void PanelMemberContent::Setup(Shared<PanelMemberDTO> member, const Ref<UIIconBuilder>& iconBuilder,
                               int64_t serverTime) {
  m_member = std::move(member);
  // Read through m_member, because the parameter is empty after the move.
  const auto& mission = m_member->PanelMemberMaster()->MissionMaster();
  m_TitleText->SetText(mission->Description());
  m_QuantityText->SetText(fmt::format("×{}", mission->Reward()->GainQuantity()));
  SetupButton(mission->TargetScene());
  // The gift picture shows exactly when the builder reports that it made no icon.
  m_Gift->SetActive(!iconBuilder->CreateIconS2(m_IconParent, mission->Reward(), UIIconBuilder::NO_COUNT));

  const bool isDone = m_member->Status() == PanelStatus::CleardAfterAction;
  // An end below 1 means the mission has no end, so 0 never expires. The end itself already counts
  // as expired: with an end of 100, time 99 is still open and time 100 is not.
  const bool isExpired = mission->PeriodEndAt() >= 1 && serverTime >= mission->PeriodEndAt();
  SetClearMark(isDone);
  if (isDone) StartIdleAnimation();
  m_DisableImage->SetActive(isDone || isExpired);
  UpdateTransitionButton(true);
}

void PanelMemberContent::SetupButton(const std::string& targetScene) {
  // A mission without a target scene has nowhere to lead, so its button is hidden.
  m_Button->SetActive(!targetScene.empty());
  const std::string place = m_SceneNames->GetSceneNameText(SceneBase::ToSceneName(targetScene));
  // A scene without a display name gets an empty label rather than a sentence with a gap in it.
  m_ButtonText->SetText(place.empty() ? ""
                                      : LocalizationManager::GetText("mission/panel_member/transition_button", place));
}

void PanelMemberContent::StartIdleAnimation() { m_ClearMarkAnimator->onPlay("Idle"); }

// The stamp's parent must be active before the animation is started on it. The cover is left to
// the callback handed to onPlay, so the cell is not yet dimmed when the stamp begins.
void PanelMemberContent::StartClearMarkAnimation() {
  SetClearMark(true);
  m_ClearMarkAnimator->onPlay("ClearMark", Bind(this, [this] { m_DisableImage->SetActive(true); }));
}

// The mask is the reverse of the button's state; change the two together.
void PanelMemberContent::UpdateTransitionButton(bool enable) {
  m_Button->SetInteractable(enable);
  m_DisableButtonMask->SetActive(!enable);
}

void PanelMemberContent::OnJump() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(PanelMemberContentEvent::EVENT_PANELMEMBERCONTENT_JUMP, m_member->PanelMemberMaster());
}

DESCRIBE(PanelSheetContent) { REQUIRED_FIELDS(m_MemberParent, m_PanelMemberContentPrefab); }

// Cells are appended to m_ContentList and nothing here empties it, so call this once for a sheet.
void PanelSheetContent::Setup(Shared<PanelSheetDTO> sheet, const Ref<UIIconBuilder>& iconBuilder, int64_t serverTime) {
  m_sheet = std::move(sheet);
  for (const auto& member : m_sheet->PanelMembers()) {
    m_ContentList.emplace_back(Clone(m_PanelMemberContentPrefab, m_MemberParent))
        ->Setup(member, iconBuilder, serverTime);
  }
}

// The received flag is set before the first wait, so IsReceived tells that stamping has begun, not
// that it is over. With three fresh cells the stamps start at 1, 1.5 and 2 seconds and the task
// ends at 2.5; with none it ends after 1 second.
Task PanelSheetContent::Receive() {
  m_isReceived = true;
  co_await Seconds{FIRST_STAMP_DELAY};
  for (const auto& cell : m_ContentList) {
    // The status is read when the loop reaches the cell, not at the start. Marking the cells as
    // received while this runs would make it skip those not yet stamped.
    if (cell->PanelMember()->Status() != PanelStatus::CleardBeforeAction) continue;
    cell->StartClearMarkAnimation();
    co_await Seconds{STAMP_INTERVAL};
  }
}

void PanelSheetContent::UpdateTransitionButton(bool enable) {
  for (const auto& cell : m_ContentList) cell->UpdateTransitionButton(enable);
}

DESCRIBE(PanelSheetList) { ACTIONS(OnLeft, OnRight); }

// The arguments are taken by value because the task goes on over several frames, after the
// caller's own objects may be gone.
Task PanelSheetList::Setup(Shared<PanelMissionDTO> panelMission, Ref<UIIconBuilder> iconBuilder, int displayIndex,
                           Action<int> slideCallback, int64_t serverTime) {
  m_PanelMission = std::move(panelMission);
  if (m_PanelMission->PanelSheets().empty()) {
    SetActive(false);
    co_return;
  }
  std::vector<Ref<GameObject>> items;
  // Items and m_PanelSheetContents are filled in the same order, so one index names the same sheet
  // in both.
  for (const auto& sheet : m_PanelMission->PanelSheets()) {
    const auto item = items.emplace_back(Clone(m_ContentPrefab, m_Contents));
    m_PanelSheetContents.emplace_back(item->GetComponent<PanelSheetContent>())->Setup(sheet, iconBuilder, serverTime);
    co_await NextFrame{};
  }
  // The base's Setup, started once m_PanelSheetContents is full, so that UpdatePage finds a sheet
  // for the index it is given.
  Setup(std::move(items), displayIndex, std::move(slideCallback), true, false);
  DispatchOptionalViewEvent(EVENT_PANELSHEET_CREATED, m_PanelMission);
}

void PanelSheetList::SetCallbacks(Action<float> move, Action<> moveEnd, Action<> left, Action<> right) {
  m_MoveCallback = std::move(move);
  m_MoveEndCallback = std::move(moveEnd);
  m_LeftCallback = std::move(left);
  m_RightCallback = std::move(right);
}

Ref<PanelSheetContent> PanelSheetList::GetPanelSheetContent() const {
  // The size is taken as signed to match the index. An empty list also ends here, as position 0 is
  // not below size 0.
  if (IsSliding() || m_CurrentPosIndex >= std::ssize(m_PanelSheetContents)) return nullptr;
  return m_PanelSheetContents.at(m_CurrentPosIndex);
}

void PanelSheetList::OnLeft() {
  // A tap during a slide is dropped, so neither the callback nor the event is sent for a turn that
  // does not happen.
  if (IsSliding()) return;
  LeftSlide(GlobalPos());
  Utils::Call(m_LeftCallback);
  DispatchOptionalViewEvent(EVENT_PANELSHEET_LEFT);
}

void PanelSheetList::OnRight() {
  if (IsSliding()) return;
  RightSlide(GlobalPos());
  Utils::Call(m_RightCallback);
  DispatchOptionalViewEvent(EVENT_PANELSHEET_RIGHT);
}

void PanelSheetList::UpdateTransitionButton(bool enable) {
  for (const auto& sheet : m_PanelSheetContents) sheet->UpdateTransitionButton(enable);
}

void PanelSheetList::UpdatePage(int index) {
  // Takes the sheet by index instead of asking GetPanelSheetContent, which gives none while the
  // list slides.
  DispatchOptionalViewEvent(EVENT_PANELSHEET_UPDATEPAGE, UpdatePageParam{index, m_PanelSheetContents.at(index)});
}

void PanelSheetList::UpdateMoveRate(float rate) {
  Utils::Call(m_MoveCallback, rate);
  DispatchOptionalViewEvent(EVENT_PANELSHEET_MOVING_RATE, rate);
}

void PanelSheetList::MoveFinish() {
  Utils::Call(m_MoveEndCallback);
  DispatchOptionalViewEvent(EVENT_PANELSHEET_MOVE_END);
}

}  // namespace tunora
