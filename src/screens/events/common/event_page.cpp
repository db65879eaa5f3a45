/*
 * Runs the event top scene through the kind object made for the current event. Prepare picks the
 * event, creates its kind and lets it request the record; then the packs are loaded, the page is
 * made and the kind fills it. SceneIn and SceneOut pass on to the kind only once that page exists.
 * If the record names a playing story, no page is built and the story is started instead.
 */
#include "screens/events/common/event_page.h"

#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/story/story_proxy.h"
#include "records/home/banner_dto.h"
#include "records/story/story_master_dto.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "scenes/ui_scene/ui_scene_navigation.h"

namespace tunora {

DESCRIBE(EventPage) {}

std::string EventPage::PrefabName(EventMasterDTO::Types type) const {
  using enum EventMasterDTO::Types;
  switch (type) {
    case POINT: return m_PointPrefabName;
    case ITEM: return m_ItemPrefabName;
    case SPECIAL: return m_SpecialPrefabName;
    case RETURN: return m_ReturnPrefabName;
    case SERIES: return m_SeriesPrefabName;
    case ENCOUNTER: return m_EncounterPrefabName;
    case COOP: return m_CoopPrefabName;
    case VALENTINE: return m_ValentinePrefabName;
    // Prepare takes the empty name as a kind without a top page and goes home.
    default: return {};
  }
}

void EventPage::AddAsset(const std::string& name) {
  if (!name.empty()) m_assets.push_back(name);
}

void EventPage::SetHeaderTitle(const std::string& title) { m_title = title; }

void EventPage::OnStart() {
  AddViewEventHandler(EventPageEvent::EVENT_STORY, &EventPage::OnEventStory);
  // The series' game leads to its song list, which asks first whether to go on with a run that rests.
  AddViewEventHandler(EventPageEvent::CONFIR_SERIES_INTERVAL, [this] {
    for (const auto& guard : FeatureHooks::Get().menuJumpGuards) {
      // The first guard that returns true has taken over, so the remaining ones are not asked.
      if (guard(*this, SceneName::MusicSelect)) return;
    }
  });
  AddViewEventHandler(EventPageEvent::EVENTCOOPPAGEMANAGER_GOTO_HOME,
                      [this] { ChangeScene(SceneName::TransitionToHome, false); });
  // The story is set during the kind's request, so this has an effect only after Prepare has got
  // that far.
  if (m_PlayingStory) StartTask(StartPlayingStory());
}

Task EventPage::Prepare() {
  EventProxy& events = GetProxy<EventProxy>();
  // A banner passed by the calling scene selects the event; without one, the event already held by
  // EventProxy is used.
  if (const auto banner = ReceiveSceneParams<Shared<BannerDTO>>(); banner && *banner)
    events.SetEventData((*banner)->LinkParam());
  {
    const LoadingViewHold loading = HoldLoadingView();
    co_await Super::Prepare();
  }
  const Shared<EventMasterDTO> event = events.EventMasterData();
  m_kind = event ? EventTopKind::Create(event->EventType()) : nullptr;
  // The order matters: without an event there is no kind, so the check stops before `event` is
  // dereferenced.
  if (!m_kind || PrefabName(event->EventType()).empty()) {
    // No event, or one of a kind without a top page (missions, tickets): there is nothing to show here.
    JumpScene(SceneName::TransitionToHome);
    co_return;
  }
  co_await PrepareKind(event);
}

Task EventPage::PrepareKind(Shared<EventMasterDTO> event) {
  const LoadingViewHold loading = HoldLoadingView();
  SetBgmCode(event->BgmName());
  // This replaces the whole list, so it must come before Request, in which the kind adds its own
  // packs.
  m_assets = {event->AssetBundleName()};
  AddViewEventHandler(EventPageEvent::GotoMission, [this] { JumpMissionSceneByEvent(*this); });
  co_await m_kind->Request(*this);
  // m_page stays empty on both exits, which is why SceneIn and SceneOut test it.
  if (!m_kind->HasRecord() || m_PlayingStory) co_return;

  co_await RequestPreload(m_assets);
  // The default title is set before HandOver so that a title the kind gives there replaces it; one
  // given during Request would be overwritten here.
  m_title = LocalizationManager::GetText("event_page/header");
  m_page = co_await RequestChangePage<BasePage>(PrefabName(event->EventType()), true);
  co_await m_kind->HandOver(*this, m_page);
  ShowBg();
  LayOutHeader();
  UpdateHeader();
}

void EventPage::LayOutHeader() {
  const Action<> back = Bind(this, &EventPage::OnBack);
  if (m_kind->UsesHeaderPatternA()) {
    Header()->SetLayoutPatternA(m_title, true, back, [] {});
  } else {
    Header()->SetLayoutPatternC(m_title, true, back, [] {});
  }
}

void EventPage::SceneIn() {
  EventProxy& events = GetProxy<EventProxy>();
  // With no event, or a request that failed (the root leads away), there is nothing to show or to record as seen.
  if (!events.EventMasterData() || !m_kind || !m_kind->HasRecord()) return;
  Super::SceneIn();
  // Read before SaveDispStateInfo, so on a first visit the kind still receives false although the
  // information has just been opened.
  const bool isShown = events.IsDispEventInfo();
  // With a playing story the visit is not saved as seen, so the information can still open on a
  // later one.
  if (!isShown && m_EventStatus == EventStatus::OPEN && !m_PlayingStory) {
    if (m_page) m_kind->OpenInformation(m_page);
    events.SaveDispStateInfo();
  }
  if (m_page) m_kind->SceneIn(*this, m_page, isShown);
}

void EventPage::SceneOut() {
  // The kind goes first, while the base scene has not yet begun its own way out.
  if (m_kind && m_page) m_kind->SceneOut(m_page);
  Super::SceneOut();
}

void EventPage::OnBack() { FadeOutAndGoBack(); }

Task EventPage::StartPlayingStory() {
  EventProxy& events = GetProxy<EventProxy>();
  // The story starts only once the request to add it has succeeded; on failure the scene is not
  // changed here.
  if (!co_await events.RequestAddStory(events.EventMasterData()->Code())) co_return;
  StoryStart(m_PlayingStory);
}

void EventPage::StoryStart(const Shared<StoryMasterDTO>& story) {
  // The story is put in StoryProxy before the scene change, since CallScene is not given it.
  GetProxy<StoryProxy>().SetStoryMaster(story, true);
  CallScene(SceneName::VazararovScene, false);
}

void EventPage::OnEventStory(const Shared<EventPageEvent::StoryParam>& param) { StoryStart(param->storyMaster); }

}  // namespace tunora
