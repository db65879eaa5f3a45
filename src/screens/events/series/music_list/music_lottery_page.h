#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class RawImage;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace tunora {

class BoostDialogBase;
class LackAPPage;
class SeriesDTO;
class Slide;

/// The draw of a run's songs: the range of levels by two sliders that stay at least three apart, the AP boost, and
/// what the draw costs of the player's action points. Too few of those opens their recovery instead.
class MusicLotteryPage : public UIBasePage {
  COMPONENT(MusicLotteryPage, UIBasePage);

 public:
  enum class APStatus { OK, NEED_RECOVERY };

  static constexpr int DEFAULT_MIN_DIFFICULTY_VALUE = 10;
  static constexpr int DEFAULT_MAX_DIFFICULTY_VALUE = 15;
  static constexpr int MINIMUM_DIFFICULTY_RANGE = 3;

  void Setup();
  /// Bind the callbacks.
  void SlideIn(Action<> callback);
  void SlideOut(Action<> callback);

  void OnMusicLotteryButton();
  void OnBoostButton();

 protected:
  void OnStart() override;

 private:
  void SetupDifficultyLabels();
  void LoadDifficultySettings();
  void OnMinDifficultyChanged(float value);
  void OnMaxDifficultyChanged(float value);
  void UpdateDifficultyRangeTexts();
  int LowerLevel() const;
  int UpperLevel() const;
  int RequiredAP() const;
  void UpdateRequiredAPText();
  void BoostSettingDecide(int magnification, const std::string& itemMasterCode);
  Task CountRecoverItems();
  Task APInfoUpdator();

  Ref<Slide> m_slide;
  Ref<Slider> m_minDifficultySlider;
  Ref<Slider> m_maxDifficultySlider;
  Ref<Text> m_difficultyRangeMinText;
  Ref<Text> m_difficultyRangeMaxText;
  int m_minDifficulty = 1;
  int m_maxDifficulty = 20;
  Ref<Transform> m_difficultyLabelRoot;
  Ref<Transform> m_easyLabel;
  Ref<Transform> m_normalLabel;
  Ref<Transform> m_hardLabel;
  Ref<Transform> m_expertLabel;
  Ref<RawImage> m_jacketIcon;
  Ref<Text> m_requiredAPText;
  Ref<Text> m_beforeAPText;
  Ref<Text> m_afterAPText;
  Ref<BoostDialogBase> m_boostDialogPrefab;
  Ref<GameObject> m_boostButton;
  Ref<Text> m_boostText;

  Ref<LackAPPage> m_lackAPPage;
  Ref<BoostDialogBase> m_boostDialog;
  int m_currentBoostContentIndex = 0;
  int m_currentBoostMagnification = 1;
  int m_hasRecoverItemNum = 0;
  APStatus m_apStatus = APStatus::OK;
  Shared<SeriesDTO> m_series;
};

}  // namespace tunora
