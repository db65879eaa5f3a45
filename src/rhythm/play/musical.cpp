/*
 * Runs a play from setup to finish, with the song's play time as the clock for skills, notes and
 * background. Setup must come first, then PlayIntro or Resume; both load the song paused and start
 * WatchForEnd, which waits until the sequence is running. The sequence decides what is allowed:
 * pausing needs GAME_GOING, and continuing after a loss needs SUSPENDED. GoOn is the shared way
 * back into play after a resume, a pause or a loss. Other parts follow along through the signals
 * and the sequence callback.
 */
#include "rhythm/play/musical.h"

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/app_fw/graphic_mng.h"
#include "foundation/logging/debug.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/settings/system_setting_proxy.h"
#include "records/music/music_master_dto.h"
#include "records/user/tutorial_statuses.h"
#include "rhythm/dialogs/musical_pause_manager.h"
#include "rhythm/effects/musical_special_blow.h"
#include "rhythm/input/icon_touch.h"
#include "rhythm/intro/musical_intro.h"
#include "rhythm/intro/nice_play.h"
#include "rhythm/notes/musical_notes.h"
#include "rhythm/play/musical_order.h"
#include "rhythm/play/musical_sound_player.h"
#include "rhythm/stage/card_param.h"
#include "rhythm/stage/musical_background.h"
#include "rhythm/stage/musical_stage.h"
#include "server/load/load_proxy.h"
#include "server/vo/play_vo.h"

namespace tunora {
namespace {

constexpr char LAYER[] = "Musical";
constexpr Vec3 POSITION{0, 0, 3};
/// The brightness setting at its brightest, in the setting's steps.
constexpr float FULL_BRIGHTNESS = 5;  // steps of the brightness setting

PlayRules RulesOf(const MusicalParam& param, std::optional<SeriesRules> series, bool isFirstTutorial) {
  const MusicMasterDTO& song = *param.MusicMaster();
  return {
      .difficulty = song.Difficulty(),
      .difficultyLevel = song.DifficultyLevel(),
      .maxCombo = song.MaxCombo(),
      .rankScores = {song.ClearScoreRankC(), song.ClearScoreRankB(), song.ClearScoreRankA(), song.ClearScoreRankS()},
      .totalOrderValue = param.TotalOrderValue(),
      .totalTension = param.TotalTension(),
      .specialSkill = param.SpecialSkillMaster(),
      .skills = param.SkillMasters(),
      .isAutoPlay = param.IsAutoPlay(),
      .isInvincible = param.IsNotNewStory() || isFirstTutorial,
      .series = series};
}

MusicalIntro::IntroType IntroTypeOf(const MusicalParam& param, const MusicalProxy& proxy) {
  using enum MusicalIntro::IntroType;
  if (proxy.IsEventSeries()) {
    constexpr std::array MATCHES{SERIES_FIRST, SERIES_SECOND, SERIES_THIRD};
    // A negative index turns into a huge unsigned value, so the one bound check covers both sides:
    // 0 gives SERIES_FIRST, while 3 and -1 both give NORMAL.
    const auto index = static_cast<size_t>(proxy.SeriesPlayIndex());
    return index < MATCHES.size() ? MATCHES[index] : NORMAL;
  }
  if (!param.IsStavio()) return NORMAL;
  if (param.StavioIntroTypeIs("1st")) return STAVIO_1st;
  if (param.StavioIntroTypeIs("2nd")) return STAVIO_2nd;
  return param.StavioIntroTypeIs("3rd") ? STAVIO_3rd : NORMAL;
}

void SetAnimatorSpeeds(const Ref<GameObject>& root, float speed) {
  if (!root) return;
  for (const Ref<Animator>& animator : root->GetComponentsInChildren<Animator>()) animator->SetSpeed(speed);
}

}  // namespace

DESCRIBE(Musical) {
  REQUIRED_FIELDS(m_stage, m_order, m_notes, m_bg, m_intro, m_nicePlay, m_iconTouch, m_filterSprite, m_title);
  REQUIRED_FIELDS(m_artistName, m_musicalProgress, m_notesBackCanvas, m_notesFrontCanvas, m_pauseManagerPref);
  REQUIRED_FIELDS(m_pauseBlock, m_pauseButton, m_autoIconObj);
}

void Musical::OnCreate() {
  Owner().SetName("Musical");
  s_instance = this;
  m_notes->SetActive(false);
}

void Musical::Setup(Shared<MusicalParam> param, std::optional<SeriesRules> series, Action<MusicalSequence> onSeqChanged,
                    IMasterWriter* writer, bool isFirstTutorial) {
  m_param = std::move(param);
  m_sequenceChanged = std::move(onSeqChanged);
  m_gameData = MakeShared<MusicalGameData>(RulesOf(*m_param, series, isFirstTutorial), writer);
  m_gameData->SubscribeToLose(Bind(this, &Musical::OnLose));
  // The namespace is spelled out because the member function MusicalSoundPlayer hides the class of
  // that name in here.
  m_soundPlayer = Owner().AddComponent<tunora::MusicalSoundPlayer>();

  const GameSettingDTO& setting = m_param->GameSetting();
  SoundPlayer()->SetSeVolume(setting.SeVolume());
  SoundPlayer()->SetVoiceVolume(setting.VoiceVolume());
  SoundPlayer()->SetSongVolume(setting.SongVolume());

  SetUpCameras();
  GetTransform().SetLocalPosition(POSITION);
  m_pauseManager = Clone(m_pauseManagerPref, m_notesFrontCanvas);
  m_notes->Initialize(this);
  m_notesBackCanvas->SetActive(false);

  const MusicalProxy& proxy = GetProxy<MusicalProxy>();
  m_title->SetText(proxy.MusicTitle());
  m_artistName->SetText(proxy.ArtistName());
  // The filter is a black sheet over the background: brightness 5 gives alpha 0, 2 gives 0.6, and
  // 0 gives full black.
  m_filterSprite->SetColor(Color::BLACK.WithAlpha(1 - static_cast<float>(setting.Brightness()) / FULL_BRIGHTNESS));
  m_autoIconObj->SetActive(m_param->IsAutoPlay());
  m_intro->SetIntroType(IntroTypeOf(*m_param, proxy));
}

void Musical::SetUpCameras() {
  const Ref<AppFw::MainCanvas> cameras = AppFw::GraphicMng::SI()->MainCanvas();
  cameras->MenuCamera()->SetActive(false);
  m_mainCamera = cameras->MainCamera();
  m_mainCamera->SetActive(true);
  m_mainCamera->SetVisibleLayers({LAYER});
  m_mainCamera->SetOrthographicSize(1);
  // Hidden canvases are included, since those shown only later in the play need this camera as
  // well.
  for (const Ref<Canvas>& canvas : GetComponentsInChildren<Canvas>(Search::IncludeInactive)) {
    canvas->SetWorldCamera(m_mainCamera);
  }
}

void Musical::SetTutorial(bool isDuringTutorial, TutorialStatuses status) {
  m_isDuringTutorial = isDuringTutorial;
  m_tutorialStatus = status;
  // The game data is created in Setup, so this may be called only after it.
  m_gameData->SetIsDuringTutorial(isDuringTutorial);
}

// This depends on the order of the TutorialStatuses values: each status declared with a value
// below CardObtaining counts as part of the lesson.
bool Musical::IsLesson() const { return m_isDuringTutorial && m_tutorialStatus < TutorialStatuses::CardObtaining; }

void Musical::SetTutorialText(bool isFirst) { m_pauseManager->SetTutorialText(isFirst); }

void Musical::OnUpdate() {
  // There is no clock before Setup has added the player.
  if (!m_soundPlayer) return;
  m_pauseBlock->SetActive(!IsRunning());
  // On a narrow screen the canvas shrinks to fit, and the notes must still land on its targets.
  m_notes->GetTransform().SetLocalScale(m_notesFrontCanvas->GetTransform().WorldScale().x);
  // The time is read once, so that all parts step to the same moment. Skills go first: one that
  // starts in this frame is already active when the notes move.
  const float playTime = m_soundPlayer->PlayTime();
  m_order->UpdateMe(playTime);
  m_notes->UpdateMe(playTime);
  m_bg->UpdateMe(playTime);
  // The bar never moves back, though the tutorial does.
  if (m_totalTime > 0) {
    m_musicalProgress->SetFillAmount(std::max(m_musicalProgress->FillAmount(), Clamp01(playTime / m_totalTime)));
  }
}

// Leaving the app and coming back both ask for a pause. The second request is refused because the
// play is already PAUSED, so the player has to resume by hand. Outside GAME_GOING, as in the
// intro, nothing happens.
void Musical::OnApplicationPause(bool) { SetPause(true); }

void Musical::SetSequence(MusicalSequence sequence) {
  // The new value is stored before the callback runs, so a callback that asks for the sequence
  // sees the new one. Setting the same value again calls nothing.
  if (std::exchange(m_sequence, sequence) != sequence && m_sequenceChanged) m_sequenceChanged(sequence);
}

bool Musical::IsRunning() const {
  // After a full combo has been celebrated the song still plays on, so that state counts as
  // running too.
  return m_sequence == MusicalSequence::GAME_GOING || m_sequence == MusicalSequence::FULL_COMBO_FINISHED;
}

void Musical::StartSongPaused() {
  m_soundPlayer->Play(m_param->SongName());
  m_soundPlayer->Pause();
  m_isPlaySong = true;
  m_totalTime = m_soundPlayer->TotalTimeSeconds();
}

void Musical::PlayIntro() {
  StartSongPaused();
  // The timetables need the song's length, which StartSongPaused has just read.
  m_gameData->CreateSkillTimetables(m_totalTime, m_param->MidiFile().Tracks);
  StartIntro();
  StartTask(WatchForEnd());
}

void Musical::EndIntro() {
  // The line-up and the versus are not shown again, so their pictures may leave the graphics card.
  Texture::NoteSceneryChange();
  ShowField();
  m_soundPlayer->Resume();
  SetSequence(MusicalSequence::GAME_GOING);
}

void Musical::ShowField() {
  m_notesBackCanvas->SetActive(true);
  m_notes->StartUpdate();
  m_stage->ShowStage();
}

void Musical::Resume() {
  const MusicalProxy& proxy = GetProxy<MusicalProxy>();
  const std::vector<TapLogVO> rows = proxy.GetTapLogs();
  // The stored timetables must be back before m_order->Skip below, which looks up each card's next
  // skill in them.
  m_gameData->Resume(rows, proxy.GetSkillTimetables());
  const TapLogVO last = rows.empty() ? TapLogVO() : rows.back();

  StartSongPaused();
  m_gameData->SetTotalTime(m_totalTime);
  // Without any rows a default one stands in, and a negative time becomes 0, so the song then
  // starts from its beginning.
  m_soundPlayer->SkipTo(std::max<int64_t>(last.time, 0));
  SetModelsMoving(false);
  ShowField();
  m_notes->Resume(last.TimeSeconds(), rows);
  m_order->Skip(last.TimeSeconds());
  Restart(Bind(this, [this] {
    // The log may end with the tension used up. The song then stays paused in SUSPENDED, from
    // where Continue can take the play on. Until the countdown is over the sequence is left alone,
    // which keeps WatchForEnd waiting.
    if (m_gameData->IsLost()) {
      SetSequence(MusicalSequence::SUSPENDED);
    } else {
      GoOn();
    }
  }));
  StartTask(WatchForEnd());
}

void Musical::GoOn() {
  m_soundPlayer->Resume();
  SetModelsMoving(true);
  SetSequence(MusicalSequence::GAME_GOING);
}

bool Musical::SetPause(bool isPause) {
  // Just two moves are allowed, GAME_GOING to PAUSED and back. A pause is therefore refused during
  // the intro, after a loss and once the full combo has been shown.
  if (m_sequence != (isPause ? MusicalSequence::GAME_GOING : MusicalSequence::PAUSED)) return false;
  if (isPause) {
    m_soundPlayer->Pause();
    SoundPlayer()->PauseVoice();
    SetModelsMoving(false);
    SetSequence(MusicalSequence::PAUSED);
    m_onSpecialPause.Emit();
    return true;
  }
  // A song that has ended is not moved. GoOn still brings back GAME_GOING, and WatchForEnd then
  // sees the end and finishes the play.
  if (!m_soundPlayer->IsEnd()) m_soundPlayer->SkipTo(m_soundPlayer->PlaySourceTimeMilliseconds());
  GoOn();
  m_onSpecialRestart.Emit();
  SoundPlayer()->ResumeVoice();
  return true;
}

void Musical::OnLose() {
  m_soundPlayer->Pause();
  SetModelsMoving(false);
  SetSequence(MusicalSequence::SUSPENDED);
}

bool Musical::Continue() {
  if (m_sequence != MusicalSequence::SUSPENDED) return false;
  // Two callbacks are chained: the game data calls the first, which starts the countdown, and the
  // countdown calls GoOn. The sequence stays SUSPENDED until then.
  m_gameData->Continue(m_soundPlayer->PlaySongTime(), Bind(this, [this] { Restart(Bind(this, &Musical::GoOn)); }));
  return true;
}

void Musical::Restart(Action<> action) { m_intro->Restart(std::move(action)); }

void Musical::Skip(float skipSeconds) {
  m_notes->Skip(skipSeconds);
  m_order->Skip(skipSeconds);
}

Task Musical::WatchForEnd() {
  while (true) {
    // A full combo is celebrated at once, while the song may still be playing. ShowNicePlay moves
    // the sequence to NICE_PLAY, so the next frame does not repeat it. The loop then ends only
    // after FullComboFinished has made the play running again and the song is over, and
    // ShowNicePlay is called a second time below.
    if (m_sequence == MusicalSequence::GAME_GOING && m_gameData->IsFullCombo()) ShowNicePlay();
    if (IsRunning() && m_soundPlayer->IsEnd()) break;
    co_await NextFrame{};
  }
  Device::Current().KeepScreenAwake(false);
  ShowNicePlay();
}

void Musical::ShowNicePlay() {
  // Nor are the notes, nor the court scenes and cut-ins that the finish leaves out.
  Texture::NoteSceneryChange();
  SetSequence(MusicalSequence::NICE_PLAY);
  // A song that is over before its first note is taken to be damaged, and will be downloaded again.
  if (m_gameData->IsNotPlayGame()) {
    Debug::LogError(std::string("m_tapCountsが全てゼロです。CallPlaySong:") + (m_isPlaySong ? "True" : "False"));
    GetProxy<LoadProxy>().DeleteAsset(Song::GetSongCpkName(m_param->SongName()));
  }
  m_onNicePlay.Emit();
}

void Musical::SetModelsMoving(bool isMoving) {
  for (const std::string& key : MusicalParam::GetTargetKeys(MusicalParam::TargetType::All)) {
    // A deck slot without a card has no figures to move.
    if (const Shared<CardParam> card = m_param->GetCardParam(key)) card->SetFiguresMoving(isMoving);
  }
  StartTask(ChangeModelSpeed(isMoving ? 1 : 0));
}

Task Musical::ChangeModelSpeed(float speed) {
  // The stage may not exist yet: Resume stops the models before it calls ShowField. The change is
  // held back until there is something to apply it to.
  co_await Until{[this] { return static_cast<bool>(m_stage->Stage()); }};
  if (m_param->IsStavio()) {
    // There are none while the timeline has named only court scenes.
    if (const Ref<MusicalBgTransition> pictures = m_stage->StavioEffect()) {
      speed > 0 ? pictures->Play() : pictures->Pause();
    }
    co_return;
  }
  SetAnimatorSpeeds(m_stage->Stage(), speed);
  SetAnimatorSpeeds(m_stage->MusicalSpecialBlow()->Go(), speed);
}

void Musical::ShowSpecialBlow() {
  // The special effect setting wins over the skill effect setting. With both switched off nothing
  // is shown.
  if (m_param->GameSetting().ShouldShowSpecialEffect()) {
    m_onSpecialBlow.Emit();
  } else if (m_param->GameSetting().ShouldShowSkillEffect()) {
    m_order->PlayPlayerSkill();
  }
}

Answer<size_t> Musical::RequestSPMatch() { return m_nicePlay->RequestSPMatch(); }

void Musical::SetSystemBgmVolume() {
  // This replaces the song volume that Setup took from the play's own settings.
  SoundPlayer()->SetSongVolume(GetProxy<SystemSettingProxy>().SystemSetting()->BgmVolume());
}

void Musical::SetEnabledIconTouch(bool isEnabled) { m_iconTouch->SetEnabled(isEnabled); }

void Musical::PlayIconTouchEffect(int track) { m_iconTouch->TapEffect(track); }

std::array<Vec3, TRACK_COUNT> Musical::GetTrackPos() const { return m_iconTouch->PointerPos(); }

}  // namespace tunora
