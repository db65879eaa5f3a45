/*
 * Runs the scene around a series draw, moving between the lottery page, the reveal and the list of
 * drawn songs. The pages raise view events and the scene answers them: a draw leads to the reveal,
 * and the end of the reveal leads to the list. m_currentState names the page in charge and decides
 * what going back, sliding out and re-entering do. The songs' files are downloaded and bound under
 * one shared name before a page that needs them is set up, and a failed download leads back to the
 * lottery.
 */
#include "screens/events/series/music_list/series_music_list.h"

#include "engine/assets/prefab.h"
#include "engine/graphics/sprite.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/sound_names.h"
#include "proxies/event/event_proxy.h"
#include "proxies/item/item_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_group_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/tips/guide.h"
#include "screens/events/common/event_bg.h"
#include "screens/events/series/interval/series_interval.h"
#include "screens/events/series/music_list/music_lottery_animation_page.h"
#include "screens/events/series/music_list/music_lottery_page.h"
#include "screens/events/series/music_list/target_music_list_page.h"
#include "server/load/load_proxy.h"

namespace tunora {
namespace {

constexpr float BGM_FADE_SECONDS = 0.5f;

using Event = SeriesMusicListEvent;
using State = SeriesMusicList::SeriesMusicListState;

void AddOnce(PackPaths& paths, const std::string& path) {
  // Skips empty names and repeats while keeping the order of first appearance.
  if (!path.empty() && std::ranges::find(paths, path) == paths.end()) paths.push_back(path);
}

/// The drawn songs, then the special match.
std::vector<Shared<SeriesMusicDTO>> RunSongs(const SeriesMusicListDTO& songs) {
  // Works on a copy, so appending the special match leaves the series' own list as it was.
  std::vector<Shared<SeriesMusicDTO>> all = songs.MusicList();
  if (songs.SPMusic()) all.push_back(songs.SPMusic());
  return all;
}

/// The scene's intro of a song, as a task of its own that keeps what it was handed.
Task PlayIntroFor(Ref<SeriesMusicList> scene, std::string songName) {
  // Tests the scene when the task begins, so one that is already gone just ends the task without
  // playing.
  if (scene) co_await scene->PlayIntro(std::move(songName));
}

}  // namespace

DESCRIBE(SeriesMusicList) { ACTIONS(OnBack); }

void SeriesMusicList::OnStart() {
  Super::OnStart();
  AddViewEventHandler(Event::MusicLotteryButtonEvent, [this] { StartTask(Draw(false)); });
  AddViewEventHandler(Event::MusicReLotteryButtonEvent, [this] { StartTask(Draw(true)); });
  // Passes false because the reveal has already downloaded and bound the same songs.
  AddViewEventHandler(Event::MusicLotteryAnimationEndEvent, [this] { StartTask(ChangeTargetMusicListPage(false)); });
  AddViewEventHandler(Event::RestoreBGMEvent, [this] { SoundPlayer()->PlayBgm(GetBgmCode(), BGM_FADE_SECONDS, true); });
  AddViewEventHandler(Event::StopBGMEvent, [this] { SoundPlayer()->StopBgm(BGM_FADE_SECONDS); });
  AddViewEventHandler(Event::OrderEditButtonEvent, [this] { FadeOutAndCallScene(SceneName::SelectSupporter, false); });
  AddViewEventHandler(Event::GoToSeriesGamePartScene,
                      [this] { FadeOutAndChangeScene(SceneName::MusicalScene, false); });
}

Task SeriesMusicList::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  m_assetList = CreateAssetBundleList();
  // Has to finish before the background prefab and its picture are loaded from the scene's binder
  // further down.
  co_await RequestPreload(m_assetList);

  MusicSelectProxy& songs = GetProxy<MusicSelectProxy>();
  if (!co_await songs.RequestMusics()) co_return;  // the root has told the player and leads away
  GetProxy<ItemProxy>().SetHasRecoveryItem(songs.IsRecoveryItem());
  GetProxy<StoryProxy>().Clear();
  m_eventMaster = CurrentSeriesEvent(GetProxy<EventProxy>());
  // Everything below reads the event, so without a running series the scene goes to the home
  // screen instead.
  if (!m_eventMaster) co_return ChangeScene(SceneName::TransitionToHome, false);

  const auto background = AssetsBinder()->LoadAsset<Prefab>(BgPrefabName);
  const Ref<GameObject> made = Instantiate(background, GetObject());
  m_EventBg = made->GetComponent<EventBg>();
  // A prefab without this component is accepted, and simply gets no picture.
  if (m_EventBg) {
    const Shared<Sprite> picture = AssetsBinder()->LoadAsset<Sprite>(m_eventMaster->OtherTextureName());
    m_EventBg->Setup(picture);
  }
  SetBgmCode(m_eventMaster->BgmName());

  const SeriesDTO& series = *GetProxy<SeriesProxy>().SeriesDTO();
  // True for a run whose songs are drawn but of which none has been played: the player returns to
  // that list rather than drawing again. The list's assets are then loaded here, since no reveal
  // came before it.
  const bool isDrawn = series.PlayStatus() == SeriesDTO::SeriesStatus::Preparing && series.PlayIndex() == 0 &&
                       !series.SeriesMusicList()->MusicList().empty();
  if (isDrawn) {
    co_await ChangeTargetMusicListPage(true);
  } else {
    co_await ChangeMusicLotteryPage();
  }
}

PackPaths SeriesMusicList::CreateAssetBundleList() {
  const SeriesDTO& series = *GetProxy<SeriesProxy>().SeriesDTO();
  PackPaths paths;
  const auto cards = series.DeckCards();
  for (const auto& card : cards) paths.push_back(card->CardMaster()->AssetBundleNormalName());
  for (const auto& card : cards) {
    // Only cards that name an awakened picture add one; the normal pictures of all cards come
    // first.
    if (const auto awake = card->CardMaster()->AssetBundleAwakeName(); !awake.empty()) paths.push_back(awake);
  }
  for (const auto& deck : series.Decks()) {
    if (const auto costume = deck->GetCostume(DeckDTO::CardIndex::Leader)) {
      // Several decks may have leaders in the same costume, which is then listed once.
      AddOnce(paths, costume->SimpleCharaAssetBundlelName());
    }
  }
  if (const auto profile = series.SeriesMusicList()->SPMusicProfile())
    paths.push_back(profile->JacketAssetBundleName());
  paths.push_back(Guide::TexAssetBundleName(Guide::GuideTips::Boost));
  paths.push_back(GetProxy<EventProxy>().EventMasterData()->AssetBundleName());
  return paths;
}

// Names the jackets and the rivals' costumes of the run, jackets first. TargetMusicDownload and
// TargetMusicPreload both take this list, so every pack that is bound was also part of the
// download.
PackPaths SeriesMusicList::GetPreloadAssetsForPage() {
  const auto songs = RunSongs(*GetProxy<SeriesProxy>().SeriesDTO()->SeriesMusicList());
  PackPaths jackets;
  PackPaths rivals;
  for (const auto& song : songs) AddOnce(jackets, song->MusicProfileMaster()->JacketAssetBundleName());
  for (const auto& song : songs) {
    AddOnce(rivals, song->EnemyCharacterGroupMemberMaster()->CostumeMaster()->SimpleCharaAssetBundlelName());
  }
  jackets.insert(jackets.end(), rivals.begin(), rivals.end());
  return jackets;
}

// The pages

Task SeriesMusicList::ChangeMusicLotteryPage() {
  // Set before the first wait, so OnBack already answers for the coming page while it loads.
  m_currentState = State::MUSIC_LOTTERY;
  const LoadingViewHold loading = HoldLoadingView();
  m_musicLotteryPage = co_await RequestChangePage<MusicLotteryPage>(MusicLotteryPrefabName, true);
  m_musicLotteryPage->GetObject()->SetActive(true);
  m_musicLotteryPage->Setup();
  SetMusicLotteryPageCommonUI();
  // The hold on the loading view lasts until the task ends, so it also covers this extra frame
  // after the setup.
  co_await NextFrame{};
}

Task SeriesMusicList::ChangeMusicLotteryAnimationPage() {
  m_currentState = State::MUSIC_LOTTERY_ANIMATION;
  LoadingViewHold loading = HoldLoadingView();
  m_musicLotteryAnimationPage =
      co_await RequestChangePage<MusicLotteryAnimationPage>(MusicLotteryAnimationPrefabName, true);
  co_await TargetMusicDownload();
  // The hold taken above stays alive through this fallback, so the loading view does not drop out
  // between the two pages.
  if (!m_isTargetDownloaded) co_return co_await ChangeMusicLotteryPage();
  co_await TargetMusicPreload();
  // Showing the page starts its animation, so this waits until the songs' pictures are bound.
  m_musicLotteryAnimationPage->GetObject()->SetActive(true);
  m_musicLotteryAnimationPage->Setup();
  ShowBg();
  UpdateHeader();
  co_await NextFrame{};
}

Task SeriesMusicList::ChangeTargetMusicListPage(bool needsLoadAssets) {
  m_currentState = State::MUSIC_LIST;
  const LoadingViewHold loading = HoldLoadingView();
  m_targetMusicListPage = co_await RequestChangePage<TargetMusicListPage>(TargetMusicListPrefabName, true);
  if (needsLoadAssets) {
    co_await TargetMusicDownload();
    if (!m_isTargetDownloaded) co_return co_await ChangeMusicLotteryPage();
    co_await TargetMusicPreload();
  }
  m_targetMusicListPage->GetObject()->SetActive(true);
  // The page gets a function for playing intros that carries its own reference to the scene,
  // rather than a bare pointer.
  m_targetMusicListPage->Setup(
      [self = Ref<SeriesMusicList>(this)](std::string songName) { return PlayIntroFor(self, std::move(songName)); });
  SetTargetMusicListPageCommonUI();
  co_await NextFrame{};
}

Task SeriesMusicList::TargetMusicDownload() {
  // Cleared first, so callers never read the success of an earlier draw.
  m_isTargetDownloaded = false;
  PackPaths paths;
  for (const auto& song : RunSongs(*GetProxy<SeriesProxy>().SeriesDTO()->SeriesMusicList())) {
    // Intros are downloaded here but not bound with the pictures; PlayIntro binds each one when it
    // is wanted.
    AddOnce(paths, Song::GetIntroCpkName(song->MusicProfileMaster()->FileName()));
  }
  for (const auto& path : GetPreloadAssetsForPage()) paths.push_back(path);
  // A declined or failed download ends the wait too, and the player is back at the lottery.
  const auto downloaded = co_await RequestDownload(paths);
  // Both an absent answer and an answer of false count as not downloaded.
  m_isTargetDownloaded = downloaded && *downloaded;
}

Task SeriesMusicList::TargetMusicPreload() {
  // The reveal page looks this binder up by the same name, so this step has to come before its
  // Setup.
  const auto binder = co_await RequestNewBinder(GetPreloadAssetsForPage());
  if (!binder) co_return;
  // The holder of the previous draw goes, and with it the pictures that only it held.
  co_await RequestAssetsBinderWait(SeriesTargetMusicsBinderName, *binder);
}

// Draws

Task SeriesMusicList::Draw(bool isRedraw) {
  SeriesProxy& series = GetProxy<SeriesProxy>();
  const auto& user = GetProxy<UserProxy>().LoginInfo()->User();
  bool isDrawn = false;
  {
    // The block limits the loading view to the request, so it no longer covers the pages when they
    // start to slide out.
    const LoadingViewHold loading = HoldLoadingView();
    isDrawn = co_await (isRedraw ? series.RequestRechoiceMusic(m_eventMaster->Code(), user)
                                 : series.RequestChoiceMusic(m_eventMaster->Code(), user));
  }
  // A refused draw leaves the player where they were, with nothing paid.
  if (!isDrawn) co_return;
  GoToMusicLotteryAnimationPage();
}

void SeriesMusicList::GoToMusicLotteryAnimationPage() {
  // Header touches stay off while the page leaves, and its finished slide turns them on again.
  Header()->OnTouchOff();
  const auto touchOn = Bind(this, [this] { Header()->OnTouchOn(); });
  if (m_currentState == State::MUSIC_LIST && m_targetMusicListPage) {
    m_targetMusicListPage->SlideOut(touchOn);
  } else if (m_currentState == State::MUSIC_LOTTERY && m_musicLotteryPage) {
    m_musicLotteryPage->SlideOut(touchOn);
  }
  // The next page waits for the header's animation, not for the page's slide, which runs alongside
  // it.
  Header()->OnOutAnimation(Bind(this, [this] { StartTask(ChangeMusicLotteryAnimationPage()); }));
}

void SeriesMusicList::SetMusicLotteryPageCommonUI() {
  ShowBg();
  Header()->SetLayoutPatternA(LocalizationManager::GetText("event_series/header_default_title"), true,
                              Bind(this, &SeriesMusicList::OnBack), [] {});
  UpdateHeader();
  m_musicLotteryPage->SlideIn(Bind(this, [this] { Header()->OnTouchOn(); }));
}

void SeriesMusicList::SetTargetMusicListPageCommonUI() {
  ShowBg();
  Header()->SetLayoutPatternC(LocalizationManager::GetText("event_series/header_music_list_title"), true,
                              Bind(this, &SeriesMusicList::OnBack), [] {});
  UpdateHeader();
  m_targetMusicListPage->SlideIn(Bind(this, [this] {
    Header()->OnTouchOn();
    // Started from the slide's callback, so no intro plays while the list is still moving in.
    m_targetMusicListPage->StartLoopIntro();
  }));
}

void SeriesMusicList::SceneIn() {
  Super::SceneIn();
  // Redoes the header and the slide for whichever page is in charge. The pointers are tested
  // because the state is set before its page exists, and the reveal has no such setup to repeat.
  if (m_currentState == State::MUSIC_LIST && m_targetMusicListPage) SetTargetMusicListPageCommonUI();
  if (m_currentState == State::MUSIC_LOTTERY && m_musicLotteryPage) SetMusicLotteryPageCommonUI();
}

void SeriesMusicList::OnBack() {
  switch (m_currentState) {
    case State::MUSIC_LIST: return FadeOutAndChangeScene(SceneName::EventPage, false);
    case State::MUSIC_LOTTERY: return FadeOutAndReturnScene(false);
    // Going back is ignored during the reveal, which is left through its own two handlers.
    case State::MUSIC_LOTTERY_ANIMATION: return;
  }
}

Task SeriesMusicList::PlayIntro(std::string songName) {
  const std::string pack = Song::GetIntroCpkName(songName);
  // The loading view appears only when the pack must be fetched; an intro already on the device
  // starts without it.
  const LoadingViewHold loading = GetProxy<LoadProxy>().NeedsToDownload(pack) ? HoldLoadingView() : LoadingViewHold();
  const auto binder = co_await RequestNewBinder({pack});
  // Without a binder there is nothing to play from, so the task waits here and does not reach the
  // dereference below.
  if (!binder) co_await UntilLedAway{};
  SoundPlayer()->PlayIntro(songName, *binder, false);
}

}  // namespace tunora
