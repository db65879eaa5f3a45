/*
 * Prepares and runs the scene that plays the recommended movies not yet watched. Prepare creates
 * the page, filters the list, loads the packs and hands each movie to the MovieManager; SceneIn
 * then starts the play list. While it runs, view events come back here to mark a movie as watched,
 * to present its song, or to move on after a tap.
 */
#include "screens/story/movie/movie.h"

#include "engine/assets/prefab.h"
#include "engine/graphics/texture.h"
#include "presentation/audio/sound_names.h"
#include "proxies/home/movie_proxy.h"
#include "records/home/appeal_animation_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "screens/home/appeal/home_appeal_animation_manager.h"
#include "screens/story/movie/movie_manager.h"

namespace tunora {

DESCRIBE(Movie) {}

void Movie::OnStart() {
  Super::OnStart();
  AddViewEventHandler(HomeAppealAnimationManager::WatchedRecommendMovie, &Movie::WatchRecommendMovie);
  AddViewEventHandler(HomeAppealAnimationManager::MesMusicInfo, &Movie::EventMusicInfo);
  AddViewEventHandler(MovieMusicIntroduction::MesPushNext, &Movie::EventPushNext);
}

Task Movie::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  m_Page = co_await RequestChangePage<MovieManager>(PrefabName, true);
  m_AppealAnimations = GetProxy<MovieProxy>().RecommendMovieList();
  // The filter works on the scene's own vector, so the proxy's list keeps its length, though the
  // records themselves are shared.
  std::erase_if(m_AppealAnimations, [](const auto& movie) { return movie->IsWatched(); });
  // AddMovie takes its assets straight from the binder without waiting, so the packs must have
  // been loaded by now.
  co_await LoadPacks();
  for (const Shared<AppealAnimationDTO>& movie : m_AppealAnimations) AddMovie(movie);
}

void Movie::SceneIn() {
  Super::SceneIn();
  ShowBg();
  if (TutorialGuide()) TutorialGuide()->Hide();
  // The callback returns to the previous scene once the play list is over.
  StartTask(m_Page->SetUp(GetBgmCode(), Bind(this, [this] { ChangeScene(PrevSceneName(), false); })));
}

// Collects the movie packs and, for movies with a song, the information and jacket packs and the
// intro's sound file. A movie whose pack is already in the list adds nothing.
Task Movie::LoadPacks() {
  PackPaths packs;
  PackPaths intros;
  for (const Shared<AppealAnimationDTO>& movie : m_AppealAnimations) {
    if (std::ranges::count(packs, movie->AssetBundlePath()) > 0) continue;
    packs.push_back(movie->AssetBundlePath());
    const Shared<MusicProfileMasterDTO>& song = movie->MusicProfileMaster();
    if (!song) continue;
    packs.push_back(movie->InfoAssetBundlePath());
    packs.push_back(song->JacketAssetBundleName());
    intros.push_back(Song::GetIntroCpkName(song->FileName()));
  }
  co_await RequestPreload(packs);
  // Without songs there is no intro to bind, and m_Holdable stays null.
  if (intros.empty()) co_return;
  if (const auto holder = co_await RequestNewBinder(intros)) m_Holdable = *holder;
}

void Movie::AddMovie(const Shared<AppealAnimationDTO>& movie) {
  IAssetsBinder& assets = *AssetsBinder();
  // The movie goes in before its song's textures, because AddInfoTexlist attaches them to the
  // movie added last.
  m_Page->AddList(assets.LoadAsset<Prefab>(movie->FileName()), movie);
  const Shared<MusicProfileMasterDTO>& song = movie->MusicProfileMaster();
  if (!song) return;
  m_Page->AddInfoTexlist({.background = assets.LoadAsset<Texture>(song->LargeJacketTextureName()),
                          .information = assets.LoadAsset<Texture>(movie->InfoFileName()),
                          .cast = assets.LoadAsset<Texture>(movie->CastFileName()),
                          .songName = song->FileName(),
                          .introHolder = m_Holdable});
}

void Movie::WatchRecommendMovie(Shared<AppealAnimationDTO> movie) {
  movie->SetIsWatched(true);
  GetProxy<MovieProxy>().WatchRecommendMovie(movie);
}

void Movie::EventMusicInfo(int position) { m_Page->SetMusicInfo(position); }

void Movie::EventPushNext() {
  PlaySe(SE::COM_OK);
  m_Page->Next();
}

}  // namespace tunora
