/*
 * Tracks whether an encounter is in contact and shows its bonus, expected points and countdown on
 * a deck's panel. The page-side object owns the state and runs a timer that displays nothing
 * itself. Each panel polls that object for the seconds left and switches to its disabled look when
 * they reach 0, which is also the answer when there is no contact.
 */
#include "screens/cards/deck/order_encounter_info.h"

#include "engine/format/format.h"
#include "engine/graphics/canvas_group.h"
#include "engine/text/text.h"
#include "records/encounter/encounter_dto.h"
#include "scenes/view/music_select_event.h"
#include "screens/events/encounter/encounter_timer.h"

namespace tunora {

DESCRIBE(OrderEncounterInfo) { REQUIRED_FIELDS(m_timer); }

void OrderEncounterInfo::SetParams(Shared<EncounterDTO> encounter, Shared<MusicMasterDTO> musicMaster,
                                   float totalSpValue) {
  m_encounter = std::move(encounter);
  m_musicMaster = std::move(musicMaster);
  m_totalSpValue = totalSpValue;
  m_isEncounterEvent = true;
  UpdateContactStatus();
}

// UpdateEncounterInfo swaps the encounter without touching m_isContact, so the flag stays as it
// was until this runs. No encounter counts as no contact.
void OrderEncounterInfo::UpdateContactStatus() {
  m_isContact = m_encounter && m_encounter->GetCurrentContactStatus() == EncounterDTO::Status::CONTACT;
}

void OrderEncounterInfo::StartTimer() {
  if (!m_isContact) return;
  const auto onTimeUp = [this](EncounterTimer::TimeUpCause cause) {
    // The event's end is only reported, and the contact state stays. For other causes the
    // character is told first and the status read afterwards, so that m_isContact reflects the
    // timeout.
    if (cause == EncounterTimer::TimeUpCause::EVENT_LIMIT)
      return DispatchViewEvent(MusicSelectEvent::OrderPageEventEncounterTermOver);
    m_encounter->EncounterCharacter()->TimeUp();
    UpdateContactStatus();
  };
  m_timer->StartTimer(*m_encounter->EncounterCharacter(), Bind(this, onTimeUp), EncounterTimer::Mode::NO_DISPLAY);
}

int OrderEncounterInfo::GetCurrentRemainSec() const { return m_isContact ? m_timer->CurrentRemainSec() : 0; }

DESCRIBE(OrderEncounterInfoContent) {
  REQUIRED_FIELDS(m_spTotalValue, m_assumedPointValue, m_timerHour, m_timerMin, m_timerSec, m_timer,
                  m_timerDisabledText, m_timerColons);
  ACTIONS(OnSpDetaillButton);
}

void OrderEncounterInfoContent::Setup(Ref<OrderEncounterInfo> info, int totalOrderValue) {
  m_info = info;
  // The sign is written out: 12.5 reads "+12.5%" and -3 reads "-3%".
  m_spTotalValue->SetText(Format("{0:+#0.##;-#0.##}%", info->TotalSpValue()));
  ShowTimer(info->IsContact());
  if (!info->IsContact()) return;
  const int points = info->Encounter()->GetAssumedPointValue(totalOrderValue, *info->MusicMaster());
  m_assumedPointValue->SetText(std::to_string(points));
}

void OrderEncounterInfoContent::ShowTimer(bool isRunning) {
  m_isTimerDisabled = !isRunning;
  m_timer->SetActive(isRunning);
  m_timerDisabledText->SetActive(!isRunning);
  if (!isRunning) m_assumedPointValue->SetText("---");
}

void OrderEncounterInfoContent::OnUpdate() {
  // The flag starts as true, which keeps updates away from m_info before Setup. Once the time has
  // run out, only another Setup starts the display again.
  if (m_isTimerDisabled) return;
  const int seconds = m_info->GetCurrentRemainSec();
  if (seconds <= 0) return ShowTimer(false);
  // 3725 seconds give 01, 02 and 05. The colons are opaque on odd seconds and transparent on even
  // ones, so they blink.
  m_timerHour->SetText(Format("{0,2:00}", seconds / 3600));
  m_timerMin->SetText(Format("{0,2:00}", seconds % 3600 / 60));
  m_timerSec->SetText(Format("{0,2:00}", seconds % 60));
  m_timerColons->SetAlpha(static_cast<float>(seconds % 2));
}

void OrderEncounterInfoContent::OnSpDetaillButton() { DispatchViewEvent(MusicSelectEvent::OnEncounterSpInfoButton); }

}  // namespace tunora
