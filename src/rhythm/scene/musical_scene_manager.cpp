/*
 * Runs one rhythm play from loading to the scene that follows. SceneIn starts Main, which loads
 * the parameters, reports the start where that is due and builds the Musical object. From then on
 * control comes back through SequenceChangedCallback, which opens dialogs or ends the game.
 * EndGame lets only the first end through, and RequestEndGame picks the story, series, encounter
 * or ordinary way to report it. A tutorial play is not reported from here: MusicalTutorial watches
 * IsGameEnded and leads on by itself.
 */
#include "rhythm/scene/musical_scene_manager.h"

#include "engine/assets/prefab.h"
#include "engine/core/frame_loop.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/logging/debug.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/event/flash_event_proxy.h"
#include "proxies/play/result_proxy.h"
#include "proxies/settings/game_setting_proxy.h"
#include "proxies/settings/system_setting_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/settings/system_config_dto.h"
#include "records/user/login_dto.h"
#include "records/user/tutorial_statuses.h"
#include "records/user/user_dto.h"
#include "rhythm/dialogs/musical_pause_manager.h"
#include "rhythm/intro/musical_intro.h"
#include "rhythm/scene/musical_tutorial.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/in_game/base_system.h"
#include "scenes/ui_scene/feature_hooks.h"

namespace tunora {
namespace {

constexpr int PLAY_FRAME_RATE = 60;
constexpr int MENU_FRAME_RATE = 30;
/// The lesson leaves out the intro's first scene.
constexpr int LESSON_INTRO_INDEX = 1;

using StoryStates = StoryProxy::StoryStates;

}  // namespace

DESCRIBE(MusicalSceneManager) {}

StoryProxy& MusicalSceneManager::Story() { return GetProxy<StoryProxy>(); }

const Shared<LoginDTO>& MusicalSceneManager::LoginInfo() { return GetProxy<UserProxy>().LoginInfo(); }

const Shared<GameSettingDTO>& MusicalSceneManager::GameSetting() { return GetProxy<GameSettingProxy>().GameSetting(); }

bool MusicalSceneManager::IsStory() { return Story().StoryState() == StoryStates::Musical; }

// False for a tutorial play and for a story that is not new; true for a new story and for an
// ordinary play. Main and SetupMusical both ask it, so the start report and the local resume data
// go together.
bool MusicalSceneManager::IsResumeDataWritable() { return !IsDuringTutorial() && (!IsStory() || Story().IsNew()); }

Task MusicalSceneManager::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  // Refused: the root has told the player and leads to the title; the play does not come in.
  if (!co_await RootProxy()->CheckVersion()) co_await UntilLedAway{};
  // CardParam reaches the scene and its resources through BaseSystem while it loads, so this has
  // to stand before Main loads a play.
  GoUtil::CreateGo<BaseSystem>()->Setup(this);
  const Shared<SystemConfigDTO> config = RootProxy()->SystemConfig();
  // In the tutorial, or without a config, the cost stays 0, so the test held >= cost passes even
  // with no gems (0 >= 0).
  if (config && !IsDuringTutorial()) m_continueStoneNum = config->GameContinueCost();
}

// The screen stays dark until the play is loaded.
void MusicalSceneManager::SceneIn() {
  FrameLoop::SetTargetRate(PLAY_FRAME_RATE);
  Input::SetMultiTouchEnabled(true);
  ShowTapLayer(false);
  HideBg();
  // Main runs on after SceneIn has returned, so Musical() is still null for a while;
  // MusicalTutorial waits for it.
  StartTask(Main());
}

void MusicalSceneManager::SceneOut() {
  Super::SceneOut();
  ShowTapLayer(true);
  FrameLoop::SetTargetRate(MENU_FRAME_RATE);
  // The handler pauses m_musical, which goes with the scene, so it must not outlive it.
  Device::Current().SetHeadsetHandler({});
  Device::Current().KeepScreenAwake(false);

  GameAudioManager& sound = *SoundPlayer();
  sound.StopSong();
  sound.ResumeVoice();
  sound.StopVoice();
  const SystemSettingDTO& setting = *GetProxy<SystemSettingProxy>().SystemSetting();
  // Volumes are taken from the settings again because the lesson scales the song's volume frame by
  // frame.
  sound.SetSeVolume(setting.SeVolume());
  sound.SetVoiceVolume(setting.VoiceVolume());
  sound.SetSongVolume(setting.BgmVolume());
}

// The component goes on the scene's own object, where MusicalTutorial looks for the scene with
// GetComponent.
Task MusicalSceneManager::PlayTutorialSequence() { return Owner().AddComponent<MusicalTutorial>()->Run(); }

Task MusicalSceneManager::Main() {
  // Released by hand on both paths, before the error dialog or before the fade-in, so that it
  // covers neither.
  LoadingViewHold loading = HoldLoadingView();
  co_await LoadParam();
  // Nothing is paid for a play that cannot be shown.
  if (!m_musicalParam || !m_musicalParam->IsPlayable()) {
    loading.Release();
    LeaveUnplayable();
    co_return;
  }
  // A resumed play reported its start before it was cut off. The request comes before
  // SetupMusical, so a refused start leaves no resume data behind.
  if (!m_isResumed && IsResumeDataWritable()) co_await RequestStartGame();
  SetupMusical();
  loading.Release();
  FadeIn();
  Device::Current().KeepScreenAwake(true);
}

Task MusicalSceneManager::LoadParam() {
  // This comes first because resuming the story sets the state that IsStory and IsNew read further
  // down.
  m_isResumed = Proxy().HasResumeData();
  if (m_isResumed) Story().Resume(Proxy().LoadResumeData());
  GetProxy<FlashEventProxy>().AccessFirstAprilFools(*GameSetting());
  // Without a music master m_musicalParam stays null, which Main treats as unplayable.
  if (!Proxy().MusicMaster()) co_return;

  if (Proxy().IsEventSeries()) {
    // After a restart nobody has asked for the series yet.
    if (m_isResumed) co_await RefreshSeries();
    m_musicalParam = CreateSeriesParam();
  } else {
    m_musicalParam =
        MakeShared<MusicalParam>(Proxy(), Proxy().GetDeck(LoginInfo()), *GameSetting(), IsStory(), Story().IsNew());
  }
  co_await m_musicalParam->Load();
}

void MusicalSceneManager::LeaveUnplayable() {
  Debug::LogError("The play cannot be loaded: " + Proxy().MusicMasterCode());
  DialogBuilder::OpenOkDialog(LocalizationManager::GetText("musical_scene_manager/load_error_title"),
                              LocalizationManager::GetText("musical_scene_manager/load_error"),
                              Bind(this, &MusicalSceneManager::ReturnTop));
}

Task MusicalSceneManager::RequestStartGame() {
  const bool isStarted =
      co_await (IsStory() ? Proxy().RequestStoryGameStart(Story().StoryMasterCode()) : Proxy().StartApi(LoginInfo()));
  // Refused: the root has told the player and leads to the title; the play goes no further.
  if (!isStarted) co_await UntilLedAway{};
  // A resumed series does not pass here; LoadParam refreshes it instead.
  if (!IsStory() && Proxy().IsEventSeries()) co_await RefreshSeries();
}

void MusicalSceneManager::SetupMusical() {
  // A null writer means that the play keeps nothing for a resume; the same pointer decides below
  // whether the first resume data is saved.
  IMasterWriter* writer = IsResumeDataWritable() ? &GetProxy<MasterProxy>() : nullptr;
  // FinishLesson raises the status to MusicClear1, so this holds for the lesson and no longer for
  // the second tutorial play.
  const bool isFirstTutorial = IsDuringTutorial() && TutorialStatus() < TutorialStatuses::MusicClear1;
  m_musical = Instantiate<tunora::Musical>(m_musicalParam->MusicalPrefab(), GetObject());
  m_musical->Setup(m_musicalParam, SeriesRulesOfPlay(), Bind(this, &MusicalSceneManager::SequenceChangedCallback),
                   writer, isFirstTutorial);
  m_musical->SetTutorial(IsDuringTutorial(), TutorialStatus());
  if (m_musical->IsLesson()) m_musical->Intro()->SetEffectIndex(LESSON_INTRO_INDEX);

  if (m_isResumed) {
    m_musical->Resume();
  } else {
    m_musical->PlayIntro();
    // Only a fresh play writes here; a resumed one was started from data that is already stored.
    if (writer) {
      Proxy().SaveResumeData(IsStory() ? Story().StoryMasterCode() : "");
      Proxy().SaveSkillTimetables(m_musical->GameData()->Skills().GetSkillTimetables());
    }
  }

  m_pauseButton = m_musical->PauseButton();
  m_pauseButton->OnClick().Add(this, &MusicalSceneManager::OnPauseButton);
  // Any headset change pauses the play, whatever the flag says. Unlike the button, it makes no
  // sound.
  Device::Current().SetHeadsetHandler(Bind(this, [this](bool) { m_musical->SetPause(true); }));
}

// The sound plays only if SetPause accepts the pause. The dialog is not opened here but by
// SequenceChangedCallback when PAUSED arrives.
void MusicalSceneManager::OnPauseButton() {
  if (m_musical->SetPause(true)) PlaySe(SE::COM_OK);
}

void MusicalSceneManager::PauseSilently() {
  // PAUSED opens whatever m_pauseDialogType names, and CallDialog does nothing for Empty. The swap
  // covers only a callback made inside SetPause; the usual type is back right after it, so the
  // next pause by button opens its dialog again.
  const DialogType usual = std::exchange(m_pauseDialogType, DialogType::Empty);
  m_musical->SetPause(true);
  m_pauseDialogType = usual;
}

void MusicalSceneManager::SequenceChangedCallback(MusicalSequence sequence) {
  switch (sequence) {
    case MusicalSequence::NONE:
    case MusicalSequence::GAME_GOING: break;
    case MusicalSequence::FULL_COMBO_FINISHED: m_pauseButton->SetInteractable(false); break;
    case MusicalSequence::NICE_PLAY: m_musical->SetEnabledIconTouch(false); break;
    case MusicalSequence::FINISHED:
      // The handler goes first, so that a headset change cannot pause a play that is being ended.
      Device::Current().SetHeadsetHandler({});
      EndGame(true);
      break;
    case MusicalSequence::PAUSED: CallDialog(m_pauseDialogType); break;
    case MusicalSequence::SUSPENDED: CallDialog(DialogType::Tension0); break;
  }
}

// Wraps a dialog as an action, so that dialogs can name each other as answers without opening
// anything yet.
Action<> MusicalSceneManager::ToDialog(DialogType type) {
  return Bind(this, [this, type] { CallDialog(type); });
}

// Two chains of dialogs. Pause leads to PauseNoGame and back; Tension0 leads to Continue or
// NoGame, and both of these lead back to it. PauseNoGame and NoGame ask the same question and
// differ only in where a refusal returns. Giving up in either ends the game as not cleared.
void MusicalSceneManager::CallDialog(DialogType type) {
  using enum DialogType;
  MusicalPauseManager& dialogs = *m_musical->PauseManager();
  const Action<> giveUp = Bind(this, [this] { EndGame(false); });
  switch (type) {
    case Pause: {
      const auto confirm = Bind(this, [this] {
        // Set on the way to the question and not on its answer. If the player goes back and plays
        // on, the other answer of the pause dialog sets it to true again. The Tension0 chain never
        // touches it.
        m_isClear = false;
        CallDialog(PauseNoGame);
      });
      const auto unpause = Bind(this, [this] { m_musical->SetPause(false); });
      dialogs.OpenPauseDialog(confirm, Bind(this, [this, unpause] {
                                m_isClear = true;
                                m_musical->Restart(unpause);
                              }));
      break;
    }
    case PauseNoGame: dialogs.OpenNoGameDialog(giveUp, ToDialog(Pause)); break;
    case NoGame: dialogs.OpenNoGameDialog(giveUp, ToDialog(Tension0)); break;
    case Tension0: dialogs.OpenInterruptionDialog(m_continueStoneNum, ToDialog(Continue), ToDialog(NoGame)); break;
    case Continue: {
      // The count is captured when the dialog opens, so the choice rests on the number the player
      // was shown. With a cost of 5, holding 5 continues and holding 4 leads to the shop.
      const int held = LoginInfo()->User()->PulseGemNum();
      const auto goOn = Bind(this, [this, held] { ContinueOrShowShop(held >= m_continueStoneNum); });
      dialogs.OpenPGRetryDialog(held, m_continueStoneNum, goOn, ToDialog(Tension0));
      break;
    }
    case Empty: break;
  }
}

Task MusicalSceneManager::Continue() {
  const auto paying = HoldLoadingView();
  // The play goes on only after the server has accepted the payment.
  if (co_await Proxy().RequestRhythmContinue(LoginInfo()->User())) m_musical->Continue();
}

void MusicalSceneManager::ContinueOrShowShop(bool canContinue) {
  // In the tutorial a continue is free and no request is made.
  if (IsDuringTutorial()) {
    m_musical->Continue();
    return;
  }
  if (canContinue) {
    StartTask(Continue());
    return;
  }
  const auto& openGemShop = FeatureHooks::Get().openGemShop;
  if (!openGemShop) {
    // The continue dialog is opened again first, so the player still has a choice once the message
    // is gone.
    CallDialog(DialogType::Continue);
    FeatureHooks::ShowUnavailable();
    return;
  }
  // Closing the shop opens the continue dialog anew, which reads the gem count again, so gems
  // bought there count.
  openGemShop({.binder = AssetsBinder(),
               .parent = GetObject(),
               .onOpened = HoldLoadingView().AsCallback(),
               .onClosed = ToDialog(DialogType::Continue)},
              {});
}

void MusicalSceneManager::EndGame(bool isClear) {
  // The exchange stands on the left so that it also runs in the tutorial, where the raised flag is
  // what MusicalTutorial waits for. A second call finds it true and returns, so an end is
  // requested once.
  if (std::exchange(m_isGameEnded, true) || IsDuringTutorial()) return;
  StartTask(RequestEndGame(isClear));
}

Task MusicalSceneManager::RequestEndGame(bool isClear) {
  // Kept in a member because it has to last beyond this coroutine, until one of the leaving
  // methods releases it.
  m_ending = HoldLoadingView();
  // The end empties the resume table, which no row of the tap log may reach afterwards.
  if (!co_await m_musical->GameData()->RequestTapLogWritten()) co_return;

  if (IsStory()) {
    co_await EndStoryPlay(isClear);
    co_return;
  }
  const MusicalProxy::PlayEnd end{
      isClear, m_musical->GameData(), LoginInfo(), &GetProxy<ResultProxy>(), GameSetting(), m_isResumed};
  if (Proxy().IsEventSeries()) {
    co_await EndSeriesPlay(end);
    co_return;
  }
  Outcome<bool> hasResult;
  if (const Shared<EncounterDTO> encounter = RunningEncounter()) {
    // The encounter is scored before the request, which takes it along.
    ScoreEncounter(*encounter);
    hasResult = co_await Proxy().RequestEncounterRhythmEnd(end, encounter);
  } else {
    hasResult = co_await Proxy().RequestRhythmEnd(end);
  }
  // Three outcomes: no value means refused, and the player is led away; true leads to the result;
  // false means that the end had been counted before, and leads back to the song selection.
  if (!hasResult) co_await UntilLedAway{};
  co_await (*hasResult ? LeaveFor(SceneName::Result) : LeaveEndedBefore());
}

Task MusicalSceneManager::EndStoryPlay(bool isClear) {
  // A story that is not new skips the request, just as its start was not reported.
  if (Story().IsNew() && !co_await Proxy().RequestStoryGameEnd(Story().StoryMasterCode())) {
    co_await UntilLedAway{};
  }
  if (const Action<>& stopAutoSkip = FeatureHooks::Get().stopStoryAutoSkip) stopAutoSkip();
  // From here on IsStory is false, since it compares the state with Musical, so nothing after this
  // line may depend on it.
  Story().ChangeStoryState(isClear ? StoryStates::After : StoryStates::End);
  co_await LeaveFor(SceneName::VazararovScene);
}

// Not a coroutine itself: the loading view is released at the call, and the caller awaits the
// fade's task.
Task MusicalSceneManager::LeaveFor(SceneName sceneName) {
  m_ending.Release();
  return ChangeSceneFade(sceneName, false);
}

Task MusicalSceneManager::LeaveEndedBefore() {
  // Released first, or the loading view would lie over the message that the player has to confirm.
  m_ending.Release();
  // Its result went with the answer that the game did not live to read, and is not shown.
  co_await DialogBuilder::ShowNoTitleOk(LocalizationManager::GetText("musical_scene_manager/ended_before"));
  const bool isParade = m_musicalParam->MusicMaster()->MusicProfileMaster()->TermType() == MusicTermTypes::Parade;
  co_await ChangeSceneFade(isParade ? SceneName::MusicSelectParade : SceneName::MusicSelect, false);
}

}  // namespace tunora
