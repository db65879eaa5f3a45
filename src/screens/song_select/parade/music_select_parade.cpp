/*
 * Prepares the parade scene and decides where it leads. Prepare requests the songs and may stop
 * early, leaving flags that SceneIn reads to go to the song list or the movies instead. If it runs
 * through, it sets up the decks, downloads and preloads the assets, builds the song page and adds
 * the day's effect. While a series is between songs, all of that is skipped and OnStart opens the
 * series' confirmation.
 */
#include "screens/song_select/parade/music_select_parade.h"

#include "engine/animation/tweens.h"
#include "engine/assets/prefab.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas_group.h"
#include "presentation/chibi/chibi_chara_manager.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/home/movie_proxy.h"
#include "proxies/item/item_proxy.h"
#include "proxies/music/parade_music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/home/appeal_animation_dto.h"
#include "records/item/auto_ticket_dto.h"
#include "records/music/music_auto_mode_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/ui_scene/ui_scene_navigation.h"
#include "screens/song_select/parade/music_select_parade_page.h"
#include "screens/song_select/parade/parade_events.h"
#include "server/load/assets_binder.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

constexpr float BG_FADE_SECONDS = 0.5f;
constexpr char EFFECT_CAMERA[] = "AppealCamera";

}  // namespace

// The effect days are not among the required fields: with none set, EffectIndex picks the last
// path.
DESCRIBE(MusicSelectParade) {
  REQUIRED_FIELDS(m_BgGroup, m_BgCamera, m_EffectPrefabPath);
  FIELDS(m_EffectDays);
}

// Preparation

Task MusicSelectParade::Prepare() {
  GetProxy<StoryProxy>().Clear();
  LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  if (GetProxy<SeriesProxy>().IsIntervalSeries()) {
    ShowBg();
    // Moved into the member so that the loading view outlives this task; OnStart releases it once
    // the confirmation is open.
    m_confirmationLoading = std::move(loading);
    co_return;
  }

  m_paradeProxy = &GetProxy<ParadeMusicSelectProxy>();
  m_proxy = m_paradeProxy;
  if (!co_await m_paradeProxy->RequestParadeMusics(PrevSceneName() != SceneName::Result)) co_return;
  GetProxy<ItemProxy>().SetHasRecoveryItem(m_paradeProxy->IsRecoveryItem());
  if (m_paradeProxy->ParadeMusics().empty()) {
    m_isEmpty = true;
    co_return;
  }
  const auto& movies = m_paradeProxy->AppealAnimations();
  if (!movies.empty()) {
    GetProxy<MovieProxy>().SetRecommendMovieList(movies);
    // One unwatched movie is enough to send the player there, and the proxy has already been given
    // the whole list, watched ones included.
    if (std::ranges::any_of(movies, [](const auto& movie) { return !movie->IsWatched(); })) {
      m_isPlayingAppealAnimation = true;
      co_return;
    }
  }

  // The flag starts out true, so without this line SceneIn would leave for the movies even with
  // nothing left to watch.
  m_isPlayingAppealAnimation = false;
  m_paradeProxy->CreateClearedParadeMusics();
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  GetProxy<DeckProxy>().InitializeEditableDecks(login->Decks(), login->RoomObjectRates(), DeckDTO::DECK_LIMIT);
  m_chibiCharaManager = Owner().AddComponent<ChibiCharaManager>();
  co_await CheckExpireMusics();

  const auto specialEvent = EventProxy::GetSpecialEventMaster(GetProxy<EventProxy>().CurrentEventMasters());
  // A download that is declined or cannot come leaves the task waiting.
  if (const auto downloaded = co_await RequestDownload(CollectAssetBundleNamesForDownload());
      !downloaded || !*downloaded) {
    co_await UntilLedAway{};
  }
  // The preload comes before the deck pages, the event's icon and the song page are made, so that
  // their assets are ready by then.
  co_await RequestPreload(CollectAssetBundleNamesForPreload());
  PrepareDeckPages();
  if (specialEvent) m_specialEventSpSprite = AssetsBinder()->LoadAsset<Sprite>(specialEvent->CardSpIconTextureName());

  m_MusicSelectPage = co_await RequestChangePage<MusicSelectParadePage>(MusicSelectParadePrefabName, true);
  m_MusicSelectPage->SetFigureBuild(FigureBuild());
  GetProxy<MusicalProxy>().ResetResumeTable();
  const auto& autoMode = m_paradeProxy->AutoMode();
  // Counts as 0 when there is no auto mode or it carries no ticket.
  m_HaveAutoTicket = autoMode && autoMode->AutoTicket() ? autoMode->AutoTicket()->Quantity() : 0;
  SetEffect();
}

// Thresholds are exclusive and need ascending order. With days {3, 7} and three paths, day 2 gives
// 0, day 3 gives 1 and day 7 gives 2. The path count must be at least 1, as 0 would wrap around;
// SetEffect returns before the call when there are no paths.
size_t MusicSelectParade::EffectIndex(const std::vector<int>& days, size_t pathCount, int64_t daysRun) {
  for (size_t i = 0; i < days.size(); ++i) {
    if (days[i] > daysRun) return i;
  }
  return pathCount - 1;
}

void MusicSelectParade::SetEffect() {
  const auto parades = GetProxy<MasterProxy>().FindAllMasters<ParadeMasterDTO>();
  // With no parade or several there is no single start to count from, so the background stays
  // plain.
  if (parades.size() != 1 || m_EffectPrefabPath.empty()) return;
  const double days = static_cast<double>(m_paradeProxy->ServerTime() - parades.front()->StartAt()) / TimeSpan::DAY;
  // Rounds down to whole days run: 36 hours are 1.5 days and count as 1. Before the start it gives
  // a negative day, where a bare cast would turn -0.5 into 0.
  const size_t index = EffectIndex(m_EffectDays, m_EffectPrefabPath.size(), static_cast<int64_t>(std::floor(days)));
  const auto prefab = AssetsBinder()->LoadAsset<Prefab>(m_EffectPrefabPath.at(index));
  if (!prefab) return;
  // The effect draws with a camera of its own, so it stands beside the backdrop rather than in the pages' canvas.
  const Ref<GameObject> effect = Instantiate(prefab, m_BgCamera->Owner().Parent());
  // By name: the camera lies in whichever of the parade's effects the day picks.
  const Ref<GameObject> cameraObject = effect->FindDeep(EFFECT_CAMERA);
  if (const Ref<Camera> camera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr) {
    // Set relative to the backdrop's camera, so the effect stays one step above it whatever depth
    // that camera is given.
    camera->SetDepth(m_BgCamera->Depth() + 1);
  }
}

// Scene-in

void MusicSelectParade::OnStart() {
  Super::OnStart();
  if (GetProxy<SeriesProxy>().IsIntervalSeries()) {
    OpenConfirRestartSeries(*this, {}, Bind(this, [this] { FadeOutAndChangeScene(SceneName::Home, false); }));
    return m_confirmationLoading.Release();
  }
  ShowBg();
  m_BgGroup->SetAlpha(0);
  // HideBg waits for the end of the fade, so the backdrop from ShowBg stays up until this scene's
  // own background is fully opaque.
  Tweens::Fade(m_BgGroup, 1, BG_FADE_SECONDS).OnComplete(Bind(this, [this] { HideBg(); }));
  AddHandlers();
}

void MusicSelectParade::SceneIn() {
  // During a series only its confirmation leads on.
  if (GetProxy<SeriesProxy>().IsIntervalSeries()) return Super::SceneIn();
  // Must come before the movie check: Prepare returns early for an empty parade, with the movie
  // flag still at its initial true.
  if (m_isEmpty) return GoToMusicSelect(MusicTermTypes::Default);
  if (m_isPlayingAppealAnimation) return ChangeScene(SceneName::Movie, false);
  Super::SceneIn();
}

void MusicSelectParade::AddHandlers() {
  AddSharedHandlers();
  AddViewEventHandler(MusicSelectParadeEvent::ChangeTerm, &MusicSelectParade::GoToMusicSelect);
}

void MusicSelectParade::GoToMusicSelect(MusicTermTypes term) {
  // The term is pushed before the scene change, so it is already in the proxy when the song list
  // starts.
  GetProxy<MusicSelectProxy>().PushSelectedTerm(term);
  FadeOutAndChangeScene(SceneName::MusicSelect, false);
}

}  // namespace tunora
