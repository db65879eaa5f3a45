/*
 * Builds the fades and tints of canvas groups and drawables from getter and setter pairs handed to
 * Tweens::To, with the component itself as the tween's target.
 */
#include "engine/animation/tweens.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/drawable.h"

namespace engine {

Tween Tweens::Fade(const Ref<CanvasGroup>& target, float alpha, float duration) {
  CanvasGroup& group = *target;
  return To(
      target, [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); }, alpha, duration);
}

Tween Tweens::Fade(const Ref<Drawable>& target, float alpha, float duration) {
  Drawable& drawable = *target;
  // Each step takes the present color and replaces its alpha alone, so changes made to red, green
  // or blue during the fade survive.
  const auto set = [&drawable](float value) { drawable.SetColor(drawable.Color().WithAlpha(value)); };
  return To(target, [&drawable] { return drawable.Color().a; }, set, alpha, duration);
}

Tween Tweens::Tint(const Ref<Drawable>& target, Color color, float duration) {
  Drawable& drawable = *target;
  const auto set = [&drawable](Color value) { drawable.SetColor(value); };
  return To(target, [&drawable] { return drawable.Color(); }, set, color, duration);
}

}  // namespace engine
