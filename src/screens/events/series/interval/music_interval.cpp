/*
 * Runs the scene between two songs of a series. Prepare requests the songs and the series, leaves
 * for another scene if there is no event or no next song, then preloads the bundles and creates
 * the manager page. SceneIn starts the intro, which fades the scene in and then lets the manager
 * show its ticket notice. The manager raises view events to leave, and the handlers from OnStart
 * turn them into scene changes.
 */
#include "screens/events/series/interval/music_interval.h"

#include "foundation/async/answer.h"
#include "proxies/event/event_proxy.h"
#include "proxies/item/item_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_group_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/header/ui_back_image.h"
#include "screens/events/series/interval/music_interval_manager.h"
#include "screens/events/series/interval/series_interval.h"

namespace tunora {
namespace {

/// After a play the scene waits a moment before its intro.
constexpr double AFTER_PLAY_PAUSE = 1;  // seconds

}  // namespace

DESCRIBE(MusicInterval) { FIELDS(m_HeaderTitle); }

void MusicInterval::OnStart() {
  Super::OnStart();
  AddViewEventHandler(MusicIntervalMsg::GoToRhythm, [this] { FadeOutAndChangeScene(SceneName::MusicalScene, false); });
  AddViewEventHandler(MusicIntervalMsg::RestSeries, [this] { FadeOutAndChangeScene(SceneName::Home, false); });
}

Task MusicInterval::Prepare() {
  co_await Super::Prepare();
  // Held until this coroutine ends, so each early return below also releases the loading view.
  const LoadingViewHold loading = HoldLoadingView();
  MusicSelectProxy& songs = GetProxy<MusicSelectProxy>();
  if (!co_await songs.RequestMusics()) co_return;  // the root has told the player and leads away
  GetProxy<ItemProxy>().SetHasRecoveryItem(songs.IsRecoveryItem());
  GetProxy<StoryProxy>().Clear();

  const auto event = CurrentSeriesEvent(GetProxy<EventProxy>());
  if (!event) co_return ChangeScene(SceneName::TransitionToHome, false);
  const auto& login = GetProxy<UserProxy>().LoginInfo();
  // The card lookup captures login by value, so it does not depend on a local reference of this
  // coroutine.
  const auto answered = co_await GetProxy<SeriesProxy>().RequestSeries(
      event->Code(), [login](int64_t id) { return login->GetCard(id); }, login->RoomObjectRates());
  if (!answered) co_return;
  // A run that is no longer between two songs has nothing to show here.
  if (!MusicIntervalManager::NextSong(**answered)) co_return ChangeScene(SceneName::EventPage, false);

  co_await RequestPreload(LoadAssetBundles());
  m_Manager = co_await RequestChangePage<MusicIntervalManager>(ManagerPrefabPath, false);
  co_await m_Manager->Init(*answered);
  UpdateHeader();
}

// Reads the series and the event back from their proxies and dereferences the next song unchecked,
// so it may run only after the checks in Prepare.
PackPaths MusicInterval::LoadAssetBundles() {
  const SeriesDTO& series = *GetProxy<SeriesProxy>().SeriesDTO();
  const auto next = MusicIntervalManager::NextSong(series);
  PackPaths paths;
  for (const auto& card : series.DeckCards()) paths.push_back(card->AssetBundleName());
  // The deck belongs to the next song's feel type, so a different song can bring a different deck
  // and costume.
  const auto deck = series.GetDeck(static_cast<int>(next->MusicProfileMaster()->FeelType()));
  if (deck && !deck->Costumes().empty() && deck->Costumes().front()) {
    paths.push_back(deck->Costumes().front()->SimpleCharaAssetBundlelName());
  }
  paths.push_back(next->MusicProfileMaster()->JacketAssetBundleName());
  if (const auto rival = next->EnemyCharacterGroupMemberMaster(); rival && rival->CostumeMaster()) {
    paths.push_back(rival->CostumeMaster()->SimpleCharaAssetBundlelName());
  }
  paths.push_back(GetProxy<EventProxy>().EventMasterData()->AssetBundleName());
  return paths;
}

void MusicInterval::SceneIn() {
  Super::SceneIn();
  // The manager is null when Prepare left early; the scene is then on its way elsewhere and plays
  // no intro.
  if (m_Manager) StartTask(PlayIntro());
}

// The inner block ends the loading hold before the fade-in is requested. The background and header
// are changed while the view is still held, and the ticket notice waits for a fade-in that
// succeeded.
Task MusicInterval::PlayIntro() {
  {
    const LoadingViewHold loading = HoldLoadingView();
    if (PrevSceneName() == SceneName::MusicalScene) co_await Seconds{AFTER_PLAY_PAUSE};
    co_await m_Manager->PlayIntro();
    HideBg();
    BgImage()->AllClear();
    Header()->SetLayoutPatternC(m_HeaderTitle, true, [] {});
    Header()->SetDisable(true, true);
  }
  if (!co_await RequestFadeIn()) co_return;
  m_Manager->CheckNoticeUseAutoTicket({});
}

}  // namespace tunora
