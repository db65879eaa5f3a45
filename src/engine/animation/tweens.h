#pragma once

#include "engine/animation/tween.h"

namespace engine {

class CanvasGroup;
class Drawable;

/// Ready-made tweens. Positions, angles and scales are local; each changes only the axes that it names.
namespace Tweens {

Tween Move(Transform& target, Vec3 end, float duration);
Tween MoveX(Transform& target, float end, float duration);
Tween MoveY(Transform& target, float end, float duration);
Tween MoveAnchored(Transform& target, Vec2 end, float duration);
/// In degrees, not wrapped: 720 turns twice.
Tween Rotate(Transform& target, Vec3 end, float duration);
Tween Scale(Transform& target, Vec3 end, float duration);
Tween Scale(Transform& target, float end, float duration);

/// Moves to the end in arcs of that height. The ease, linear unless set, shapes the way and not the arcs.
Tween Jump(Transform& target, Vec3 end, float height, int jumps, float duration);

// Punches and shakes die down to the start value, whatever the ease. The vibrato is in swings a second.

/// The elasticity, from 0 to 1, is how far it swings back beyond the start.
Tween PunchPosition(Transform& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// The randomness is how many degrees a swing may stray from going straight back.
Tween ShakePosition(Transform& target, Vec3 strength, float duration, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Transform& target, Vec3 strength, float duration, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Transform& target, Vec3 strength, float duration, int vibrato = 10, float randomness = 90);

Tween Fade(const Ref<CanvasGroup>& target, float alpha, float duration);
/// Of the own colour of an image, a text or a sprite.
Tween Fade(const Ref<Drawable>& target, float alpha, float duration);
Tween Tint(const Ref<Drawable>& target, Color color, float duration);

}  // namespace Tweens
}  // namespace engine
