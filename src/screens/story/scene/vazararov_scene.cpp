/*
 * Plays one part of a story and decides where the player goes when it ends. Preparation loads the
 * script text and then its assets, the start builds the stage, and the stage hands control back
 * through an end or an error callback. The story state in the proxy steers what follows: the part
 * before a song leads to the song or to the part after it, and other ordinary endings ask for
 * rewards and return to the caller. In the tutorial state the end callback only clears the playing
 * flag, which the tutorial sequences wait for.
 */
#include "screens/story/scene/vazararov_scene.h"

#include "proxies/collection/collection_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/tracking/event_tracking_proxy.h"
#include "proxies/tutorial/tutorial_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/story/story_dto.h"
#include "records/system/remove_new_mark_dto.h"
#include "records/user/login_dto.h"
#include "records/user/tutorial_statuses.h"
#include "records/user/user_dto.h"
#include "scenes/root/root.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "screens/story/scene/game_skip_dialog.h"
#include "screens/story/scene/story_reward_popup.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {
namespace {

using StoryStates = StoryProxy::StoryStates;

/// Holds the root's download check back while the scene loads, however its preparation ends.
struct DownloadCheckHold {
  DownloadCheckHold() { Root::SetDownloadCheckRef(false); }
  // Sets true rather than restoring an earlier value, so of two overlapping holds the first to end
  // would lift both.
  ~DownloadCheckHold() { Root::SetDownloadCheckRef(true); }
  // A copy would run the destructor a second time and lift the hold early.
  DownloadCheckHold(const DownloadCheckHold&) = delete;
  DownloadCheckHold& operator=(const DownloadCheckHold&) = delete;
};

}  // namespace

DESCRIBE(VazararovScene) { REQUIRED_FIELDS(m_gameSkipDialog, m_storyRewardPopUp); }

// The proxy comes first because both loader steps use it. The resource names are cleared only
// after those steps are done.
Task VazararovScene::Prepare() {
  m_proxy = &GetProxy<StoryProxy>();
  const LoadingViewHold loading = HoldLoadingView();
  const DownloadCheckHold downloadCheck;
  co_await Super::Prepare();
  co_await PreloadScenarioText();
  co_await PreloadAndUnpackAssets();
  m_proxy->ClearResourceNames();
  GetProxy<MusicalProxy>().ResetResumeTable();
}

Task VazararovScene::PreloadScenarioText() { return m_loader.PreloadScenarioText(*this, *m_proxy); }

Task VazararovScene::PreloadAndUnpackAssets() { return m_loader.PreloadAndUnpackAssets(*this, *m_proxy); }

void VazararovScene::OnStart() {
  // With no script to play, the scene leaves without making a stage. Clearing the flag also
  // releases a tutorial sequence that waits for the end.
  if (m_proxy->ScenarioCode().empty()) {
    m_isPlaying = false;
    FadeOutAndReturnScene(false);
    return;
  }
  PushStoryReadingEvent();
  AddViewEventHandler(StoryRewardEvent::GoToGame, &VazararovScene::OnGotoGame);
  CreateVazararovSystem();
}

void VazararovScene::CreateVazararovSystem() {
  // Both callbacks are in place before the stage is made, so that a script that ends or fails
  // early still finds them.
  VazararovManager::OnVazararovEnd(Bind(this, &VazararovScene::OnVazararovEnd));
  VazararovManager::OnVazararovError(Bind(this, &VazararovScene::OnVazararovError));
  if (!m_loader.CreateStage(*this, *m_proxy, SoundPlayer())) {
    CoreDebug::LogError("[VazararovScene] The scripted scene could not be made.");
    return OnVazararovError();
  }
  UpdatePillarbox();
  m_isPlaying = true;
}

void VazararovScene::PushStoryReadingEvent() {
  // Counts a reading only at the part before the song, so the part after it does not count the
  // same story twice.
  if (m_proxy->StoryState() != StoryStates::Befor) return;
  GetProxy<EventTrackingProxy>().PushEvent(TrackCategories::StoryReading, m_proxy->StoryMasterCode());
}

// A story with a song offers it after the first part. A first part without a song, and the part
// after a song, both go on to the rewards.
void VazararovScene::OnVazararovEnd() {
  m_isPlaying = false;
  switch (m_proxy->StoryState()) {
    case StoryStates::Befor:
      if (m_proxy->ExistsStoryMusic()) {
        return ShowSkipDialog(Bind(this, &VazararovScene::GotoMusical), Bind(this, &VazararovScene::GotoAfterStory));
      }
      break;
    case StoryStates::After: break;
    // Includes the tutorial state, where PlayTutorialSequence takes over once m_isPlaying is
    // false.
    default: return;
  }
  StartTask(RequestStoryReward());
}

void VazararovScene::OnVazararovError() {
  // A tutorial sequence that waits for the end keeps waiting: the scene is leaving, and the tutorial step stays
  // unreported.
  m_proxy->ChangeStoryState(StoryStates::End);
  FadeOutAndReturnScene(false);
}

// Opens a fresh clone of the dialog, after the song's jacket is loaded. A story without a song
// profile has no jacket to wait for and opens it at once.
void VazararovScene::ShowSkipDialog(Action<> onPlay, Action<> onSkip) {
  const auto& story = m_proxy->StoryMasterDTO();
  const auto& music = story->MusicMaster() ? story->MusicMaster()->MusicProfileMaster() : nullptr;
  const auto open = Bind(this, [this, story, onPlay = std::move(onPlay), onSkip = std::move(onSkip)] {
    const Ref<GameSkipDialog> dialog = Clone(m_gameSkipDialog, GetObject());
    dialog->SetActive(false);
    dialog->Open(m_proxy->IsNew(), IsDuringTutorial(), story, onPlay, onSkip);
  });
  if (music) {
    Preload({music->JacketAssetBundleName()}, open);
  } else {
    open();
  }
}

void VazararovScene::GotoMusical() {
  // The song and its story are handed over before the state changes and the scene is left.
  GetProxy<MusicalProxy>().SetStoryMusicMasterCode(m_proxy->StoryMusicCode(), *m_proxy->StoryMasterDTO());
  m_proxy->ChangeStoryState(StoryStates::Musical);
  FadeOutAndChangeScene(SceneName::MusicalScene, false);
}

// Loads this same scene again. The proxy carries the After state across, so the next run ends in
// the reward request instead of offering the song again.
void VazararovScene::GotoAfterStory() {
  VazararovManager::TurnAutoSkip(false);
  m_proxy->ChangeStoryState(StoryStates::After);
  FadeOutAndChangeScene(SceneName::VazararovScene, false);
}

Task VazararovScene::RequestStoryReward() {
  Shared<StoryRewardsDTO> rewards;
  {
    const LoadingViewHold loading = HoldLoadingView();
    const auto cleared = co_await m_proxy->RequestStoryReward(m_proxy->StoryMasterCode());
    // No answer means that the request failed, and the scene stays where it is. An answer without
    // rewards is a success and returns to the caller further down.
    if (!cleared) co_return;
    rewards = *cleared;
    // The answer names what the story gave, not what the player now holds: the player's figures are fetched again,
    // for the header and every screen that reads them.
    if (rewards && !rewards->Rewards().empty()) {
      if (!co_await GetProxy<UserProxy>().RequsetUpdateUser()) co_return;
    }
    if (m_proxy->IsNew()) {
      // The result is not looked at, so a failure here does not keep the rewards from being shown.
      co_await GetProxy<CollectionProxy>().RequestRemoveNewMark(
          RemoveNewMarkDTO::Category::StoryMaster, m_proxy->StoryMasterCode(), GetProxy<UserProxy>().LoginInfo());
    }
  }
  // The block above has ended by now, so the loading view is released before the pop-up opens or
  // the scene returns.
  if (!rewards || rewards->Rewards().empty()) co_return ReturnScene();
  m_storyRewardPopUp->SetCancelCallback(Bind(this, &VazararovScene::ReturnScene));
  m_storyRewardPopUp->SetActive(true);
  m_storyRewardPopUp->Open(rewards, IconBuilder(), true);
}

void VazararovScene::ReturnScene() {
  m_proxy->ChangeStoryState(StoryStates::End);
  FadeOutAndReturnScene(false);
}

// Without a song the music list still opens, only with nothing selected beforehand.
void VazararovScene::OnGotoGame(Shared<MusicProfileMasterDTO> music) {
  if (music) GetProxy<MusicSelectProxy>().PushSelectedMusic(music->Code());
  FadeOutAndChangeScene(SceneName::MusicSelect, false);
}

// Fetches the proxy itself, so it does not rely on Prepare having run. Up to and including
// StoryEnd1 it sets the fixed tutorial story, unless the part after the song is due; that part and
// later steps switch to the tutorial state, which keeps OnVazararovEnd from asking for ordinary
// rewards.
Task VazararovScene::PrepareTutorialSequence() {
  m_proxy = &GetProxy<StoryProxy>();
  if (static_cast<int>(TutorialStatus()) <= static_cast<int>(TutorialStatuses::StoryEnd1) &&
      m_proxy->StoryState() != StoryStates::After) {
    m_proxy->SetStoryMasterCode(TutorialStoryMasterCode, true);
  } else {
    m_proxy->ChangeStoryState(StoryStates::Tutorial);
  }
  co_return;
}

Task VazararovScene::PlayTutorialSequence() {
  // In other states the ordinary end handling does the work, and there is no sequence to play.
  if (m_proxy->StoryState() != StoryStates::Tutorial) co_return;
  // The steps are compared by number, so the order of the enumerators matters here and in
  // PrepareTutorialSequence.
  if (static_cast<int>(TutorialStatus()) < static_cast<int>(TutorialStatuses::CardObtaining)) {
    co_await TutorialSequence1();
  } else {
    co_await TutorialSequence2();
  }
}

Task VazararovScene::TutorialSequence1() {
  co_await Until{[this] { return !m_isPlaying; }};
  const Ref<tunora::TutorialGuide> guide = TutorialGuide();
  guide->Show();
  co_await NextFrame{};
  Shared<StoryRewardsDTO> rewards;
  {
    const LoadingViewHold loading = HoldLoadingView();
    const auto reported = co_await guide->RequestUpdateStoryEnd();
    if (!reported) co_return;
    rewards = *reported;
    // As after any other story's end: the answer holds the rewards alone.
    if (rewards && !rewards->Rewards().empty()) {
      if (!co_await GetProxy<UserProxy>().RequsetUpdateUser()) co_return;
    }
  }
  // The guide is put away before the reward pop-up opens.
  guide->Hide();
  co_await ShowTutorialRewards(rewards, false);
  {
    const LoadingViewHold loading = HoldLoadingView();
    // Reported only after the player has closed the rewards. If the report fails, the scene does
    // not move on.
    if (!co_await guide->RequestUpdateTutorialStatus(TutorialStatuses::StoryEnd1)) co_return;
  }
  FadeOutAndChangeScene(SceneName::Story, false);
}

Task VazararovScene::ShowTutorialRewards(Shared<StoryRewardsDTO> rewards, bool enableMoveMusicSelectButton) {
  if (!rewards || rewards->Rewards().empty()) co_return;
  // Asked for before the pop-up opens, so that an early tap is not missed.
  const Answer<> cancelled = m_storyRewardPopUp->RequestCancelTap();
  m_storyRewardPopUp->SetActive(true);
  m_storyRewardPopUp->SetTutorialDescription();
  m_storyRewardPopUp->Open(rewards, IconBuilder(), enableMoveMusicSelectButton);
  // A wait that ends without a cancel must not resume the calling sequence, which would start a
  // scene change of its own. It is parked until the scene is left.
  if (!co_await cancelled) co_await UntilLedAway{};
  m_proxy->ChangeStoryState(StoryStates::End);
}

Task VazararovScene::TutorialSequence2() {
  co_await Until{[this] { return !m_isPlaying; }};
  const Ref<tunora::TutorialGuide> guide = TutorialGuide();
  guide->Show();
  co_await NextFrame{};
  // The story's gift is the growth points that its end brings, on top of those that the lessons' song dropped.
  const int heldBefore = GetProxy<UserProxy>().LoginInfo()->User()->CardGrowthPoint();
  {
    const LoadingViewHold loading = HoldLoadingView();
    if (!co_await guide->RequestUpdateStoryEnd2()) co_return;
  }
  UpdateHeader();
  guide->Hide();
  // The server's answer is used only as success or failure here, so the reward is made from the
  // player's figures and the count read before the request.
  const auto rewards = GetProxy<TutorialProxy>().CreateGrowthPointReward(GetProxy<UserProxy>(), heldBefore);
  co_await ShowTutorialRewards(rewards, true);
  {
    const LoadingViewHold loading = HoldLoadingView();
    // Sent whether or not the story is marked new, and the result is ignored, so the return below
    // follows either way.
    co_await GetProxy<CollectionProxy>().RequestRemoveNewMark(
        RemoveNewMarkDTO::Category::StoryMaster, m_proxy->StoryMasterCode(), GetProxy<UserProxy>().LoginInfo());
  }
  ReturnScene();
}

}  // namespace tunora
