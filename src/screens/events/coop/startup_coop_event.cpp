/*
 * Runs the start-up step that shows the co-op top before the home screen, or skips straight to
 * home. Prepare decides whether there is an event to show, loads its record and packs, and creates
 * the page; OnStart carries out a skip, and SceneIn begins the information or the count-up. The
 * skip flag, the event and the page are shared by these steps, so each later one checks what
 * Prepare left behind.
 */
#include "screens/events/coop/startup_coop_event.h"

#include "foundation/async/answer.h"
#include "proxies/event/event_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/coop/event_coop_dto.h"
#include "records/event/event_info_dto.h"
#include "records/event/event_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/header/header_manager.h"
#include "screens/events/common/event_view_events.h"
#include "screens/events/coop/event_coop_page_manager.h"
#include "screens/events/coop/event_coop_start.h"

namespace tunora {

DESCRIBE(StartupCoopEvent) {}
DESCRIBE(StartupEvent) {}

Shared<EventMasterDTO> StartupCoopEvent::TakeEvent() {
  EventProxy& events = GetProxy<EventProxy>();
  // The current events are those in their period; after it, the one in its results that the check chose.
  if (auto event = events.GetCurrentEventMasterByType(EventMasterDTO::Types::COOP)) return event;
  return events.EventMasterData();
}

// Takes the current event whatever its type; the type check in Prepare turns away those that are
// not co-op.
Shared<EventMasterDTO> StartupEvent::TakeEvent() { return GetProxy<EventProxy>().EventMasterData(); }

// The proxy's check runs only if the login asks for the event top. It also chooses the event, so
// it has to come before TakeEvent.
bool StartupCoopEvent::CheckForceTransition() {
  const auto& info = GetProxy<UserProxy>().LoginInfo()->EventInfo();
  return info && info->ForceEventTop() && GetProxy<EventProxy>().CheckForceTransition();
}

Task StartupCoopEvent::Prepare() {
  // Held in a local, so the loading view lasts through the waits below and is let go on every way
  // out.
  LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  EventProxy& events = GetProxy<EventProxy>();
  if (CheckForceTransition()) m_event = TakeEvent();
  if (!m_event || m_event->EventType() != EventMasterDTO::Types::COOP) {
    // Only marks the skip; OnStart makes the scene change.
    m_IsSkip = true;
    co_return;
  }
  SetBgmCode(m_event->BgmName());
  PackPaths packs{m_event->AssetBundleName()};
  const auto record = co_await events.RequestEventCoop(m_event->Code());
  if (!record) co_return;  // the root has told the player and leads away
  m_EventStatus = (*record)->EventStatus();
  // The same figures go to the pack list and to the page, so the voices preloaded are those of the
  // figures shown.
  const auto figures = CoopFigures(**record);
  for (auto& name : CoopPacks(events, **record, figures)) packs.push_back(std::move(name));
  co_await RequestPreload(packs);

  m_CoopPrefab = co_await RequestChangePage<EventCoopPageManager>(m_CoopPrefabName, true);
  if (!m_CoopPrefab) co_return;
  // The figures and the information flag are handed over before SetData, so they are in place when
  // it runs.
  m_CoopPrefab->SetCharacterMasters(figures);
  m_CoopPrefab->SetIsDispInfo(events.IsDispEventInfo());
  m_CoopPrefab->SetData(*record);
  // The forced visit keeps the event's music; the result music is for the later visits of the event top.
  SetBgmCode((*record)->BgmCode());
  ShowBg();
  Header()->Hide();
}

void StartupCoopEvent::OnStart() {
  AddViewEventHandler(EventPageEvent::EVENTCOOPPAGEMANAGER_GOTO_HOME,
                      [this] { ChangeScene(SceneName::TransitionToHome, false); });
  if (m_IsSkip) ChangeScene(SceneName::TransitionToHome, false);
}

void StartupCoopEvent::SceneIn() {
  // Covers a skip as well as a failed request or page, both of which end Prepare without setting
  // the skip flag.
  if (m_IsSkip || !m_event || !m_CoopPrefab) return;
  Super::SceneIn();
  EventProxy& events = GetProxy<EventProxy>();
  if (m_EventStatus != EventStatus::OPEN) return;
  // While the information is not yet marked as shown, it opens in place of the count-up, with the
  // balloon stopped and FinishInfoOpen to follow its closing. Saving the state keeps it from
  // opening again on the next visit.
  if (!events.IsDispEventInfo()) {
    m_CoopPrefab->StopBalloonAnimation();
    m_CoopPrefab->SetInfoCloseCallback(Bind(m_CoopPrefab, &EventCoopPageManager::FinishInfoOpen));
    StartTask(m_CoopPrefab->OpenOnInformation());
    events.SaveDispStateInfo();
    return;
  }
  m_CoopPrefab->SetCountUpCoroutine(StartTask(m_CoopPrefab->CoStartCountupPoint()));
}

void StartupCoopEvent::SceneOut() {
  if (m_IsSkip) return;
  // The count-up and its sound are stopped before the base class takes the scene out, so neither
  // runs on behind the next scene.
  if (m_CoopPrefab) {
    m_CoopPrefab->StopCountUpCoroutine();
    m_CoopPrefab->StopCountSE();
  }
  Super::SceneOut();
}

void StartupCoopEvent::OnBack() { StartTask(GoHomeAfterFade()); }

Task StartupCoopEvent::GoHomeAfterFade() {
  // If the fade does not complete, the page stays. The background is hidden only behind the
  // finished fade, so the player does not see it vanish.
  if (!co_await RequestFadeOut()) co_return;
  HideBg();
  ChangeScene(SceneName::TransitionToHome, false);
}

}  // namespace tunora
