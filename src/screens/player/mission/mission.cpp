/*
 * Brings in the missions scene and leads out of it. Prepare chooses the first tab from the scene's
 * parameters, requests the missions, preloads the asset packs they name, and only then creates the
 * page and fills it. SceneIn opens that page and shows the header afterwards. The handlers added
 * in OnStart leave for other scenes, after handing over a song where the mission needs one.
 */
#include "screens/player/mission/mission.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/mission/mission_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/home/banner_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "screens/player/mission/mission_page.h"
#include "screens/player/panel_mission/panel_mission_events.h"

namespace tunora {
namespace {

constexpr char MISSION_PAGE_PREFAB_NAME[] = "out_game/mission/mission_page.prefab";

}  // namespace

DESCRIBE(Mission) {}

Task Mission::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();

  auto tabKind = MissionTab::TabKind::None;
  Shared<PanelMissionMasterDTO> panelMissionMaster;
  MissionProxy& proxy = GetProxy<MissionProxy>();
  // The parameter is either a banner or a text. A banner whose link matches neither an event nor a
  // panel leaves the tab at None, and the text is then not tried.
  if (const auto banner = ReceiveSceneParams<Shared<BannerDTO>>(); banner && *banner) {
    IMasterFinder& finder = proxy.MasterFinder();
    if (finder.FindMaster<EventMasterDTO>((*banner)->LinkParam())) {
      tabKind = MissionTab::TabKind::Event;
    } else if ((panelMissionMaster = finder.FindMaster<PanelMissionMasterDTO>((*banner)->LinkParam()))) {
      // The condition above has also stored the panel's master, which Setup receives to find the
      // panel.
      tabKind = MissionTab::TabKind::Panel;
    }
  } else if (const auto text = ReceiveSceneParams<std::string>(); text && !text->empty()) {
    // Only the presence of a text counts; its content is not used.
    tabKind = MissionTab::TabKind::Event;
  }

  const auto lists = co_await proxy.RequestMissions();
  // Refused: the root has told the player and leads to the title; the missions do not come in without their page.
  if (!lists) co_await UntilLedAway{};
  // Relies on the wait above not resuming when there are no lists.
  const MissionsDTO& missions = *lists->missions;
  PackPaths packs;
  for (const auto& mission : missions.Missions()) packs.push_back(mission->MissionMaster()->Reward()->AssetName());
  // Takes one name for each sheet's reward and one for each cell's: a panel of 2 sheets with 9
  // cells each adds 2 + 18 = 20 names.
  for (const auto& panel : lists->panelMissions->PanelMissions()) {
    for (const auto& sheet : panel->PanelSheets()) {
      packs.push_back(sheet->PanelSheetMaster()->Reward()->AssetName());
      for (const auto& cell : sheet->PanelMembers()) {
        packs.push_back(cell->PanelMemberMaster()->MissionMaster()->Reward()->AssetName());
      }
    }
  }
  std::ranges::copy(missions.ExRewardAssetNames(), std::back_inserter(packs));
  for (const auto& event : missions.EventMasters()) packs.push_back(event->AssetBundleName());
  for (const auto& panel : lists->panelMissions->PanelMissions()) {
    packs.push_back(panel->PanelMissionMaster()->AssetBundleName());
  }
  // Drops the empty names, which stand for no pack. Names that occur twice stay in.
  std::erase(packs, "");
  co_await RequestPreload(packs);

  // Comes after the preload, so the packs have been requested before the page is built from the
  // lists.
  m_page = co_await RequestChangePage<MissionPage>(MISSION_PAGE_PREFAB_NAME, true);
  m_page->Setup(lists->missions, lists->panelMissions, tabKind, panelMissionMaster);
}

void Mission::OnStart() {
  ShowBg();
  AddViewEventHandler(GOTO_CHALLENGE_MUSIC, [this] { FadeOutAndCallScene(SceneName::MusicSelect, false); });
  AddViewEventHandler(PanelMemberContentEvent::EVENT_PANELMEMBERCONTENT_JUMP, &Mission::JumpSceneByPanelMission);
  AddViewEventHandler(JUMP_PRESENT_BOX, &Mission::GoToPresent);
}

void Mission::SceneIn() {
  Super::SceneIn();
  // Passed to the page as its callback, or run at once when there is no page.
  const auto showHeader = Bind(this, [this] {
    ShowHeader(LocalizationManager::GetText("mission/header"), Bind(this, &Mission::OnBack));
    UpdateHeader();
  });
  // Without its page, which did not come, the scene has only its way back.
  if (!m_page) return showHeader();
  m_page->Open(showHeader);
}

void Mission::OnBack() { FadeOutAndReturnScene(false); }

void Mission::JumpSceneByPanelMission(Shared<PanelMemberMasterDTO> cell) {
  const auto& mission = cell->MissionMaster();
  const SceneName scene = ToSceneName(mission->TargetScene());
  // A mission without a scene to go to ignores the tap.
  if (scene == SceneName::Invalid) return;
  // The song matters only on the way to MusicSelect; for another target a required code is passed
  // over.
  if (scene == SceneName::MusicSelect && !mission->RequiredMusicProfileMasterCode().empty()) {
    const std::string& code = mission->RequiredMusicProfileMasterCode();
    const auto profile = GetProxy<MissionProxy>().MasterFinder().FindMaster<MusicProfileMasterDTO>(code);
    auto& songs = GetProxy<MusicSelectProxy>();
    // Term and song are pushed before the scene is called, so that they are in place when it
    // starts. If the profile is not found, the code still goes along, under the Default term.
    songs.PushSelectedTerm(profile ? profile->TermType() : MusicTermTypes::Default);
    songs.PushSelectedMusic(code);
  }
  FadeOutAndCallScene(scene, false);
}

}  // namespace tunora
