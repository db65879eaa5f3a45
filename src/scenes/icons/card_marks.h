#pragma once

#include "records/card/card_dto.h"
#include "scenes/icons/ui_icon.h"

namespace tunora {

/// The badge of a card that has an event bonus.
class SceneCardIconSp : public BaseView {
  COMPONENT(SceneCardIconSp, BaseView);

 public:
  enum class Mode { TOP, BOTTOM, NONE };

  void Setup(const Shared<Sprite>& sprite, const Shared<CardDTO>& card, Mode mode, int64_t serverTime);
  static std::string GetSpText(CardDTO::EEventBonusType type, float value);

 private:
  Ref<GameObject> m_spTop;
  Ref<GameObject> m_spBottom;
  Ref<Text> m_spText;
  Ref<Image> m_spImageTop;
  Ref<Image> m_spImageBottom;
};

/// Shows how often a card's limit has been broken. As a piece of a layout: scenes/icons/limit_break.
class SceneCardLimitBreak : public Component {
  COMPONENT(SceneCardLimitBreak, Component);

 public:
  enum class LimitBreakRange { LOW, HIGH, SSR_MAX, NONE = 99 };

  static LimitBreakRange GetLimitBreakRange(int limitBreak);
  void SetLimitBreakIcon(int limitBreak);
  /// Only the top range has the effect.
  void ShowSSRMaxEffect(bool isShown);

 private:
  void CreateSSRMaxEffect();

  Ref<Text> m_limitBreakText;
  std::vector<Ref<GameObject>> m_limitBreakImages;
  Ref<GameObject> m_ssrMaxEffectPrefab;
  Ref<GameObject> m_ssrMaxEffectMask;
  Vec3 m_ssrMaxEffectScale{1};
  Ref<GameObject> m_ssrMaxEffect;
  LimitBreakRange m_range = LimitBreakRange::NONE;
};

}  // namespace tunora
