#include "engine/animation/tweens.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/graphic.h"

namespace engine {

Tween Tweens::Fade(const Ref<CanvasGroup>& target, float alpha, float duration) {
  CanvasGroup& group = *target;
  return To(
      target, [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); }, alpha, duration);
}

Tween Tweens::Fade(const Ref<Graphic>& target, float alpha, float duration) {
  Graphic& graphic = *target;
  const auto set = [&graphic](float value) { graphic.SetTint(graphic.Tint().WithAlpha(value)); };
  return To(target, [&graphic] { return graphic.Tint().a; }, set, alpha, duration);
}

Tween Tweens::Tint(const Ref<Graphic>& target, Color color, float duration) {
  Graphic& graphic = *target;
  const auto set = [&graphic](Color value) { graphic.SetTint(value); };
  return To(target, [&graphic] { return graphic.Tint(); }, set, color, duration);
}

}  // namespace engine
