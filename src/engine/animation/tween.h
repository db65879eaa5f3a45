#pragma once

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace engine {

class TweenNode;

/// How a tween repeats: from the start again, back and forth, or onwards from where it ended.
NAMED_ENUM(LoopType, Restart, Yoyo, Incremental);

/// A handle on a value that changes over game time. A tween starts by itself in this frame's animation step, reads its
/// start value then, and is gone once it is complete, is killed or has lost its target. Dropping the handle does not
/// stop it, and every operation on the handle of one that is gone does nothing.
///
///   Tweens::MoveX(panel, -60, 0.2f).SetEase(Ease::OutBack).OnComplete(Bind(this, &Menu::OnOpened));
///   co_await Tweens::Fade(m_cover, 0, 0.5f);
class Tween {
 public:
  static constexpr int ENDLESS = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenNode> node) : m_node(std::move(node)) {}

  /// OutQuad unless set. A sequence has no ease of its own.
  Tween SetEase(Ease ease) const;
  /// Before the first cycle only.
  Tween SetDelay(float seconds) const;
  /// 0 counts as 1; a negative count never ends.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Jumps to the end value now, and runs from there to the present one.
  Tween From() const;
  /// Stays after it completes, so that it can be restarted, until it is killed or its target is gone.
  Tween KeepAlive() const;

  /// Each time it sets out from its beginning: after the delay, and before it reads its start value.
  Tween OnStart(Action<> callback) const;
  Tween OnUpdate(Action<> callback) const;
  Tween OnComplete(Action<> callback) const;

  Tween Pause() const;
  void Play() const;
  /// Back to the start value, paused.
  void Rewind() const;
  void Restart() const;
  /// Jumps to the end, with the callbacks. An endless tween ends on its end value.
  void Complete() const;
  /// Leaves the value where it is and calls nothing.
  void Kill() const;

  bool IsActive() const;
  bool IsPlaying() const;
  /// Waits until it next completes, or is gone.
  Until operator co_await() const;

 protected:
  std::shared_ptr<TweenNode> Node() const;

 private:
  friend class Sequence;

  std::weak_ptr<TweenNode> m_node;
};

/// Tweens on one time line. It takes over those it is given, which must not be endless. Add them before it starts.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Ref<Object>& target);

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  /// Together with the one appended last.
  Sequence Join(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action<> callback) const;
};

namespace Tweens {

template <class T>
using Getter = std::function<T()>;

// The getter and setter are called only while the target lives, so they may capture it bare.
Tween To(const Ref<Object>& target, Getter<float> get, Action<float> set, float end, float duration);
Tween To(const Ref<Object>& target, Getter<Vec2> get, Action<Vec2> set, Vec2 end, float duration);
Tween To(const Ref<Object>& target, Getter<Vec3> get, Action<Vec3> set, Vec3 end, float duration);
Tween To(const Ref<Object>& target, Getter<Color> get, Action<Color> set, Color end, float duration);
/// From a given start value.
Tween Run(const Ref<Object>& target, float start, float end, float duration, Action<float> set);

/// The target of a shortcut is the component that it changes: a Transform, an Image, a CanvasGroup.
void KillAll(const Ref<Object>& target);
/// Completes them, and then kills those that would be kept alive.
void CompleteAll(const Ref<Object>& target);

}  // namespace Tweens
}  // namespace engine
