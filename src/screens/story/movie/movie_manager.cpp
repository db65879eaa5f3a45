/*
 * Plays a list of movie prefabs and puts a song introduction after those that have one.
 * MovieManager collects the movies and passes them to the animation manager in SetUp. SetMusicInfo
 * shows the introduction, a tap on it raises MesPushNext, and Next fades out and continues with
 * the following movie.
 */
#include "screens/story/movie/movie_manager.h"

#include "engine/assets/prefab.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/raw_image.h"
#include "presentation/audio/game_audio_manager.h"
#include "scenes/control/scene_base.h"
#include "screens/home/appeal/home_appeal_animation_manager.h"

namespace tunora {

DESCRIBE(MovieMusicIntroduction) {
  REQUIRED_FIELDS(m_BgImage, m_InfoImage, m_CastImage);
  ACTIONS(onPush);
}

// A position without an introduction makes at() throw, so only movies that were given one through
// AddData may be shown.
void MovieMusicIntroduction::SetData(int position) {
  const Introduction& introduction = m_introductions.at(position);
  m_BgImage->SetTexture(introduction.background);
  m_InfoImage->SetTexture(introduction.information);
  m_CastImage->SetTexture(introduction.cast);
  SoundPlayer()->PlayIntro(introduction.songName, introduction.introHolder, true);
  m_isWaitingForTap = true;
}

void MovieMusicIntroduction::onPush() {
  // The exchange clears the flag as it reads it, so a second tap during the fade-out raises
  // nothing until SetData arms it again.
  if (std::exchange(m_isWaitingForTap, false)) DispatchViewEvent(MesPushNext);
}

DESCRIBE(MovieManager) { REQUIRED_FIELDS(m_AppealAnimationManager, m_MovieMusicIntroduction); }

// Both lists grow together, so one index names a movie's canvas and its record. The canvas stays
// inactive until it is played.
void MovieManager::AddList(const Shared<Prefab>& movie, Shared<AppealAnimationDTO> record) {
  const Ref<Canvas> canvas = Instantiate<Canvas>(movie, m_AppealAnimationManager->GetObject());
  canvas->SetWorldCamera(m_AppealAnimationManager->GetAppealCamera());
  canvas->SetActive(false);
  m_PrefabList.push_back(canvas->GetObject());
  m_DTOList.push_back(std::move(record));
}

void MovieManager::AddInfoTexlist(MovieMusicIntroduction::Introduction introduction) {
  // With three movies added the size is 3, so the introduction is stored under position 2.
  m_MovieMusicIntroduction->AddData(static_cast<int>(m_PrefabList.size()) - 1, std::move(introduction));
}

Task MovieManager::SetUp(std::string musicName, Action<> action) {
  // An empty list ends at once, and a change of scene is ignored until this scene has finished loading.
  co_await While(&SceneBase::IsLoading);
  m_AppealAnimationManager->SetUp(m_PrefabList, m_DTOList, Bind(this, [this, musicName, action] {
                                    if (!musicName.empty()) SoundPlayer()->PlayBgm(musicName);
                                    action();
                                  }));
  m_AppealAnimationManager->StartAnimation();
}

void MovieManager::SetMusicInfo(int position) {
  m_MovieMusicIntroduction->SetActive(position != HomeAppealAnimationManager::NO_SONG);
  // Without a song the introduction is hidden and no fade-in is started.
  if (position == HomeAppealAnimationManager::NO_SONG) return;
  m_MovieMusicIntroduction->SetData(position);
  m_AppealAnimationManager->FadeIn();
}

void MovieManager::Next() {
  // The introduction is hidden only when the fade-out has finished, and the next movie starts
  // after that.
  m_AppealAnimationManager->FadeOut(Bind(this, [this] {
    m_MovieMusicIntroduction->SetActive(false);
    m_AppealAnimationManager->OnNextAnimation();
  }));
}

}  // namespace tunora
