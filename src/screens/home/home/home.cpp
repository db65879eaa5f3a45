/*
 * Prepares the home screen and links its buttons to other scenes. Prepare fetches the home
 * settings first, and the steps after it work from the home record; unseen movies cut it short,
 * and SceneIn then leaves for the movie scene. Otherwise it adds pop-up data, preloads packs,
 * looks for an encounter event and builds the page, and SceneIn starts the pop-ups.
 * m_isPlayingAppealAnimation carries that choice from Prepare to SceneIn and
 * PlayFirstTimeSequence.
 */
#include "screens/home/home/home.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/home/home_proxy.h"
#include "proxies/home/movie_proxy.h"
#include "proxies/music/parade_music_select_proxy.h"
#include "proxies/settings/system_setting_proxy.h"
#include "proxies/tracking/event_tracking_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/birthday/birthday_room_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/home/banner_dto.h"
#include "records/home/home_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/ui_scene/ui_scene_navigation.h"
#include "scenes/view/banner_events.h"
#include "scenes/web_view/web_view_manager.h"
#include "screens/home/home/home_events.h"
#include "screens/home/home/home_manager.h"
#include "screens/home/popups/home_info_manager.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

constexpr std::pair<ViewEvent<>, SceneName> DESTINATIONS[] = {
    {HomeEvents::CAMP, SceneName::Camp},
    {HomeEvents::GAME, SceneName::MusicSelect},
    {HomeEvents::PARADE, SceneName::MusicSelectParade},
    {HomeEvents::STORY, SceneName::Story},
    {HomeEvents::CARD, SceneName::CardMenu},
    {HomeEvents::CHARACTER, SceneName::CharacterList},
    {HomeEvents::GACHA, SceneName::Gacha},
    {HomeEvents::PRESENT_BOX, SceneName::PresentBox},
    {HomeEvents::MISSION, SceneName::Mission},
    {HomeEvents::SETTING, SceneName::HomeSetting},
    {HomeEvents::BIRTHDAY_CAMP, SceneName::BirthdayRoom},
};

/// "Event_" and four digits.
bool IsEventCode(std::string_view code) {
  constexpr std::string_view PREFIX = "Event_";
  constexpr size_t DIGITS = 4;
  // Event_0123 has 6 + 4 = 10 characters and passes; Event_12a4 fails on the letter, and Event_123
  // on its length.
  return code.starts_with(PREFIX) && code.size() == PREFIX.size() + DIGITS &&
         code.find_first_not_of("0123456789", PREFIX.size()) == std::string_view::npos;
}

}  // namespace

DESCRIBE(Home) {}

void Home::OnStart() {
  Super::OnStart();
  for (const auto& destination : DESTINATIONS) {
    AddViewEventHandler(destination.first, [this, scene = destination.second] { FadeOutAndChangeScene(scene, false); });
  }
  AddViewEventHandler(HomeEvents::NOTICE, &Home::OnNotice);
  AddViewEventHandler(HomeManager::BackKeyEvent, &Home::OnBackKeyPressed);
  AddViewEventHandler(BannerEvent::JumpScene, &UISceneBase::JumpSceneByBanner);
  AddViewEventHandler(BannerEvent::DispNotice,
                      [this](Shared<BannerDTO> banner) { DispNoticeByBanner(*this, std::move(banner)); });
}

// m_HomeProxy is set in Prepare, so this must not be called before then.
const Shared<HomeDTO>& Home::Record() const { return m_HomeProxy->Home(); }

Task Home::Prepare() {
  // Held in the task itself, so the loading view stays up across each wait and goes on an early
  // return too.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  m_HomeProxy = &GetProxy<HomeProxy>();
  if (!co_await m_HomeProxy->RequestHomeSetting()) co_return;
  ApplyHomeSetting();
  m_isPlayingAppealAnimation = HandOverMovies();
  // Nothing more is loaded for a page that will not be shown.
  if (m_isPlayingAppealAnimation) co_return;
  // Pop-up data is written into the record, so it comes before the steps that read the record for
  // packs and panels.
  co_await CheckPopUp();
  co_await LoadAssetBundles();
  co_await CheckEncounterEvent();
  co_await CreatePage();
  co_await DumpEventLog();

  SetBgmCode(Record()->BgImage()->BgmFileName());
  m_OnetimeLoginBonuses = Record()->OnetimeLoginBonuses();
  Header()->DispShopLabel(Record()->ShopSale(), Record()->ShopBonus());
  HideBg();
}

void Home::ApplyHomeSetting() {
  Record()->UpdateHomeSettings(*GetProxy<UserProxy>().LoginInfo(), GetProxy<MasterProxy>());
  for (const Shared<AppealAnimationDTO>& movie : Record()->AppealAnimations()) {
    const Shared<MusicProfileMasterDTO>& song = movie->MusicProfileMaster();
    // An unseen movie for a parade song also hands that song's code to the parade music selection;
    // a watched one does not.
    if (song && !movie->IsWatched() && song->TermType() == MusicTermTypes::Parade) {
      GetProxy<ParadeMusicSelectProxy>().PushSelectedParadeMusic(song->Code());
    }
  }
}

bool Home::HandOverMovies() {
  const auto& movies = Record()->AppealAnimations();
  if (!movies.empty()) GetProxy<MovieProxy>().SetRecommendMovieList(movies);
  // Watched movies are handed over too, but do not count here: two watched ones give false, one
  // watched and one unseen give true.
  return std::ranges::any_of(movies, [](const auto& movie) { return !movie->IsWatched(); });
}

Task Home::CheckPopUp() {
  if (!Record()->IsPopUp()) co_return;
  if (const auto popup = co_await m_HomeProxy->RequestPopUp()) Record()->SetPopUpData(**popup);
}

Task Home::LoadAssetBundles() {
  PackPaths packs{Record()->BgImage()->AssetBundlelName()};
  // Only panels not opened yet are loaded, by the same choice that CreatePage makes when it sets
  // them up.
  for (const auto& panel : UnopenedInformations()) packs.push_back(panel->DescriptionAssetBundleName());
  for (const auto& bonus : Record()->OnetimeLoginBonuses()) {
    for (const auto& reward : bonus->Rewards()) packs.push_back(reward->AssetName());
  }
  if (Record()->IsBirthday()) packs.push_back(BirthdayRoomMasterDTO::AssetBundleName());
  co_await RequestPreload(packs);
}

std::vector<Shared<HomeInfomationDTO>> Home::UnopenedInformations() const {
  // A copy, so that erasing leaves the record's own list whole.
  auto panels = Record()->HomeInfomations();
  std::erase_if(panels,
                [&](const auto& panel) { return m_HomeProxy->IsAlreadyOpenedInfo(panel->DescriptionFileName()); });
  return panels;
}

Task Home::CheckEncounterEvent() {
  const Ref<EncounterProxy> encounter = &GetProxy<EncounterProxy>();
  // Encounter info already held is enough as long as IsEncounterPeriod(0) is true, which saves the
  // request.
  if (encounter->EncounterInfo() && encounter->IsEncounterPeriod(0)) co_return;
  const std::vector<std::string> codes = Record()->HoldingEventMasterCodes();
  const auto held = std::ranges::find_if(codes, [&](const std::string& code) {
    // Codes of another shape are passed over without a lookup, and a code without a master counts
    // as no match.
    const auto event = IsEventCode(code) ? GetProxy<MasterProxy>().FindMaster<EventMasterDTO>(code) : nullptr;
    return event && event->EventType() == EventMasterDTO::Types::ENCOUNTER;
  });
  // Refused: the root has told the player and leads to the title; home does not come in without the event.
  if (held != codes.end() && !co_await encounter->RequestInfo(*held)) co_await UntilLedAway{};
}

Task Home::CreatePage() {
  const Ref<HomeManager> page = co_await RequestChangePage<HomeManager>(PrefabName, true);
  page->SetData(Record());
  co_await page->UpdateLive2dModels(Record()->Character1(), Record()->Character2());
  if (const auto panels = UnopenedInformations(); !panels.empty()) {
    m_EventInfoManager = HomeInfoManager::Create(*AssetsBinder(), GetObject());
    m_EventInfoManager->Setup(*AssetsBinder(), panels);
  }
  // Set last, so the member is not filled until the page has its data and models.
  m_HomeManager = page;
}

Task Home::DumpEventLog() {
  const auto settings = GetProxy<SystemSettingProxy>().SystemSetting();
  co_await GetProxy<EventTrackingProxy>().Dump(settings);
}

void Home::SceneIn() {
  // Comes before the base class's work and the header, since Prepare made no page to bring in.
  if (m_isPlayingAppealAnimation) return ChangeScene(SceneName::Movie, false);
  Super::SceneIn();
  // Once true, it stays so until PlayFirstTimeSequence has played the tips and clears it.
  m_isFirstTimeTipsWaiting = IsFirstTime();
  Header()->SetLayoutHome();
  UpdateHeader();
  StartTask(ShowPopups());
}

void Home::SceneOut() {
  Super::SceneOut();
  // Takes off the shop labels that Prepare put on the header, if there is still one.
  if (Header()) Header()->DispShopLabel(false, false);
}

Task Home::PlayFirstTimeSequence() {
  // The tips would be marked as seen without the player having seen them.
  if (m_isPlayingAppealAnimation) co_return;
  co_await Super::PlayFirstTimeSequence();
  m_isFirstTimeTipsWaiting = false;
}

void Home::OnNotice() {
  // Saved at the press, so it is kept even if the news fails to open.
  m_HomeProxy->SaveAnnounceID();
  StartTask(OpenAnnouncements());
}

Task Home::OpenAnnouncements() {
  // The loading view's hold goes to the dialog as a callback instead of ending with this task.
  const Action<> opened = HoldLoadingView().AsCallback();
  const auto manager = co_await WebViewManager::RequestCreate(AssetsBinder(), GetObject());
  // News that cannot come or close, as Home goes, leaves the task waiting.
  if (!manager || !co_await (*manager)->RequestAnnounceDialog(opened)) co_await UntilLedAway{};
}

void Home::OnBackKeyPressed() {
  DialogBuilder::OpenNoTitleYesNoDialog(GetText("home/back_key_description"),
                                        Bind(this, [this] { StartTask(QuitAfterFade()); }));
}

Task Home::QuitAfterFade() {
  // Home stays where it is if the fade-out does not go through.
  if (co_await RequestFadeOut()) JumpScene(SceneName::Title);
}

}  // namespace tunora
