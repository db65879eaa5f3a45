// The song list's part in the encounter event: the timer of a contact, and the met character's bonus.

#include "presentation/audio/sound_names.h"
#include "proxies/encounter/encounter_proxy.h"
#include "records/encounter/encounter_dto.h"
#include "screens/events/encounter/encounter_bonus_views.h"
#include "screens/events/encounter/encounter_timer.h"
#include "screens/song_select/list/music_select_page.h"

namespace tunora {

// Null means that no contact is active. Callers use this as their test, so the encounter info is
// read only when a contact exists.
Shared<EncounterCharacterDTO> MusicSelectPage::EncounterCharacter() {
  auto& encounter = GetProxy<EncounterProxy>();
  return encounter.ExistsActiveContact() ? encounter.EncounterInfo()->EncounterCharacter() : nullptr;
}

void MusicSelectPage::SetupEncounterTimer() {
  const auto met = EncounterCharacter();
  // Without a timer on the page or a character met there is nothing to count down, and the timer's
  // object is left as it was.
  if (!m_encounterTimer || !met) return;
  m_encounterTimerObj->SetActive(true);
  // The cause decides the path: EVENT_LIMIT arrives as true and leads to a request, while another
  // cause ends the contact on the spot.
  const auto onTimeUp = Bind(this, [this](EncounterTimer::TimeUpCause cause) {
    OnEncounterTimeUp(cause == EncounterTimer::TimeUpCause::EVENT_LIMIT);
  });
  m_encounterTimer->StartTimer(*met, onTimeUp, EncounterTimer::Mode::DEFAULT);
}

// The bonus and its arrow are hidden at once on both paths, without waiting for the answer about
// the event.
void MusicSelectPage::OnEncounterTimeUp(bool isEventOver) {
  m_EncounterScoreUpInfo->SetActive(false);
  m_UpArrow->SetActive(false);
  if (!isEventOver) {
    // The contact alone has run out, so it is settled here: the character is marked first, then
    // the timer goes and the figure is made anew.
    GetProxy<EncounterProxy>().EncounterInfo()->EncounterCharacter()->TimeUp();
    return EndEncounterContact();
  }
  StartTask(AwaitEncounterTermOver());
}

Task MusicSelectPage::AwaitEncounterTermOver() {
  // The page may be on its way out as the event ends, and the show must go with it.
  const LoadingViewHold loading = HoldLoadingView();
  // The answer has two levels. An empty one means the request failed and changes nothing;
  // otherwise its value tells whether the event still runs, which restarts the timer or ends the
  // contact.
  const auto running = co_await GetProxy<EncounterProxy>().RequestTermOver();
  if (!running) co_return;
  if (*running) {
    SetupEncounterTimer();
  } else {
    EndEncounterContact();
  }
}

void MusicSelectPage::EndEncounterContact() {
  m_encounterTimerObj->SetActive(false);
  CreateChibiChara();
}

void MusicSelectPage::UpdateEncounterScoreUpInfo() {
  if (!m_EncounterScoreUpInfo) return;
  const auto met = EncounterCharacter();
  // The view is switched both ways, so a bonus left from an earlier contact disappears once nobody
  // is met.
  m_EncounterScoreUpInfo->SetActive(static_cast<bool>(met));
  if (met) m_EncounterScoreUpInfo->Setup(static_cast<int>(met->BonusType()));
}

void MusicSelectPage::OnEncounterTimerButton() {
  PlaySe(SE::COM_OK);
  FadeOutAndCallScene(SceneName::Encounter, false);
}

}  // namespace tunora
