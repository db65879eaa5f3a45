/*
 * Loads the profile named by Profile::DisplayCode and shows it, or passes the player's own on to
 * the editor. Prepare fetches the profile and its packs, OnStart chooses between editor and page,
 * and SceneIn brings in the header and slides the page. A null m_ShowProfile means that the
 * request failed, and the later steps stop on it. The room visits kept in CampProxy outlive the
 * scene and decide where back leads.
 */
#include "screens/player/profile/profile_scene.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/profile/profile_choice.h"
#include "proxies/profile/profile_proxy.h"
#include "proxies/room/camp_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/friend/show_profile_dto.h"
#include "records/profile/decoration_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "screens/player/profile/profile_page.h"

namespace tunora {
namespace {

// Needs a player who is logged in: neither the login info nor its user is checked for null.
const std::string& OwnDisplayCode(UserProxy& users) { return users.LoginInfo()->User()->DisplayCode(); }

}  // namespace

DESCRIBE(ProfileScene) {}

Task ProfileScene::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  // With no code set, the player's own is filled in, so the comparison in OnStart later matches
  // and opens the editor.
  if (Profile::DisplayCode.empty()) Profile::DisplayCode = OwnDisplayCode(GetProxy<UserProxy>());

  // Cleared before the request, so that a refusal cannot leave an earlier profile in place for
  // OnStart and SceneIn.
  m_ShowProfile = nullptr;
  const auto shown = co_await GetProxy<ProfileProxy>().RequestShowProfile(Profile::DisplayCode);
  // A refusal (no such player) has been shown by the root, which leads the player on from there.
  if (!shown) co_return;
  m_ShowProfile = *shown;

  PackPaths packs;
  const Shared<CardMasterDTO>& card = m_ShowProfile->CardMaster();
  // The awakened picture needs both an awakened card and a file for it; an awakened card without
  // one falls back to the normal pack.
  packs.push_back(m_ShowProfile->IsAwake() && card->HasAwakeFileName() ? card->AssetBundleAwakeName()
                                                                       : card->AssetBundleNormalName());
  for (const auto& decoration : m_ShowProfile->DecorationMasters()) packs.push_back(decoration->AssetBundleName());
  co_await RequestPreload(packs);
  // OnOtherCamp raises this flag on leaving for a room; it is lowered once the profile has loaded.
  GetProxy<CampProxy>().RoomVisits().return2Profile = false;
}

void ProfileScene::OnStart() {
  Super::OnStart();
  // The room's way back passes only through a profile that was opened from a room.
  if (PrevSceneName() != SceneName::OtherCamp && PrevSceneName() != SceneName::Camp) {
    CampProxy::Visits& visits = GetProxy<CampProxy>().RoomVisits();
    visits.ownerDisplayCodes.clear();
    visits.isNormalRoot = false;
  }
  // Comes after the visits are reset, so a refused profile also drops the old way back.
  if (!m_ShowProfile) return;
  if (Profile::DisplayCode == OwnDisplayCode(GetProxy<UserProxy>())) {
    SwapCallScene(SceneName::EditProfile, false);
    return;
  }
  AddViewEventHandler(ProfilePageEvent::EVENT_PROFILEPAGE_OTHERCAMP, &ProfileScene::OnOtherCamp);
  StartTask(ShowPage());
}

Task ProfileScene::ShowPage() {
  const Ref<ProfilePage> page = co_await RequestChangePage<ProfilePage>(PrefabName, false);
  m_Page = page;
  // The figure builder has to be in place before Setup, which creates the figure.
  page->SetFigureBuild(FigureBuild());
  page->SetActive(true);
  co_await NextFrame{};
  page->Setup(m_ShowProfile);
  co_await page->SetupSync(IconBuilder());
}

void ProfileScene::SceneIn() {
  Super::SceneIn();
  if (!m_ShowProfile) return;
  ShowBg();
  Header()->SetLayoutPatternA(LocalizationManager::GetText("common/profile"), true, Bind(this, &ProfileScene::OnBack),
                              [] {});
  UpdateHeader();
  // The page may not exist yet, or not at all for the player's own profile. Setup slides it in
  // itself when it comes later.
  if (m_Page) m_Page->SlideIn();
}

void ProfileScene::Leave() {
  if (m_Page) m_Page->SlideOut();
  Header()->OnOutAnimation();
}

void ProfileScene::OnOtherCamp() {
  Leave();
  if (Profile::DisplayCode.empty()) {
    FadeOutAndReturnScene(false);
    return;
  }
  CampProxy::Visits& visits = GetProxy<CampProxy>().RoomVisits();
  visits.return2Profile = true;
  // Adds this player to the end of the list, so a non-empty list tells OnBack that rooms were
  // visited on the way.
  visits.ownerDisplayCodes.push_back(Profile::DisplayCode);
  // Not kept: the room's way back builds the profile of Profile::DisplayCode again.
  FadeOutAndChangeScene(SceneName::OtherCamp, false);
}

// Visited rooms come first, then the player's own camp, then the previous scene. A profile opened
// from elsewhere had both marks cleared in OnStart and so takes the last way. The list is only
// read here, not shortened.
void ProfileScene::OnBack() {
  Leave();
  const CampProxy::Visits& visits = GetProxy<CampProxy>().RoomVisits();
  if (!visits.ownerDisplayCodes.empty()) {
    FadeOutAndChangeScene(SceneName::OtherCamp, false);
  } else if (visits.isNormalRoot) {
    FadeOutAndChangeScene(SceneName::Camp, false);
  } else {
    FadeOutAndReturnScene(false);
  }
}

}  // namespace tunora
