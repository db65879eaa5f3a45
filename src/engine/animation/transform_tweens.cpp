/*
 * Builds the tweens that move, rotate and scale a transform. Whole vectors go through Launch,
 * which wraps a Property's accessors as the Vec4 getter and setter of a ValueTween; single axes
 * and anchored positions go through Tweens::To. Jumps, punches and shakes add a detour to the
 * value: an arc computed as it plays, or a list of swings worked out once at launch and repeated
 * by each loop.
 */
#include "engine/animation/tween_node.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"

namespace engine {
namespace {

/// Bounds the memory that a script's numbers can ask for.
constexpr float MAX_SWINGS = 10000;

struct Property {
  Vec3 (Transform::*get)() const;
  void (Transform::*set)(Vec3);
};
constexpr Property POSITION{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property ROTATION{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Property SCALE{&Transform::LocalScale, &Transform::SetLocalScale};

// Without an end the tween returns to its start value and the detour alone moves it, which is how
// punches and shakes come back to rest.
Tween Launch(Transform& target, Property property, std::optional<Vec3> end, float duration,
             ValueTween::Detour detour = {}) {
  return Tween(TweenNode::Launch(std::make_shared<ValueTween>(
      &target, [&target, property] { return Vec4((target.*property.get)(), 0); },
      [&target, property](Vec4 value) { (target.*property.set)(value); },
      end ? std::optional(Vec4(*end, 0)) : std::nullopt, duration, std::move(detour))));
}

Tween MoveAxis(Transform& target, int axis, float end, float duration) {
  // The whole position is read anew at every step and one axis replaced, so MoveX and MoveY can
  // run on one transform together.
  const auto set = [&target, axis](float value) {
    Vec3 position = target.LocalPosition();
    position[axis] = value;
    target.SetLocalPosition(position);
  };
  return Tweens::To(&target, [&target, axis] { return target.LocalPosition()[axis]; }, set, end, duration);
}

/// Swings out to each offset in turn, a little less far every time, and back to rest.
ValueTween::Detour Swings(float duration, int vibrato, const std::function<Vec3(int swing)>& offsetOf) {
  // Vibrato counts swings per second: 10 over 0.5 s makes 5. There are at least 2, out and back,
  // even if vibrato or duration is zero.
  const int count = static_cast<int>(std::min(MAX_SWINGS, std::max(2.f, static_cast<float>(vibrato) * duration)));
  std::vector<Vec3> points(count + 1, Vec3(0));
  // The first and last points stay zero, so the motion starts and ends at rest. With 5 swings the
  // four offsets between are scaled by 1, 0.8, 0.6 and 0.4.
  for (int i = 0; i + 1 < count; ++i) points[i + 1] = offsetOf(i) * (1 - static_cast<float>(i) / count);

  return [points = std::move(points), count](float progress) {
    const float place = progress * count;
    // Progress 0.5 of 5 swings gives place 2.5, halfway from points[2] to points[3]. The limit
    // keeps swing + 1 inside the list if the product rounds up to count.
    const int swing = std::min(static_cast<int>(place), count - 1);
    return Vec4(Lerp(points[swing], points[swing + 1], ApplyEase(Ease::InOutSine, place - swing)), 0);
  };
}

Tween Punch(Transform& target, Property property, Vec3 punch, float duration, int vibrato, float elasticity) {
  // With punch 10, elasticity 0.5 and 4 swings the points become 0, 10, -3.75, 5 and 0.
  const auto offsetOf = [&](int swing) { return swing % 2 == 0 ? punch : -punch * Clamp01(elasticity); };
  return Launch(target, property, std::nullopt, duration, Swings(duration, vibrato, offsetOf));
}

Tween Shake(Transform& target, Property property, Vec3 strength, float duration, int vibrato, float randomness) {
  // The first swing is diagonal, so that every axis moves even without randomness.
  float degrees = 45;
  const auto offsetOf = [&](int) {
    // Each swing points roughly opposite to the one before, turned by up to randomness degrees
    // either way.
    degrees += 180 + Random::Range(-std::abs(randomness), std::abs(randomness));
    const float angle = glm::radians(degrees);
    return strength * Vec3(std::cos(angle), std::sin(angle), std::cos(angle - glm::radians(45.f)));
  };
  return Launch(target, property, std::nullopt, duration, Swings(duration, vibrato, offsetOf));
}

}  // namespace

Tween Tweens::Move(Transform& target, Vec3 end, float duration) { return Launch(target, POSITION, end, duration); }

Tween Tweens::MoveX(Transform& target, float end, float duration) { return MoveAxis(target, 0, end, duration); }

Tween Tweens::MoveY(Transform& target, float end, float duration) { return MoveAxis(target, 1, end, duration); }

Tween Tweens::MoveAnchored(Transform& target, Vec2 end, float duration) {
  return To(
      &target, [&target] { return target.AnchoredPosition(); },
      [&target](Vec2 position) { target.SetAnchoredPosition(position); }, end, duration);
}

// Each angle is blended as a plain number: from 350 to 10 it runs back through 180, not across
// 360.
Tween Tweens::Rotate(Transform& target, Vec3 end, float duration) { return Launch(target, ROTATION, end, duration); }

Tween Tweens::Scale(Transform& target, Vec3 end, float duration) { return Launch(target, SCALE, end, duration); }

Tween Tweens::Scale(Transform& target, float end, float duration) { return Scale(target, Vec3(end), duration); }

Tween Tweens::Jump(Transform& target, Vec3 end, float height, int jumps, float duration) {
  // Each jump is a parabola that peaks in its middle: with 2 jumps, progress 0.25 gives t = 0.5,
  // and 4 * 0.5 * 0.5 is the full height.
  const auto arcs = [height, count = static_cast<float>(std::max(jumps, 1))](float progress) {
    const float t = glm::fract(progress * count);
    return Vec4(0, height * 4 * t * (1 - t), 0, 0);
  };
  // The arcs follow the uneased progress, so the travel is made linear to keep step with them.
  return Launch(target, POSITION, end, duration, arcs).SetEase(Ease::Linear);
}

Tween Tweens::PunchPosition(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(target, POSITION, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchRotation(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(target, ROTATION, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(target, SCALE, punch, duration, vibrato, elasticity);
}

Tween Tweens::ShakePosition(Transform& target, Vec3 strength, float duration, int vibrato, float randomness) {
  return Shake(target, POSITION, strength, duration, vibrato, randomness);
}

Tween Tweens::ShakeRotation(Transform& target, Vec3 strength, float duration, int vibrato, float randomness) {
  return Shake(target, ROTATION, strength, duration, vibrato, randomness);
}

Tween Tweens::ShakeScale(Transform& target, Vec3 strength, float duration, int vibrato, float randomness) {
  return Shake(target, SCALE, strength, duration, vibrato, randomness);
}

}  // namespace engine
