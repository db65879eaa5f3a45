/*
 * Guides the player through the tutorial's plays while MusicalSceneManager runs the play itself.
 * Run waits for the play to be loaded, starts the guidance as a task of its own, and stops it once
 * the scene says that the game has ended. The guidance works by jumping in the song, pausing
 * without a dialog and watching song time and mistakes. A finishing step then reports to the
 * server and changes the scene, which the scene manager leaves undone in the tutorial.
 */
#include "rhythm/scene/musical_tutorial.h"

#include "foundation/localization/localization_manager.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/play/result_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/deck/deck_dto.h"
#include "records/play/rhythm_end_dto.h"
#include "records/user/login_dto.h"
#include "records/user/tutorial_statuses.h"
#include "rhythm/play/musical_sound_player.h"
#include "rhythm/scene/musical_scene_manager.h"
#include "rhythm/stage/musical_stage.h"
#include "scenes/dialog/dialog_builder.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

// Where the lesson's segments start and end, in seconds.
constexpr float P1S = 0.1f;
constexpr float P1E = 27;
constexpr float P2S = 27;
constexpr float P2E = 50;
constexpr float P3S = 60;
constexpr float P3M = 67;
constexpr float P3E = 76;
constexpr float P4S = 85;
// The times the song jumps from or to. P3M is missing because it is only a checkpoint, with no
// jump.
constexpr float FADE_POINTS[] = {P1E, P2S, P2E, P3S, P3E, P4S};

// The sound player counts in milliseconds, the lesson in seconds: 0.1 becomes 100.
int64_t Milliseconds(float seconds) { return static_cast<int64_t>(seconds * 1000); }

}  // namespace

DESCRIBE(MusicalTutorial) {}

// The distance in seconds to the nearest fade point, capped at 1. At 49.6 the nearest is 50, which
// gives 0.4; at 55 it is 5 away, which gives 1. After the jump to 60 the volume starts at 0 and is
// full again at 61.
float MusicalTutorial::VolumeRatio(float playTime) {
  float ratio = 1;
  for (const float point : FADE_POINTS) ratio = std::min(ratio, std::abs(playTime - point));
  return ratio;
}

Musical& MusicalTutorial::Play() const { return *m_scene->Musical(); }

Task MusicalTutorial::Run() {
  m_scene = GetComponent<MusicalSceneManager>();
  // The component is added while the scene may still be loading, and Play() dereferences the
  // pointer without a check.
  co_await Until{[this] { return static_cast<bool>(m_scene->Musical()); }};
  const bool isLesson = Play().IsLesson();
  Play().SetTutorialText(isLesson);
  if (isLesson) Play().MusicalStage()->ShowStage();

  // The player may give up at any point of the guidance.
  const TaskHandle guidance = StartTask(isLesson ? TeachLesson() : IntroduceSecondPlay());
  co_await Until{[this] { return m_scene->IsGameEnded(); }};
  // Stopped before the finishing step, so that no tip or question can come up over it.
  guidance.Stop();
  co_await (isLesson ? FinishLesson() : FinishSecondPlay());
}

Task MusicalTutorial::TeachLesson() {
  // Runs beside the segments and ends by itself when the game has ended.
  StartTask(CheckBgmVolume());
  co_await WaitForSongTime(P1S);
  co_await PlaySegment({.tip = Tips::MusicOperation, .start = P1S, .end = P1E, .midCheck = P1E});
  co_await PlaySegment({.tip = Tips::MusicFlickAndSwipe, .start = P2S, .end = P2E, .midCheck = P2E});
  // The only segment with a checkpoint before its end: a mistake at 62 plays on to 67, one at 70
  // ends it at once. In the other two, play runs to the end either way.
  co_await PlaySegment({.tip = Tips::MusicSpecial, .start = P3S, .end = P3E, .midCheck = P3M});
  SkipTo(P4S);
  co_await ShowTutorialTips(Tips::MusicScore);
}

Task MusicalTutorial::IntroduceSecondPlay() {
  co_await WaitForSongTime(P1S);
  SkipTo(P1S);
  co_await ShowTutorialTips(Tips::MusicContinue);
}

/// Until it is played without a mistake, or the player would rather go on.
Task MusicalTutorial::PlaySegment(Segment segment) {
  using LocalizationManager::GetText;
  while (true) {
    SkipTo(segment.start);
    // Taken anew in each round, after the jump, so mistakes of earlier rounds do not count against
    // this one.
    const int mistakesBefore = Mistakes();
    co_await ShowTutorialTips(segment.tip);
    co_await Until{[&] { return HasReached(Mistakes() > mistakesBefore ? segment.midCheck : segment.end); }};
    if (Mistakes() == mistakesBefore) co_return;

    m_scene->PauseSilently();
    const auto wantsRetry = co_await DialogBuilder::AskYesNo(GetText("musical_scene_manager/retry_title"),
                                                             GetText("musical_scene_manager/retry_description"),
                                                             GetText("common/yes"), GetText("common/skip"));
    if (!wantsRetry) co_return;  // left with its scene
    // The play goes on after either answer: a retry jumps back to the start, a skip moves on to
    // the next segment.
    Play().SetPause(false);
    if (!*wantsRetry) co_return;
  }
}

/// Not while the player has paused, or the tips would come over the pause dialog.
bool MusicalTutorial::HasReached(float seconds) const {
  return Play().GetSequence() == MusicalSequence::GAME_GOING &&
         Play().MusicalSoundPlayer()->PlaySongTime() >= Milliseconds(seconds);
}

Until MusicalTutorial::WaitForSongTime(float seconds) const {
  return {[this, seconds] { return HasReached(seconds); }};
}

// Misses and bads count alike.
int MusicalTutorial::Mistakes() const { return Play().GameData()->MissCount() + Play().GameData()->BadCount(); }

// Sound and play keep separate positions, so both are moved together, one in milliseconds and the
// other in seconds.
void MusicalTutorial::SkipTo(float seconds) {
  Play().MusicalSoundPlayer()->SkipTo(Milliseconds(seconds));
  Play().Skip(seconds);
}

Task MusicalTutorial::ShowTutorialTips(Tips tip) {
  const Ref<TutorialGuide> guide = m_scene->TutorialGuide();
  guide->Show();
  // The silent pause keeps the pause dialog from opening over the tip.
  m_scene->PauseSilently();
  co_await guide->RequestShowTips(tip);
  Play().SetPause(false);
  guide->Hide();
}

Task MusicalTutorial::CheckBgmVolume() {
  // Read once before the loop. Reading it per frame would scale a value that is already scaled,
  // and the volume would sink and not come back.
  const float volume = m_scene->SoundPlayer()->GetSongVolume();
  while (!m_scene->IsGameEnded()) {
    m_scene->SoundPlayer()->SetSongVolume(volume * VolumeRatio(Play().MusicalSoundPlayer()->PlayTime()));
    co_await NextFrame{};
  }
}

Task MusicalTutorial::FinishLesson() {
  // The scene changes only once the server has taken the new status.
  if (!co_await m_scene->TutorialGuide()->RequestUpdateTutorialStatus(TutorialStatuses::MusicClear1)) co_return;
  m_scene->GetProxy<StoryProxy>().ChangeStoryState(StoryProxy::StoryStates::After);
  m_scene->FadeOutAndChangeScene(SceneName::VazararovScene, false);
}

Task MusicalTutorial::FinishSecondPlay() {
  m_scene->TutorialGuide()->Show();
  LoadingViewHold loading = m_scene->HoldLoadingView();
  const auto answer = co_await m_scene->TutorialGuide()->RequestUpdateMusicResult();
  loading.Release();
  if (!answer) co_return;
  CreateResultForTutorial(*answer);
  m_scene->FadeOutAndChangeScene(SceneName::Result, false);
}

// Order matters: user and cards are copied before the answer updates the login data, so the result
// gets them as they were before this play.
void MusicalTutorial::CreateResultForTutorial(const Shared<RhythmEndDTO>& answer) {
  const Shared<LoginDTO> login = m_scene->GetProxy<UserProxy>().LoginInfo();
  IMasterFinder& finder = m_scene->GetProxy<MasterProxy>();
  m_scene->GetProxy<ResultProxy>().SetData(
      answer, Play().GameData()->CreateResultGameData(m_scene->IsTutorialClear(), false, false),
      login->CopyUserDTO(finder), login->CopyCards(login->GetDeck(1)->CardIds(), finder));
  answer->UpdateLoginDTO(*login, finder);
}

}  // namespace tunora
