/*
 * Calibrates the player's tap timing: a metronome runs, taps near the last tick of each bar are
 * timed, and their average goes to a dialog where it can be adjusted and saved. The manager first
 * shows a start dialog over an unmeasured preview. OK leads through MeasureAfterClosing to
 * Measure, which counts down, plays the measured bars and opens the result dialog. That dialog
 * answers with view events, on which the manager stores a value, measures again or asks the scene
 * to leave. OnClickTap and PlayBars share m_PlaySE and m_tappedAt: PlayBars opens and closes the
 * window, and the tap handler fills it.
 */
#include "screens/player/settings/tap_timing_setting.h"

#include "engine/core/time.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/settings/game_setting_proxy.h"
#include "proxies/settings/system_setting_proxy.h"

namespace tunora {
namespace {

constexpr int COUNTDOWN_SECONDS = 3;
constexpr int BARS = 5;
constexpr int TICKS_PER_BAR = 4;
constexpr int TARGET_TICK = TICKS_PER_BAR - 1;
constexpr float TICK_SECONDS = 0.57f;
/// A tap this long after the target tick measures zero.
constexpr double PERFECT_DELAY = 0.009;  // seconds

}  // namespace

int AverageTapTiming(const std::vector<float>& differences) {
  // A measurement in which the player never tapped ends here with 0, which also keeps the division
  // below from dividing by zero.
  if (differences.empty()) return 0;
  int sum = 0;
  // Each tap is cut to whole milliseconds before it is added, and the division cuts again, both
  // towards zero. Taps of 0.25 and 0.125 give 250 + 125 = 375, and 375 / 2 = 187 before the clamp.
  for (const float seconds : differences) sum += static_cast<int>(seconds * 1000);
  constexpr int LIMIT = static_cast<int>(GameSettingDTO::TAP_TIMING_DISPLAY_VALUE);
  return std::clamp(sum / static_cast<int>(differences.size()), -LIMIT, LIMIT);
}

DESCRIBE(TapTimingResultDialog) {
  REQUIRED_FIELDS(m_Slider, m_ConfirInit);
  ACTIONS(OnClickInitialize, OnClickReSetting, OnSetSlider);
}

void TapTimingResultDialog::Open(int value) {
  SetOkCallback(Bind(this, [this] { DispatchViewEvent(TapTimingSettingEvent::Save, m_Slider->Value()); }));
  SetCancelCallback(Bind(this, [this] { DispatchViewEvent(TapTimingSettingEvent::Cancel); }));
  ShowAndOpen();
  m_Slider->SetValue(value);
}

void TapTimingResultDialog::OnClickInitialize() {
  PlaySe(SE::COM_OK_S);
  // Confirming stores 0 at once through the Init event, and this dialog stays open with its slider
  // moved to match. Cancelling afterwards therefore leaves 0 stored.
  m_ConfirInit->Open(LocalizationManager::GetText("common/tap_timing"), Bind(this, [this] {
                       DispatchViewEvent(TapTimingSettingEvent::Init);
                       PlaySe(SE::COM_OK_S);
                       m_Slider->SetValue(0);
                     }));
}

void TapTimingResultDialog::OnClickReSetting() {
  PlaySe(SE::COM_OK_S);
  DispatchViewEvent(TapTimingSettingEvent::ReSetting);
}

DESCRIBE(TapTimingSettingManager) {
  REQUIRED_FIELDS(m_Countdown, m_progress, m_StartSetting, m_TapTimingResult);
  FIELDS(m_beats);
  ACTIONS(OnClickTap);
}

void TapTimingSettingManager::OnStart() {
  const auto leave = [this] { DispatchViewEvent(TapTimingSettingEvent::BackScene); };
  m_StartSetting->SetOkCallback(Bind(this, [this] { MeasureAfterClosing(*m_StartSetting); }));
  m_StartSetting->SetCancelCallback(Bind(this, leave));
  AddViewEventHandler(TapTimingSettingEvent::ReSetting, [this] { MeasureAfterClosing(*m_TapTimingResult); });
  AddViewEventHandler(TapTimingSettingEvent::Cancel, leave);
  AddViewEventHandler(TapTimingSettingEvent::Init, [this] { Store(0); });
  AddViewEventHandler(TapTimingSettingEvent::Save, [this, leave](int milliseconds) {
    Store(milliseconds);
    leave();
  });
  StartTask(OpenAfterFade());
}

Task TapTimingSettingManager::OpenAfterFade() {
  // If the fade-in does not succeed, neither the start dialog nor the preview appears.
  if (!co_await RequestFadeIn()) co_return;
  m_StartSetting->ShowAndOpen(Bind(this, [this] { m_Observer = StartTask(PlayBars(false)); }));
}

void TapTimingSettingManager::OnClickTap() {
  // The exchange closes the window with the first tap, so further taps in the same bar change
  // nothing. During the preview the window never opens and taps are ignored.
  if (std::exchange(m_PlaySE, false)) m_tappedAt = Time::Game();
}

void TapTimingSettingManager::MeasureAfterClosing(BaseDialog& dialog) {
  // The preview may still be running. Left alone, it would tick into the countdown and reset
  // m_PlaySE during the measured bars; as a stopped task no longer clears its lamps, LightBeat
  // does so here.
  m_Observer.Stop();
  LightBeat(std::nullopt);
  dialog.CloseAndHide(Bind(this, [this] { StartTask(Measure()); }));
}

Task TapTimingSettingManager::Measure() {
  // Drops the taps of an earlier round, which would otherwise enter the new average after
  // ReSetting.
  m_Difference.clear();
  for (int count = COUNTDOWN_SECONDS; count > 0; --count) {
    m_Countdown->SetText(std::to_string(count));
    co_await Seconds{1};
  }
  m_Countdown->SetText("");
  co_await PlayBars(true);
  m_progress->SetText("");
  m_TapTimingResult->Open(AverageTapTiming(m_Difference));
}

Task TapTimingSettingManager::PlayBars(bool isMeasured) {
  for (int bar = 1; bar <= BARS; ++bar) {
    if (isMeasured) m_progress->SetText(LocalizationManager::GetText("tap_timing_setting/progress", bar, BARS));
    // The waits round up to whole frames, so a tap is compared with the moment at which the tick really sounded.
    double targetAt = 0;
    for (int tick = 0; tick < TICKS_PER_BAR; ++tick) {
      PlaySe(tick == TARGET_TICK ? SE::STORY_HIT_BALL_HARD : SE::COM_BOUNCE_0);
      LightBeat(tick);
      // The window opens one tick early so that a tap ahead of the beat counts too. It stays open
      // until the bar ends, so differences run from about -0.58 to +0.56 seconds.
      if (tick == TARGET_TICK - 1) m_PlaySE = isMeasured;
      if (tick == TARGET_TICK) targetAt = Time::Game() + PERFECT_DELAY;
      co_await Seconds{TICK_SECONDS};
    }
    m_PlaySE = false;
    // Subtracting waits until the bar is over because an early tap arrives before targetAt is set.
    // Early taps give negative values; a bar without a tap adds nothing to the average, and
    // emptying m_tappedAt keeps a tap from counting in the next bar.
    if (const auto tap = std::exchange(m_tappedAt, {})) m_Difference.push_back(static_cast<float>(*tap - targetAt));
  }
  LightBeat(std::nullopt);
}

void TapTimingSettingManager::LightBeat(std::optional<int> beat) {
  // An empty beat equals no index, so std::nullopt turns all lamps off.
  for (int i = 0; i < std::ssize(m_beats); ++i) m_beats[i]->SetActive(i == beat);
}

void TapTimingSettingManager::Store(int milliseconds) {
  auto& proxy = GetProxy<GameSettingProxy>();
  proxy.GameSetting()->SetTapTiming(milliseconds);
  std::ignore = proxy.Save();
}

DESCRIBE(TapTimingSetting) {}

Task TapTimingSetting::Prepare() {
  co_await Super::Prepare();
  // Registered before the page is requested, so that the page's BackScene event finds its handler.
  AddViewEventHandler(TapTimingSettingEvent::BackScene, [this] { BackScene(); });
  co_await RequestChangePage<TapTimingSettingManager>(PrefabPath, false);
}

void TapTimingSetting::SceneIn() {
  Super::SceneIn();
  ShowBg();
  // The metronome must be heard even by a player who has silenced the effects.
  if (SoundPlayer()->GetSeVolume() == 0) SoundPlayer()->SetSeVolume(StoredSetting::Volume(DefaultVolume::Se, false));
}

// Applies the stored system volumes again, undoing the effects volume that SceneIn may have raised
// for the metronome.
void TapTimingSetting::BackScene() {
  ApplySystemVolumes(*SoundPlayer(), *GetProxy<SystemSettingProxy>().SystemSetting());
  FadeOutAndReturnScene(false);
}

}  // namespace tunora
