#pragma once

#include "engine/graphics/canvas_group.h"
#include "rhythm/hud/digits.h"
#include "rhythm/play/play_types.h"

namespace tunora {

/// The score's digits, the rank marks along its gauge, and the glow of a score beyond rank S.
class ScoreView : public Component, public IChangeValue {
  COMPONENT(ScoreView, Component);

 public:
  void OnValueChanged(int score) override;

 protected:
  void OnStart() override;

 private:
  DigitSprites m_numSprites;
  Shared<Sprite> m_graySprite;
  Shared<Sprite> m_litComma;
  Shared<Sprite> m_unlitComma;
  /// For the ranks C, B and A.
  std::vector<Ref<Transform>> m_scoreRankTexts;
  Ref<CanvasGroup> m_twinkle;
  /// Both start at the right.
  std::vector<Ref<Image>> m_numbers;
  std::vector<Ref<Image>> m_commas;

  int m_clearScoreRankS = std::numeric_limits<int>::max();
  bool m_isGlowing = false;
};

/// The gauge that fills towards rank S.
class ScoreBar : public Component, public IChangeValue {
  COMPONENT(ScoreBar, Component);

 public:
  NESTED_NAMED_ENUM(SetMode, Size, Fill);
  /// The gauge's size, in pixels.
  static constexpr float WIDTH = 500;
  static constexpr float HEIGHT = 18;

  void OnValueChanged(int) override;

 protected:
  void OnStart() override;

 private:
  void Show(float rate);

  SetMode m_mode = SetMode::Fill;
};

}  // namespace tunora
