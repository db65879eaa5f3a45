#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/graphics/canvas_group.h"
#include "rhythm/hud/digits.h"
#include "rhythm/play/play_types.h"

namespace tunora {

/// The combo's digits, whose colour changes at 50, 100 and 200.
class EffectColorNumbers : public Component {
  COMPONENT(EffectColorNumbers, Component);

 public:
  struct Tier {
    DigitSprites digits;
    /// Of the plate, and of the effect that announces the tier.
    Color color;
    RECORD_FIELDS(digits, color)
  };

  static int TierOf(int combo);
  void Set(int combo);
  /// Gives the burst's digits that number.
  void SetEffectNum(int combo) { ShowDigits(m_effectNumSprites, combo); }
  void SetVisible(bool isVisible);

 private:
  void ShowDigits(const std::vector<Ref<Image>>& images, int combo) const;
  Task AnnounceTier(Color color);

  std::vector<Tier> m_tiers;
  Shared<Sprite> m_grayZero;
  /// Both start with the units. The last shows only when it is needed.
  std::vector<Ref<Image>> m_numbers;
  std::vector<Ref<Image>> m_effectNumSprites;
  Ref<GameObject> m_effectObject;
  Ref<Image> m_baseImage;
  Ref<Animator> m_numAnimation;
  float m_effectTime = 0.3f;
};

/// The combo counter. It shows from 2 on, and bursts at every tenth.
class ComboView : public Component, public IChangeValue {
  COMPONENT(ComboView, Component);

 public:
  void OnValueChanged(int combo) override;

 protected:
  void OnStart() override;

 private:
  void Burst();

  Ref<EffectColorNumbers> m_numbers;
  Ref<CanvasGroup> m_effectObj;
  Tween m_burst;
};

}  // namespace tunora
