/*
 * Asks for the player's panel missions during start-up, shows them on a page when the answer calls
 * for it, and moves on to the home transition. Prepare preloads the assets, creates the page and
 * hands it the missions; CoStart then opens it, and a tap on the page comes back as an event that
 * leaves the scene. The page may start before its missions arrive, so its list build waits on
 * m_handed. An empty m_page stands for "nothing to show" throughout the scene.
 */
#include "screens/player/panel_mission/startup_panel_mission.h"

#include "engine/widgets/button.h"
#include "foundation/async/signal_answer.h"
#include "proxies/card/card_proxy.h"
#include "proxies/mission/mission_proxy.h"
#include "records/mission/mission_master_dto.h"
#include "records/mission/panel_missions_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/paging/slide.h"
#include "screens/player/panel_mission/panel_mission_list.h"

namespace tunora {
namespace {

using StartupPanelMissionPageEvent::EVENT_STARTUPPANELMISSIONPAGE_NEXT;

constexpr char PAGE_MUSIC[] = "bgm_32_0001_0011";
/// In seconds.
constexpr float NEXT_DELAY = 1;
constexpr Vec2 OFF_SCREEN{2000, 0};

// Gathers the reward assets of sheets and cells, then the missions' own bundles. One mission with
// two sheets of nine cells gives 2 × (1 + 9) + 1 = 21 paths; repeated names are kept.
PackPaths PacksOf(const std::vector<Shared<PanelMissionDTO>>& missions) {
  PackPaths packs;
  for (const auto& mission : missions) {
    for (const auto& sheet : mission->PanelSheets()) {
      packs.push_back(sheet->PanelSheetMaster()->Reward()->AssetName());
      for (const auto& cell : sheet->PanelMembers()) {
        packs.push_back(cell->PanelMemberMaster()->MissionMaster()->Reward()->AssetName());
      }
    }
  }
  for (const auto& mission : missions) packs.push_back(mission->PanelMissionMaster()->AssetBundleName());
  return packs;
}

}  // namespace

DESCRIBE(StartupPanelMissionPage) {
  REQUIRED_FIELDS(m_slide, m_PanelMissionList, m_Paginate, m_TapToNext, m_NextButton);
}

void StartupPanelMissionPage::Setup(std::vector<Shared<PanelMissionDTO>> panelMissions) {
  // Moved out of view first, so that the list can be built without being seen.
  m_slide->GetTransform().SetAnchoredPosition(OFF_SCREEN);
  // The count is read before the vector is moved away.
  m_Paginate->Setup(static_cast<int>(panelMissions.size()));
  m_panelMissions = std::move(panelMissions);
  // Emitted last, because a waiting BuildList reads m_panelMissions as soon as it goes on.
  m_handed.Emit();
}

Task StartupPanelMissionPage::BuildList() {
  // The scene hands the page its missions as it prepares, out of sight; a page begun before then waits for them.
  if (!m_panelMissions && !co_await NextEmit(m_handed)) co_return;
  co_await m_PanelMissionList->Setup(*m_panelMissions, IconBuilder(), 0, Bind(m_Paginate, &Paginate::UpdatePage),
                                     GetProxy<CardProxy>().GetServerTime());
  // Must follow the build, as PanelMemberContent::Setup turns its button on.
  m_PanelMissionList->UpdateTransitionButton(false);
}

const TaskHandle& StartupPanelMissionPage::Listing() {
  // The exchange gives false the first time alone, so later calls share the first build's handle.
  if (!std::exchange(m_isListingBegun, true)) m_listing = StartTask(BuildList());
  return m_listing;
}

Task StartupPanelMissionPage::SubOpen() {
  // The slide-in waits for the finished list, whether the build began at OnStart or begins here.
  co_await Listing();
  m_slide->GetTransform().SetAnchoredPosition({0, 0});
  if (!co_await m_slide->RequestRightIn()) co_return;
  co_await Seconds{NEXT_DELAY};
  // The answer is made before the button appears, so no tap can come ahead of it.
  const Answer<> next = NextEmit(m_NextButton->GetComponent<Button>()->OnClick());
  m_NextButton->SetActive(true);
  m_TapToNext->SetActive(true);
  if (!co_await next) co_return;
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EVENT_STARTUPPANELMISSIONPAGE_NEXT);
}

DESCRIBE(StartupPanelMission) {}

Task StartupPanelMission::Prepare() {
  // Held until Prepare ends, waits included; CoStart watches the loading state before it looks at
  // m_page.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  // No answer, or one that does not ask for display, leaves m_page empty and the scene is passed
  // over.
  if (const auto missions = co_await GetProxy<MissionProxy>().RequestPanelMissions();
      missions && missions->ViewPanelMission()) {
    SetBgmCode(PAGE_MUSIC);
    co_await RequestPreload(PacksOf(missions->PanelMissions()));
    m_page = co_await RequestChangePage<StartupPanelMissionPage>(StartupPanelMissionPagePrefabName, true);
    m_page->Setup(missions->PanelMissions());
  }
}

void StartupPanelMission::OnStart() {
  ShowBg();
  // Registered before CoStart, which may open the page that sends this event.
  AddViewEventHandler(EVENT_STARTUPPANELMISSIONPAGE_NEXT, &StartupPanelMission::OnExit);
  StartTask(CoStart());
}

void StartupPanelMission::SceneIn() {
  if (m_page) Super::SceneIn();
}

void StartupPanelMission::UpdateBgm() {
  if (m_page) Super::UpdateBgm();
}

Task StartupPanelMission::CoStart() {
  co_await Until{[] { return !IsLoading(); }};
  // Without a page the scene changes directly, with no fade, as SceneIn has revealed nothing.
  if (!m_page) co_return NextScene();
  m_page->Open();
}

}  // namespace tunora
