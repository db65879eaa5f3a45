/*
 * Shows one panel mission: its title, end date, ring of sheets, and the prize of the sheet in
 * view. The sheet list reports slides back through callbacks; the prize fades out as a slide
 * starts and is swapped and faded in when it ends. m_currentIndex ties the two together, as it
 * selects both the prize to draw and the sheet whose prize is stamped. A separate view celebrates
 * a completed sheet and lets its caller wait for a tap.
 */
#include "screens/player/panel_mission/panel_mission_content.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/format/date_time.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/async/signal_answer.h"
#include "foundation/localization/localization_manager.h"
#include "records/mission/panel_missions_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/widgets/animation_relays.h"
#include "screens/player/panel_mission/panel_sheet_list.h"

namespace tunora {
namespace {

constexpr float PRIZE_FADE_SECONDS = 0.2f;

// Relies on the order of PanelStatus: a sheet counts as open until its reward is received, even
// when all its cells are cleared.
bool IsOpen(const Shared<PanelSheetDTO>& sheet) { return sheet->Status() < PanelStatus::CleardAfterAction; }

}  // namespace

DESCRIBE(PanelMissionContentReward) {
  REQUIRED_FIELDS(m_RewardImage, m_RewardCanvasGroup, m_ClearParent, m_ClearMarkAnimator, m_ClearMarkCanvas);
}

void PanelMissionContentReward::Setup(Shared<PanelMissionDTO> panelMission, int sheetIndex) {
  m_PanelMission = std::move(panelMission);
  UpdateReward(sheetIndex);
  m_ClearMarkCanvas->SetOverrideSorting(false);
}

void PanelMissionContentReward::UpdateReward(int sheetIndex) {
  const auto& sheets = m_PanelMission->PanelSheets();
  // An index outside the sheets leaves the earlier prize and mark in place; a mission without
  // sheets therefore draws none.
  if (sheetIndex < 0 || sheetIndex >= std::ssize(sheets)) return;
  const auto& sheet = sheets[sheetIndex];
  m_RewardImage->SetTexture(AssetsBinder()->LoadAsset<Texture>(sheet->PanelSheetMaster()->PrizeImage()));
  SetClearMark(!IsOpen(sheet));
  // A prize received earlier goes straight to the resting mark; the stamping animation belongs to
  // ShowReceive.
  if (!IsOpen(sheet)) StartIdleAnimation();
}

void PanelMissionContentReward::SetCanvasGroupOpacity(float opacity) {
  // A show can follow a hide within the 0.2 seconds of its fade, and two running fades would pull
  // the opacity both ways.
  Tweens::KillAll(m_RewardCanvasGroup);
  Tweens::Fade(m_RewardCanvasGroup, opacity, PRIZE_FADE_SECONDS);
}

void PanelMissionContentReward::StartIdleAnimation() { m_ClearMarkAnimator->onPlay("Idle"); }

// The status must still be the one from before the reward was received. If the caller marked the
// sheet CleardAfterAction first, the stamp would be skipped.
Task PanelMissionContentReward::ShowReceive(PanelStatus status) {
  if (status == PanelStatus::CleardAfterAction) co_return;
  // The mark is made active before its animation is requested, because UpdateReward keeps it
  // hidden on an open sheet.
  SetClearMark(true);
  m_ClearMarkCanvas->SetOverrideSorting(true);
  co_await m_ClearMarkAnimator->RequestPlay("ClearMark");
  m_ClearMarkCanvas->SetOverrideSorting(false);
}

DESCRIBE(PanelMissionContent) { REQUIRED_FIELDS(m_PanelSheetList, m_TitleImage, m_LimitDate, m_Reward); }

Task PanelMissionContent::Setup(Shared<PanelMissionDTO> panelMission, Ref<UIIconBuilder> iconBuilder,
                                int64_t serverTime) {
  m_PanelMission = std::move(panelMission);
  // The index, the prize and the sheet list all start at sheet 0 and have to agree, since no slide
  // has yet reported a position.
  m_currentIndex = 0;
  const auto hidePrize = Bind(m_Reward, &PanelMissionContentReward::HideReward);
  m_PanelSheetList->SetCallbacks(Bind(this, &PanelMissionContent::OnMove), Bind(this, &PanelMissionContent::OnMoveEnd),
                                 hidePrize, hidePrize);

  m_TitleImage->SetTexture(AssetsBinder()->LoadAsset<Texture>(m_PanelMission->PanelMissionMaster()->TitleImage()));
  m_Reward->Setup(m_PanelMission, 0);
  const DateTime end = DateTime::LocalFromUnix(m_PanelMission->ComebackEndAt());
  m_LimitDate->SetText(LocalizationManager::GetText("common/expired_at_datetime", end.Year(), end.Month(), end.Day(),
                                                    end.Hour(), end.Minute()));
  // OnMoveEnd draws the prize from this index, so the list has to report a new page before it
  // reports the end of the move.
  const auto onSlide = Bind(this, [this](int index) { m_currentIndex = index; });
  co_await m_PanelSheetList->Setup(m_PanelMission, iconBuilder, 0, onSlide, serverTime);
}

bool PanelMissionContent::IsPanelSheetSliding() const { return m_PanelSheetList->IsSliding(); }

Ref<PanelSheetContent> PanelMissionContent::GetPanelSheetContent() const {
  return m_PanelSheetList->GetPanelSheetContent();
}

Task PanelMissionContent::Receive() {
  // Throws when the mission has no sheet at the current index.
  co_await m_Reward->ShowReceive(m_PanelMission->PanelSheets().at(m_currentIndex)->Status());
}

bool PanelMissionContent::IsMoveNextSheet(const PanelSheetDTO& sheet) const {
  const auto& sheets = m_PanelMission->PanelSheets();
  // Sheets are matched by code, not by pointer. Only those after the match are looked at, without
  // wrapping: with three sheets, an open first one does not count once the third is completed.
  const auto found = std::ranges::find_if(
      sheets, [&](const auto& other) { return other->PanelSheetMaster()->Code() == sheet.PanelSheetMaster()->Code(); });
  return found != sheets.end() && std::any_of(found + 1, sheets.end(), IsOpen);
}

bool PanelMissionContent::MoveNextSheet() {
  const auto& sheets = m_PanelMission->PanelSheets();
  const int count = static_cast<int>(sheets.size());
  // From index 2 of 3 the steps try 0, 1 and then 2, so the current sheet comes last and may be
  // chosen itself if it is still open. With no sheets the loop does not run, which also avoids a
  // modulo by zero.
  for (int step = 1; step <= count; ++step) {
    const int index = (m_currentIndex + step) % count;
    if (!IsOpen(sheets[index])) continue;
    m_PanelSheetList->PageSlide(index);
    return true;
  }
  return false;
}

void PanelMissionContent::UpdateTransitionButton(bool enable) { m_PanelSheetList->UpdateTransitionButton(enable); }

void PanelMissionContent::OnMove(float rate) {
  // Hides the prize only when the rate leaves 0: rates of 0, 0.1 and 0.2 start one fade, not one
  // for each step.
  if (std::exchange(m_prevRate, rate) == 0 && rate != 0) m_Reward->HideReward();
}

void PanelMissionContent::OnMoveEnd() {
  // Without this reset the next slide would not be seen as starting from 0, and the old prize
  // would stay visible during it.
  m_prevRate = 0;
  // The texture and mark change while the prize is faded out, then it fades back in.
  m_Reward->UpdateReward(m_currentIndex);
  m_Reward->ShowReward();
}

DESCRIBE(PanelMissionAchevementReward) {
  REQUIRED_FIELDS(m_TitleImage, m_RewardImage, m_DescriptionText, m_Animator, m_TapPlace);
}

void PanelMissionAchevementReward::Setup(const PanelSheetDTO& sheet) {
  const auto& master = sheet.PanelSheetMaster();
  m_TitleImage->SetTexture(AssetsBinder()->LoadAsset<Texture>(master->AchievedTitleImage()));
  m_RewardImage->SetTexture(AssetsBinder()->LoadAsset<Texture>(master->AchievedImage()));
  m_DescriptionText->SetText(master->Reward()->GetReceivedText());
}

void PanelMissionAchevementReward::Open() {
  // The tap place carries the Button that AwaitTap listens to, so it is active only between Open
  // and Close.
  m_TapPlace->SetActive(true);
  m_Animator->Play("Open");
}

void PanelMissionAchevementReward::Close() {
  m_TapPlace->SetActive(false);
  m_Animator->Play("Close");
}

Task PanelMissionAchevementReward::AwaitTap() {
  // A false answer from NextEmit is not a tap. Returning then would let the caller carry on as if
  // the player had tapped, so the task waits on UntilLedAway instead.
  if (!co_await NextEmit(m_TapPlace->GetComponent<Button>()->OnClick())) co_await UntilLedAway{};
}

DESCRIBE(PanelMissionEffect) { REQUIRED_FIELDS(m_PanelMissionAchevementReward); }

}  // namespace tunora
