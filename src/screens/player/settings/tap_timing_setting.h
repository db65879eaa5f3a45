#pragma once

#include "scenes/ui_scene/ui_base_page.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/player/settings/setting_controls.h"

namespace tunora {

namespace TapTimingSettingEvent {
inline constexpr ViewEvent<> BackScene{"BackScene"};
inline constexpr ViewEvent<> ReSetting{"ReSetting"};
inline constexpr ViewEvent<> Cancel{"Cancel"};
/// With the milliseconds (int).
inline constexpr ViewEvent<int> Save{"Save"};
inline constexpr ViewEvent<> Init{"Init"};
}  // namespace TapTimingSettingEvent

/// The mean of the taps' distances from the beat (seconds), in whole milliseconds within the setting's range.
int AverageTapTiming(const std::vector<float>& differences);

/// Shows what was measured, and lets the player adjust it.
class TapTimingResultDialog : public BaseDialog {
  COMPONENT(TapTimingResultDialog, BaseDialog);

 public:
  void Open(int value);
  void OnClickInitialize();
  void OnClickReSetting();
  void OnSetSlider() { PlaySe(SE::COM_OK_S); }

 private:
  Ref<SteppedSlider> m_Slider;
  Ref<ConfirInitialize> m_ConfirInit;
};

/// Plays a metronome, measures how late the player taps on its fourth tick, and stores the result.
class TapTimingSettingManager : public UIBasePage {
  COMPONENT(TapTimingSettingManager, UIBasePage);

 public:
  void OnClickTap();

 private:
  void OnStart() override;
  Task OpenAfterFade();
  Task PlayBars(bool isMeasured);
  Task Measure();
  void MeasureAfterClosing(BaseDialog& dialog);
  void LightBeat(std::optional<int> beat);
  void Store(int milliseconds);

  Ref<Text> m_Countdown;
  Ref<Text> m_progress;
  /// A lamp for each tick of a bar.
  std::vector<Ref<GameObject>> m_beats;
  Ref<BaseDialog> m_StartSetting;
  Ref<TapTimingResultDialog> m_TapTimingResult;
  /// Whether this bar still waits for its tap.
  bool m_PlaySE = false;
  std::optional<double> m_tappedAt;
  std::vector<float> m_Difference;
  TaskHandle m_Observer;
};

/// The scene in which the tap timing is calibrated.
class TapTimingSetting : public UISceneBase {
  COMPONENT(TapTimingSetting, UISceneBase);

 public:
  static constexpr char PrefabPath[] = "out_game/setting/tap_timing_setting_manager.prefab";

 protected:
  Task Prepare() override;
  void SceneIn() override;

 private:
  void BackScene();
};

}  // namespace tunora
